#!/usr/bin/env python3
"""Writes the designer's window icon: 32 x 32 pixels in 16 colours.

A menu window (yellow picture, black frame) with three grey buttons and an
arrow pointer over the first one. Run it to regenerate lumoedit.ico:
    python3 make_icon.py lumoedit.ico
"""
import struct
import sys

# The 16-colour palette of the standard Windows icons (R, G, B).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_GREY, LIGHT_GREY, YELLOW, WHITE = 0, 8, 7, 11, 15
SIZE = 32


def draw():
    # None is transparent.
    pixels = [[None] * SIZE for _ in range(SIZE)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour

    rect(1, 3, 30, 28, BLACK)  # window frame
    rect(2, 4, 29, 27, YELLOW)  # the background picture
    for i in range(3):  # a column of three buttons
        top = 7 + i * 7
        rect(6, top, 25, top + 4, DARK_GREY)
        rect(6, top, 24, top + 3, WHITE)
        rect(7, top + 1, 24, top + 3, LIGHT_GREY)
        rect(10, top + 2, 20, top + 2, BLACK)  # caption
    # The pointer that drags the first button.
    arrow = [
        "X",
        "XX",
        "XWX",
        "XWWX",
        "XWWWX",
        "XWWWWX",
        "XWWWWWX",
        "XWWWWXXX",
        "XWXWWX",
        "XX.XWWX",
        "X...XWWX",
        ".....XWWX",
        "......XX",
    ]
    for dy, row in enumerate(arrow):
        for dx, c in enumerate(row):
            if c != ".":
                pixels[12 + dy][17 + dx] = BLACK if c == "X" else WHITE
    return pixels


def icon_bytes(pixels):
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        row = pixels[y]
        for x in range(0, SIZE, 2):
            hi = row[x] if row[x] is not None else 0
            lo = row[x + 1] if row[x + 1] is not None else 0
            xor.append((hi << 4) | lo)
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if row[x] is None else 0)
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "lumoedit.ico"
    with open(out, "wb") as f:
        f.write(icon_bytes(draw()))
