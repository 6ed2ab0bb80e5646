STRT  LDA FRST              a correct line
 LOOP IAD ONE               label one column too far right
      iad ONE               mnemonic in lower case
      STA 0012              a number where a symbol belongs
      PRI TOTL              a misspelt symbol
      PRI TOTAL             a symbol of five letters
	LDA	FRST	a line typed with tabs
      UNJ STRT-1            an address before 00
FRST  DEC +5                a constant with a plus sign
ONE   DEC 0001
ONE   DEC 0002              the same label twice
TOTAL BSS 0001              a label of five letters
