"""Turns the scripts of the quizzes into voice clips, timelines and templates, and films their reaction videos."""
