#!/usr/bin/env python3
"""Writes the demo menu's background bitmaps: 400 x 300 pixels, 8 bits.

A vertical colour gradient with a darker panel on the right where the
buttons stand, and a few circles as decoration. Run from the repository:
    python3 tools/make-demo-bitmap.py demo
"""
import os
import struct
import sys

W, H = 400, 300


def palette(top, bottom):
    """192 gradient colours, 32 shades of the panel colour, 32 accents."""
    colours = []
    for i in range(192):
        t = i / 191
        colours.append(tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    for i in range(32):
        colours.append((20 + i, 24 + i, 40 + 2 * i))
    for i in range(32):
        colours.append((255, 200 - 3 * i, 60 + 2 * i))
    return colours


def pixels():
    rows = []
    for y in range(H):
        row = bytearray()
        for x in range(W):
            index = y * 191 // (H - 1)
            if 220 <= x <= 385 and 75 <= y <= 270:
                index = 192 + (y - 75) * 31 // 195  # the button panel
            for cx, cy, r in ((70, 80, 40), (120, 190, 25), (60, 240, 15)):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if d2 <= r * r:
                    index = 224 + min(31, d2 * 31 // (r * r))
            row.append(index)
        rows.append(bytes(row))
    return rows


def bmp(colours, rows):
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    data = b"".join(reversed(rows))  # bottom-up; 400 bytes a row need no padding
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    return header + info + table + data


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "demo"
    shapes = pixels()
    with open(os.path.join(folder, "logo.bmp"), "wb") as out:
        out.write(bmp(palette((30, 70, 160), (150, 200, 240)), shapes))
    with open(os.path.join(folder, "logo2.bmp"), "wb") as out:
        out.write(bmp(palette((20, 110, 60), (190, 230, 150)), shapes))
