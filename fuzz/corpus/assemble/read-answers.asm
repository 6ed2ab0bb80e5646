STRT  RDI X
      PRI X
      RDI X
      PRI X
      HLT
X     BSS 0001
      END STRT
12
0042
-999
