      RDI N                 how many numbers follow
      LDA N
      STA LEFT
      LDA ZERO
      STA SUM
NEXT  LDA LEFT
      AZJ DONE
      RDI X
      LDA SUM
      iad X                 lower case
      STA SUM
      PRI TOTAL             a name that is not defined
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
