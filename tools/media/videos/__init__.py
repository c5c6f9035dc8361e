"""The story videos: screenplays, and what turns them into motion comics."""
