      RDI N                 the count: read each number after it,
      HLT                   add it to SUM and print SUM
N     DEC 0000
SUM   DEC 0000
      END
