"""Expands <include> and <picture>, so that a source becomes one self-contained SVG document."""

import itertools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from . import ArtError

SVG = "{http://www.w3.org/2000/svg}"
ET.register_namespace("", SVG[1:-1])
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

_REFUSED = {
    SVG + "text": "<text> depends on the installed fonts; draw letters as paths",
    SVG + "feDropShadow": "rsvg-convert drops whatever uses <feDropShadow>; use blur, offset and merge",
}
_URL_REFERENCE = re.compile(r"""url\(\s*['"]?#""")
_CLASS_SELECTOR = re.compile(r"\.(?=[A-Za-z_][^{}]*\{)")


def compose(path: Path) -> ET.Element:
    """Returns the root of the source at `path` with everything it refers to drawn in."""
    path = path.resolve()
    return _load(path, parents=(), included={path}, serials=itertools.count())


def view_box(root: ET.Element, path: Path) -> list[float]:
    """Returns x, y, width and height of a document in design pixels."""
    try:
        x, y, width, height = map(float, root.get("viewBox", "").replace(",", " ").split())
    except ValueError:
        raise ArtError(f"{path}: the root needs a viewBox of four numbers") from None
    if width <= 0 or height <= 0:
        raise ArtError(f"{path}: the viewBox has no area")
    return [x, y, width, height]


def _load(path, parents, included, serials):
    if path in parents:
        raise ArtError(f"{path}: is drawn inside itself")
    root = _parse(path)
    parents += (path,)

    for parent in list(root.iter()):
        children = []
        for child in parent:
            if child.tag in _REFUSED:
                raise ArtError(f"{path}: {_REFUSED[child.tag]}")
            if child.tag == SVG + "include":
                target = _target(child, path)
                if target not in included:
                    included.add(target)
                    children.extend(_load(target, parents, included, serials))
            elif child.tag == SVG + "picture":
                children.append(_picture(child, _target(child, path), parents, serials))
            else:
                children.append(child)
        parent[:] = children
    return root


def _parse(path):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise ArtError(f"{path}: {error}") from None
    if root.tag != SVG + "svg":
        raise ArtError(f'{path}: the root must be <svg xmlns="{SVG[1:-1]}">')
    return root


def _target(element, path):
    href = element.get("href", "")
    target = (path.parent / href).resolve()
    if not target.is_file():
        raise ArtError(f'{path}: refers to "{href}", which does not exist')
    return target


def _picture(element, target, parents, serials):
    """The other source, clipped to its viewBox, in a group that keeps the element's transform, opacity and the like."""
    root = _load(target, parents, {target}, serials)
    _prefix_names(root, f"p{next(serials)}-")
    for name, value in zip(("x", "y", "width", "height"), view_box(root, target)):
        root.set(name, f"{value:g}")
    group = ET.Element(SVG + "g", {name: value for name, value in element.items() if name != "href"})
    group.append(root)
    return group


def _prefix_names(root, prefix):
    """Keeps the ids and classes of one picture apart from those of its neighbours."""

    def prefix_urls(text):
        return _URL_REFERENCE.sub(lambda match: match.group() + prefix, text)

    for element in root.iter():
        for name, value in element.items():
            if name == "id":
                element.set(name, prefix + value)
            elif name == "class":
                element.set(name, " ".join(prefix + word for word in value.split()))
            elif name.endswith("href") and value.startswith("#"):
                element.set(name, "#" + prefix + value[1:])
            elif "url(" in value:
                element.set(name, prefix_urls(value))
        if element.tag == SVG + "style" and element.text:
            element.text = _CLASS_SELECTOR.sub("." + prefix, prefix_urls(element.text))
