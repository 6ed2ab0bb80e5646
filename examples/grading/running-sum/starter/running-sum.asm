      RDI N                 read how many numbers follow
      HLT                   then read each number and print the sum so far
N     DEC 0000              the count
      END
