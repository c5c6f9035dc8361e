"""Picks what to remake from the names given on the command line."""

from fnmatch import fnmatch


def chosen(names, patterns):
    """The names that match one of the shell patterns, or all of them if there is no pattern."""
    matches = [name for name in names if not patterns or any(fnmatch(name, pattern) for pattern in patterns)]
    if not matches:
        raise SystemExit(f"Nothing is called {' or '.join(patterns)}. There are: {', '.join(names)}")
    return matches


def call_chosen(functions, patterns):
    """Calls the functions whose names are chosen."""
    by_name = {function.__name__: function for function in functions}
    for name in chosen(by_name, patterns):
        by_name[name]()
