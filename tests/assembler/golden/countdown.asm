      RDI N                 read the starting count
LOOP  PRI N                 print the count
      LDA N
      ISB ONE               one less
      STA N
      AZJ DONE              stop at zero
      UNJ LOOP
DONE  HLT
N     DEC 0000
ONE   DEC 0001
SAVE  BSS 0003              three spare words
NONE  BSS 0000
      END
