#!/usr/bin/env python3
"""Writes the player's window icon: 32 x 32 pixels, 32-bit colour with alpha.

A dark blue picture with a frame and a column of three light buttons, the
first one marked with a play triangle. Run it to regenerate lumoplay.ico:
    python3 make_icon.py lumoplay.ico
"""
import struct
import sys

SIZE = 32
NAVY, FRAME, BUTTON, EDGE, PLAY = (
    (40, 60, 140), (10, 20, 60), (230, 230, 220), (120, 120, 120), (200, 40, 40))


def draw():
    pixels = [[None] * SIZE for _ in range(SIZE)]  # None: transparent

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour

    rect(1, 3, 30, 28, FRAME)
    rect(2, 4, 29, 27, NAVY)
    for top in (7, 14, 21):
        rect(8, top, 23, top + 4, EDGE)
        rect(8, top, 22, top + 3, BUTTON)
    for dx in range(3):  # the play mark on the first button
        rect(11 + dx, 8 + dx // 2, 11 + dx, 10 - (dx + 1) // 2, PLAY)
    return pixels


def icon(pixels):
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        row = b""
        for x in range(SIZE):
            p = pixels[y][x]
            row += bytes((0, 0, 0, 0)) if p is None else bytes((p[2], p[1], p[0], 255))
        rows.append(row)
    colour = b"".join(rows)
    mask_row = 4  # 32 bits per row, 1 bit per pixel
    mask = b""
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            if pixels[y][x] is None:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    assert len(mask) == mask_row * SIZE
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(icon(draw()))
