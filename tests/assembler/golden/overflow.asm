TABL  BSS 0090              ninety words
TABL  DEC 0001              defined twice
MORE  BSS 0010              runs past 99
      END
