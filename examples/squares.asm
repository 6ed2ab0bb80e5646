NEXT  LDA K                 K counts 1, 2, ... 10
      IMU K                 A := K times K
      STA SQ
      PRI SQ                print the square
      LDA K
      IAD ONE
      STA K                 K := K + 1
      ISB STOP
      AMJ NEXT              again while K is below 11
      HLT
K     DEC 0001
ONE   DEC 0001
STOP  DEC 0011
SQ    BSS 0001              the square
      END NEXT
