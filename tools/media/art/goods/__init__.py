"""What fighters break, pick up and summon."""
