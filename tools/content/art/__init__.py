"""Turns the SVG sources under content/art into atlas pages and a sprite table."""


class ArtError(Exception):
    """A picture cannot be built. The message names its source."""
