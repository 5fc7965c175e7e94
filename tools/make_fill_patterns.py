#!/usr/bin/env python3
"""Draws the 14 fill-pattern bitmaps of the preview as 16 x 16 tiles, black ink on white.

    make_fill_patterns.py OUTPUT_FOLDER

The results are committed under resources/fillstyles; run this again only to change them.
"""
import struct
import sys
from pathlib import Path

SIZE = 16


def bayer(n):
    """Ordered-dither threshold matrix of size n (a power of two), values 0 .. n*n-1."""
    if n == 1:
        return [[0]]
    half = bayer(n // 2)
    out = [[0] * n for _ in range(n)]
    for y in range(n):
        for x in range(n):
            q = half[y % (n // 2)][x % (n // 2)] * 4
            out[y][x] = q + [[0, 2], [3, 1]][y // (n // 2)][x // (n // 2)]
    return out


THRESHOLD = bayer(SIZE)


def grey(percent):
    limit = round(SIZE * SIZE * percent / 100)
    return lambda x, y: THRESHOLD[y][x] < limit


def diagonal_down(step):  # lines running from top left to bottom right
    return lambda x, y: (x - y) % step == 0


def diagonal_up(step):  # lines running from bottom left to top right
    return lambda x, y: (x + y) % step == 0


def horizontal(step):
    return lambda x, y: y % step == 0


def vertical(step):
    return lambda x, y: x % step == 0


def grid(step):
    return lambda x, y: x % step == 0 or y % step == 0


def cross(step):
    return lambda x, y: (x - y) % step == 0 or (x + y) % step == 0


PATTERNS = {
    "grey92.bmp": grey(92),
    "grey50.bmp": grey(50),
    "grey08.bmp": grey(8),
    "grey04.bmp": grey(4),
    "diagdn1.bmp": diagonal_down(8),
    "diagdn2.bmp": diagonal_down(4),
    "diagup1.bmp": diagonal_up(8),
    "diagup2.bmp": diagonal_up(4),
    "horiz.bmp": horizontal(4),
    "vert.bmp": vertical(4),
    "grid1.bmp": grid(8),
    "grid2.bmp": grid(4),
    "x1.bmp": cross(16),
    "x2.bmp": cross(8),
}


def bmp(ink):
    """A 24-bit uncompressed BMP of the tile; rows are stored bottom up."""
    row_bytes = SIZE * 3  # already a multiple of four
    pixels = bytearray()
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            pixels += b"\x00\x00\x00" if ink(x, y) else b"\xff\xff\xff"
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, row_bytes * SIZE,
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, ink in PATTERNS.items():
        (out / name).write_bytes(bmp(ink))


if __name__ == "__main__":
    main()
