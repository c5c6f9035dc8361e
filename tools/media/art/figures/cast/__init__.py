"""Everybody in the game, by the name that a `Figure` component's `body` field takes."""

from . import bosses, bystanders, heroes, street

BODIES = heroes.BODIES | street.BODIES | bosses.BODIES | bystanders.BODIES
