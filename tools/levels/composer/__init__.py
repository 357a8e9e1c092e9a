"""Turns the plan and the shapes into level files."""


class LevelError(Exception):
    """A line of the plan that can't be made into a sound level."""
