      LDA M
      IMU N                 Q and A := 1234 x 5678 = 07006652
      STQ HIGH              the high four digits
      STA LOW               the low four digits
      PRI HIGH
      PRI LOW
      LDA C
      IDV D                 A := 100 / 7, Q := the remainder
      STA QUOT
      STQ REM
      PRI QUOT
      PRI REM
      LDA BIG
      IAD BIG               9000 + 9000 does not fit in a word
      STA SUM
      PRI SUM               only the last four digits are left
      HLT
M     DEC 1234
N     DEC 5678
C     DEC 0100
D     DEC 0007
BIG   DEC 9000
HIGH  DEC 0000
LOW   DEC 0000
QUOT  DEC 0000
REM   DEC 0000
SUM   DEC 0000
      END
