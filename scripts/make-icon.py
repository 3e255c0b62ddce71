#!/usr/bin/env python3
"""Writes resources/printer.ico, the window's icon: a printer with a sheet of paper coming
out of its top, as a standard icon file holding eight images of the one picture:
32x32 and 16x16 in 16 colours; 48x48, 32x32 and 16x16 in 256 colours; 48x48, 32x32 and
16x16 in 32-bit colour with alpha. Plain Python, no imaging library."""

import os
import struct
import sys

PAPER = (255, 255, 255)
INK = (96, 96, 96)
BODY = (72, 80, 112)
LID = (160, 168, 192)
SLOT = (0, 0, 0)
TRAY = (192, 192, 192)
LIGHT = (0, 192, 0)
OUTLINE = (0, 0, 0)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def outlined(x0, y0, x1, y1, width):
    inner = rect(x0 + width, y0 + width, x1 - width, y1 - width)
    outer = rect(x0, y0, x1, y1)
    return lambda x, y: outer(x, y) and not inner(x, y)


# The picture in a unit square, painted in order: the sheet first, so that the printer's
# lid covers its lower end and it seems to come out of the slot.
SHAPES = [
    (rect(0.26, 0.04, 0.74, 0.52), PAPER),
    (outlined(0.26, 0.04, 0.74, 0.52, 0.035), OUTLINE),
    (rect(0.34, 0.14, 0.66, 0.18), INK),
    (rect(0.34, 0.24, 0.62, 0.28), INK),
    (rect(0.34, 0.34, 0.66, 0.38), INK),
    (rect(0.06, 0.44, 0.94, 0.56), LID),
    (rect(0.06, 0.56, 0.94, 0.82), BODY),
    (rect(0.22, 0.46, 0.78, 0.50), SLOT),
    (outlined(0.06, 0.44, 0.94, 0.82, 0.035), OUTLINE),
    (rect(0.74, 0.62, 0.84, 0.70), LIGHT),
    (rect(0.16, 0.82, 0.84, 0.94), TRAY),
    (outlined(0.16, 0.82, 0.84, 0.94, 0.035), OUTLINE),
]

# The 16 colours of the standard VGA palette, which 16-colour icons use.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def colour_at(x, y):
    colour = None
    for inside, c in SHAPES:
        if inside(x, y):
            colour = c
    return colour


def render(size, samples):
    """Rows of (r, g, b, a), top row first, with `samples` x `samples` points per pixel."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c:
                        r, g, b, hits = r + c[0], g + c[1], b + c[2], hits + 1
            n = samples * samples
            row.append((r // hits, g // hits, b // hits, 255 * hits // n) if hits else (0, 0, 0, 0))
        rows.append(row)
    return rows


def nearest(palette, c):
    return min(range(len(palette)), key=lambda i: sum((palette[i][k] - c[k]) ** 2 for k in range(3)))


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def and_mask(rows):
    data = b""
    for row in reversed(rows):
        bits = bytearray((len(row) + 7) // 8)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        data += padded(bytes(bits))
    return data


def info_header(size, bits, image_bytes):
    return struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, image_bytes, 0, 0, 0, 0)


def palettized(size, bits, palette):
    rows = render(size, 1)
    full = palette + [(0, 0, 0)] * ((1 << bits) - len(palette))
    xor = b""
    for row in reversed(rows):
        indices = [nearest(palette, c) if c[3] else 0 for c in row]
        if bits == 4:
            packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        else:
            packed = bytes(indices)
        xor += padded(packed)
    mask = and_mask(rows)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in full)
    return info_header(size, bits, len(xor) + len(mask)) + table + xor + mask


def true_colour(size):
    rows = render(size, 4)
    xor = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    mask = and_mask(rows)
    return info_header(size, 32, len(xor) + len(mask)) + xor + mask


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "printer.ico")
    own_colours = sorted({c for _, c in SHAPES})
    images = [
        (32, 4, palettized(32, 4, VGA)),
        (16, 4, palettized(16, 4, VGA)),
        (48, 8, palettized(48, 8, own_colours)),
        (32, 8, palettized(32, 8, own_colours)),
        (16, 8, palettized(16, 8, own_colours)),
        (48, 32, true_colour(48)),
        (32, 32, true_colour(32)),
        (16, 32, true_colour(16)),
    ]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, bits, data in images:
        colours = 16 if bits == 4 else 0
        directory += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(directory + b"".join(data for _, _, data in images))
    print("wrote %s (%d bytes)" % (out, offset))


if __name__ == "__main__":
    main()
