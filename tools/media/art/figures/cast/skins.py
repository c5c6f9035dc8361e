"""The cast's skin tones."""

PALE = "#f6cfae"
FAIR = "#eeb58a"
TAN = "#dd9660"
OLIVE = "#c99a66"
BROWN = "#a96c44"
DEEP = "#835036"
