#!/usr/bin/env python3
"""Renders the skin bitmaps magnified into one PNG sheet, for review by eye.

    tools/skin_preview.py OUT.png [--ids 13268-13290,13409] [--scale N] [--width PX]

Each tile shows the identifier, the bitmap magnified (with a faint pixel
grid when the scale is large) and the bitmap at 1:1 below it. Standard
library only (the PNG is written with zlib).
"""

import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "vlm", "res", "skin"))

import inventory  # noqa: E402

DIGITS = {  # 3 x 5
    "0": ("###", "#.#", "#.#", "#.#", "###"), "1": (".#.", "##.", ".#.", ".#.", "###"),
    "2": ("###", "..#", "###", "#..", "###"), "3": ("###", "..#", "###", "..#", "###"),
    "4": ("#.#", "#.#", "###", "..#", "..#"), "5": ("###", "#..", "###", "..#", "###"),
    "6": ("###", "#..", "###", "#.#", "###"), "7": ("###", "..#", "..#", "..#", "..#"),
    "8": ("###", "#.#", "###", "#.#", "###"), "9": ("###", "#.#", "###", "..#", "###"),
}
SHEET = (96, 96, 104)
TILE = (64, 64, 70)
LABEL = (235, 235, 235)


class Sheet:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.data = bytearray(bytes(SHEET) * (width * height))

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.data[i:i + 3] = bytes(c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.set(x, y, c)

    def text(self, x, y, s, c, size=2):
        for ch in s:
            glyph = DIGITS.get(ch)
            if glyph:
                for gy, row in enumerate(glyph):
                    for gx, bit in enumerate(row):
                        if bit == "#":
                            self.fill(x + gx * size, y + gy * size,
                                      x + (gx + 1) * size, y + (gy + 1) * size, c)
            x += 4 * size

    def png(self):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw += b"\0" + self.data[y * stride:(y + 1) * stride]

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        return (b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def parse_ids(text):
    wanted = set()
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            wanted.update(range(int(lo), int(hi) + 1))
        elif part:
            wanted.add(int(part))
    return wanted


def tile_scale(canvas, fixed):
    if fixed:
        return fixed
    return max(2, min(16, 160 // max(canvas.width, canvas.height)))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--ids", help="identifiers or ranges, e.g. 13268-13290,13409")
    parser.add_argument("--scale", type=int, default=0, help="fixed magnification")
    parser.add_argument("--width", type=int, default=1800, help="sheet width in pixels")
    args = parser.parse_args(argv)

    bitmaps = inventory.build()
    if args.ids:
        wanted = parse_ids(args.ids)
        bitmaps = [b for b in bitmaps if b[0] in wanted]

    # Lay the tiles out in rows.
    pad, label_h = 8, 14
    placed, x, y, row_h = [], pad, pad, 0
    for ident, role, canvas in bitmaps:
        s = tile_scale(canvas, args.scale)
        w = max(canvas.width * s, 4 * 4 * 2 + 4) + 2 * pad
        h = label_h + canvas.height * s + canvas.height + 3 * pad
        if x + w > args.width and x > pad:
            x, y, row_h = pad, y + row_h + pad, 0
        placed.append((x, y, w, h, s, ident, canvas))
        x += w + pad
        row_h = max(row_h, h)
    sheet = Sheet(args.width, y + row_h + pad)

    for x, y, w, h, s, ident, canvas in placed:
        sheet.fill(x, y, x + w, y + h, TILE)
        sheet.text(x + pad, y + pad // 2, str(ident), LABEL)
        ox, oy = x + pad, y + pad + label_h
        for cy in range(canvas.height):
            for cx in range(canvas.width):
                c = canvas.get(cx, cy)
                sheet.fill(ox + cx * s, oy + cy * s, ox + (cx + 1) * s, oy + (cy + 1) * s, c)
                if s >= 10:  # a faint grid: darken the last row and column of each cell
                    g = tuple(max(0, v - 18) for v in c)
                    sheet.fill(ox + (cx + 1) * s - 1, oy + cy * s, ox + (cx + 1) * s,
                               oy + (cy + 1) * s, g)
                    sheet.fill(ox + cx * s, oy + (cy + 1) * s - 1, ox + (cx + 1) * s,
                               oy + (cy + 1) * s, g)
        uy = oy + canvas.height * s + pad
        for cy in range(canvas.height):
            for cx in range(canvas.width):
                sheet.set(ox + cx, uy + cy, canvas.get(cx, cy))

    with open(args.out, "wb") as f:
        f.write(sheet.png())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
