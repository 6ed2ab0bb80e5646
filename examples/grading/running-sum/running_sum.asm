      RDI LEFT              the count
      LDA ZERO
      STA SUM
LOOP  LDA LEFT
      AZJ STOP              nothing left to read
      RDI X
      LDA SUM
      IAD X
      STA SUM
      PRI SUM
      LDA LEFT
      ISB ONE
      STA LEFT
      UNJ LOOP
STOP  HLT
LEFT  DEC 0000
SUM   DEC 0000
X     DEC 0000
ZERO  DEC 0000
ONE   DEC 0001
      END
