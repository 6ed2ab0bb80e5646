STRT  LDA X                 load é
      PRI X
      HLT
X     DEC 0007
      END STRT 
