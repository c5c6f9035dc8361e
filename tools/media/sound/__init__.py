"""Everything the game sounds like: effects, voices and music, rendered to assets/audio."""
