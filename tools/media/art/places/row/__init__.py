"""Chapter 1: Knuckle Row at dusk, and William's club at the end of it."""
