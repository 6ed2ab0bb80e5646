      RDI N                 the count comes first
      LDA N
      STA LEFT              numbers still to read
      LDA ZERO
      STA SUM
NEXT  LDA LEFT
      AZJ DONE              none left: finish
      RDI X                 read the next number
      LDA SUM
      IAD X
      STA SUM
      PRI SUM               the running sum
      LDA LEFT
      ISB ONE
      STA LEFT
      UNJ NEXT
DONE  HLT
N     DEC 0000
LEFT  DEC 0000
X     DEC 0000
SUM   DEC 0000
ZERO  DEC 0000
ONE   DEC 0001
      END
