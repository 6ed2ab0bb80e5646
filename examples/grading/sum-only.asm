      RDI N                 how many numbers follow
      LDA ZERO
      STA SUM               the sum starts at zero
      LDA N
      STA LEFT              numbers still to read
NEXT  LDA LEFT
      AZJ DONE              none left: finish
      RDI X                 read the next number
      LDA SUM
      IAD X
      STA SUM               add it to the sum
      LDA LEFT
      ISB ONE
      STA LEFT              one less to read
      UNJ NEXT
DONE  PRI SUM               print the sum, and forget the average
      HLT
N     DEC 0000
LEFT  DEC 0000
X     DEC 0000
SUM   DEC 0000
ZERO  DEC 0000
ONE   DEC 0001
      END
