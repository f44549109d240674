#!/usr/bin/env python3
"""Draws Tallo's icon: a dark blue tile with a display bar and six keys, one flashing.

Writes icons/tallo.svg and the 24-bit icons/tallo-<size>.png from the same shapes, with the
standard library only: 16 and 32 for the window, the others for the desktop's icon theme.
Run it again after changing the shapes."""
import os
import struct
import zlib

BACKGROUND = (11, 22, 77)
# (x, y, width, height, corner radius, colour) on a 32 x 32 grid.
SHAPES = [
    (4, 4, 24, 7, 1.5, (236, 240, 255)),
    (20.5, 6, 5, 1, 0, (11, 22, 77)),
    (20.5, 8, 5, 1, 0, (11, 22, 77)),
    (4, 14, 7, 6, 1.5, (125, 125, 255)),
    (12.5, 14, 7, 6, 1.5, (160, 160, 255)),
    (21, 14, 7, 6, 1.5, (140, 140, 88)),
    (4, 22, 7, 6, 1.5, (210, 163, 111)),
    (12.5, 22, 7, 6, 1.5, (180, 180, 88)),
    (21, 22, 7, 6, 1.5, (255, 255, 155)),
]


def inside(px, py, shape):
    x, y, w, h, r, _ = shape
    if not (x <= px < x + w and y <= py < y + h):
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def render(size, samples=4):
    rows = []
    scale = 32 / size
    for row in range(size):
        line = bytearray([0])  # PNG filter: none
        for col in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    px = (col + (sx + 0.5) / samples) * scale
                    py = (row + (sy + 0.5) / samples) * scale
                    colour = BACKGROUND
                    for shape in SHAPES:
                        if inside(px, py, shape):
                            colour = shape[5]
                    for i in range(3):
                        total[i] += colour[i]
            line += bytes(round(t / samples**2) for t in total)
        rows.append(bytes(line))
    return rows


def write_png(path, size):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    data = zlib.compress(b"".join(render(size)), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) +
                chunk(b"IEND", b""))


def write_svg(path):
    def rgb(c):
        return "#%02x%02x%02x" % c

    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             '  <title>Tallo</title>',
             f'  <rect width="32" height="32" rx="3" fill="{rgb(BACKGROUND)}"/>']
    for x, y, w, h, r, c in SHAPES:
        parts.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{rgb(c)}"/>')
    parts.append("</svg>\n")
    with open(path, "w") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    write_svg(os.path.join(here, "tallo.svg"))
    for size in (16, 24, 32, 48, 64, 128, 256):
        write_png(os.path.join(here, f"tallo-{size}.png"), size)
