"""A sheet collects the pieces of one place, each written as a generator of shapes."""

import random

from places.paint import write


class Sheet:
    """Used as a decorator: `@piece(x, y, width, height)` makes the function below it a picture of the same name."""

    def __init__(self, kit):
        self.kit = kit
        self.pieces = []

    def __call__(self, *box, variants=None):
        """`variants` maps name endings to one further argument each, and makes one picture for each."""
        def register(shapes):
            named = {f"_{ending}": [value] for ending, value in variants.items()} if variants else {"": []}
            self.pieces += [(shapes.__name__ + ending, box, shapes, extra) for ending, extra in named.items()]
            return shapes
        return register

    def draw(self):
        """Each piece has dice of its own, so editing one leaves the others as they were."""
        for name, box, shapes, extra in self.pieces:
            write(f"places/{self.kit}/{name}", box, "".join(shapes(random.Random(name), *extra)))
