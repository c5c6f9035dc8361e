"""Chapter 4: rush hour in a smoggy morning. Warm concrete, teal shadows and taxi yellow."""

CONCRETE = "#9a8c92"
TARMAC = "#4c5068"
YELLOW = "#dfae42"
TEAL = "#3f7f86"
RED = "#b9544e"
CREAM = "#f0e2c0"
STEEL = "#4a4a66"
