      RDI X                 type the first number
      RDI Y                 type the second number
      LDA X
      ISB Y                 A := X - Y
      AMJ YBIG              below zero: Y is the larger
      PRI X
      HLT
YBIG  PRI Y
      HLT
X     DEC 0000
Y     DEC 0000
      END
