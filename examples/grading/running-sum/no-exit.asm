      RDI N                 how many numbers follow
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
      PRI SUM               print the sum so far
      LDA LEFT
      ISB ONE
      STA LEFT
      UNJ NEXT
DONE  UNJ DONE              waits here for ever: the HLT is missing
N     DEC 0000
LEFT  DEC 0000
X     DEC 0000
SUM   DEC 0000
ZERO  DEC 0000
ONE   DEC 0001
      END
