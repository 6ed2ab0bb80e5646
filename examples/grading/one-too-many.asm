      RDI N                 how many numbers follow
      LDA ZERO
      STA SUM               the sum starts at zero
      LDA N
      STA LEFT              numbers still to read
NEXT  RDI X                 reads before it tests: one too many
      LDA SUM
      IAD X
      STA SUM
      LDA LEFT
      ISB ONE
      STA LEFT
      AMJ DONE
      UNJ NEXT
DONE  PRI SUM               print the sum
      LDA SUM
      IDV N                 A := SUM / N, Q := remainder
      STA AVG
      PRI AVG               print the average
      HLT
N     DEC 0000
LEFT  DEC 0000
X     DEC 0000
SUM   DEC 0000
AVG   DEC 0000
ZERO  DEC 0000
ONE   DEC 0001
      END
