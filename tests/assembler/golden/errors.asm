STRT  LDA VAL      load
STRT  STA COPY     M: second STRT
      lda VAL      O: lower case
      LDA 0025     A: a number
      LDA MISS     U: never defined
      LDA STRT-1   X: before 00
      LDA VAL *1   S: not a sign
      LDA VAL +    N: sign, no digit
      LDA VAL  1   N: digit, no sign
      LDA V L      A: blank inside
9LAB  HLT          L: digit first
 X    HLT          L: leading blank
      HLTx         B: column 10
VAL   DEC 12       A: short constant
      DEC +123     A: plus sign
1AB x lday12AB*xzzzall eight letters
COPY  BSS 0000
      END
AFTR  NOT LSTD     after END: not listed
