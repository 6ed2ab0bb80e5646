NEXT  LDA SUM
GET   IAD LIST              the program changes this word's address
      STA SUM
      LDA GET               the word of the instruction GET itself
      IAD ONE               one more: the address of the next element
      STA GET
      LDA LEFT
      ISB ONE
      STA LEFT              elements still to add
      AZJ DONE
      UNJ NEXT
DONE  PRI SUM
      HLT
SUM   DEC 0000
LEFT  DEC 0005              the number of elements
ONE   DEC 0001
LIST  DEC 0012              the array: five words in a row
      DEC 0007
      DEC -003
      DEC 0020
      DEC 0100
      END
