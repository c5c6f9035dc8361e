"""Chapter 6: the scrapyard, from a sulphur sunset into a furnace-lit night. Rust, soot and faded car paint."""

RUST = "#9a5238"
SOOT = "#38283c"
DIRT = "#6a4a44"
STEEL = "#6a6878"
OCHRE = "#c8923c"
CREAM = "#ecd8b0"
EMBER = "#ff9040"
PAINTS = ("#5a8a88", "#a84c44", "#b89450", "#5a6c98", "#8a9a70", "#a89c94")
