NEXT  RDI X                 read the next number
      LDA X
      AZJ DONE              0000 ends the data set
      IAD SUM
      STA SUM               the running sum
      PRI SUM               print it after every number
      UNJ NEXT
DONE  HLT
X     DEC 0000
SUM   DEC 0000
      END
