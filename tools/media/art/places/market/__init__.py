"""Chapter 2: the night market, and the wet back streets behind it."""
