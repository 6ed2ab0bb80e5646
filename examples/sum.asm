      RDI X                 type the first number
      RDI Y                 type the second number
      LDA X                 A := X
      IAD Y                 A := A + Y
      STA S                 S := A, the sum
      PRI S                 print the sum
      HLT
X     DEC 0000
Y     DEC 0000
S     DEC 0000
      END
