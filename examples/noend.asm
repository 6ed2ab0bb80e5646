      LDA X
      PRI X
      HLT
X     DEC 0007              the END line is missing
