"""Chapter 3: one day by the sea, from sunrise on the promenade to a storm over the docks."""
