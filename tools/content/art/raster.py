"""Runs rsvg-convert, and remembers its results by the hash of what went in."""

import base64
import hashlib
import os
import struct
import subprocess
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import ArtError
from .sprites import Sprite

_PNG_RGBA = 6


def rasterize(document: bytes, pixels: tuple[int, int], source) -> bytes:
    """Returns the document as a PNG with straight alpha. `source` is the name to blame."""
    command = ["rsvg-convert", "--unlimited", f"--width={pixels[0]}", f"--height={pixels[1]}"]
    try:
        result = subprocess.run(command, input=document, capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is missing; install the package librsvg2-bin") from None
    if result.returncode != 0 or not result.stdout:
        raise ArtError(f"{source}: does not convert: {result.stderr.decode(errors='replace').strip()}")
    if _is_blank(result.stdout):
        raise ArtError(f"{source}: comes out empty")
    return result.stdout


def image_element(png: Path, x: float, y: float, width: float, height: float) -> str:
    """An SVG element that draws a finished raster."""
    data = base64.b64encode(png.read_bytes()).decode()
    return f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'


def in_parallel(work, items) -> list:
    """Maps `work` over `items`, and reports every bad picture rather than only the first."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        futures = [pool.submit(work, item) for item in items]
    faults = [str(future.exception()) for future in futures if isinstance(future.exception(), ArtError)]
    if faults:
        raise ArtError("\n".join(dict.fromkeys(faults)))
    return [future.result() for future in futures]


class RasterCache:
    """A folder of finished PNGs. Entries appear atomically, so several builds may share it."""

    def __init__(self, out: Path):
        self._folder = Path(os.environ.get("LANTERN_LAKE_CACHE") or out / "cache") / "art"
        self._folder.mkdir(parents=True, exist_ok=True)

    def sprite(self, sprite: Sprite) -> Path:
        key = repr(sprite.pixels).encode() + sprite.document
        return self.fetch(key, lambda: rasterize(sprite.document, sprite.pixels, sprite.source))

    def fetch(self, key: bytes, render) -> Path:
        path = self._folder / f"{hashlib.sha256(key).hexdigest()[:32]}.png"
        if not path.exists():
            png = render()
            with tempfile.NamedTemporaryFile(dir=self._folder, delete=False) as draft:
                draft.write(png)
            os.chmod(draft.name, 0o644)
            os.replace(draft.name, path)
        return path


def _is_blank(png):
    """Clear pixels are all zero, and every PNG row filter turns zeros into zeros, so no unfiltering is needed."""
    width, _, _, colour_type = struct.unpack_from(">IIBB", png, 16)
    if colour_type != _PNG_RGBA:
        return False
    compressed, offset = bytearray(), 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        if kind == b"IDAT":
            compressed += png[offset + 8 : offset + 8 + length]
        offset += length + 12
    rows = bytearray(zlib.decompress(compressed))
    del rows[:: width * 4 + 1]  # each row's filter byte
    return rows.count(0) == len(rows)
