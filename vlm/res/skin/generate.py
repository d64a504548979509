"""Writes the skin bitmaps and the resource script that compiles them in.

    python3 generate.py --out DIR

DIR receives one 24-bit, uncompressed, bottom-up BMP file per identifier
(NNNNN.bmp) and skin.rc, which lists them as language-neutral BITMAP
resources. A BMP file whose content is unchanged is left alone; skin.rc is
always written, so that its time stamp shows the run. The output depends on
nothing but these sources.
"""

import argparse
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import inventory  # noqa: E402


def bmp_bytes(canvas):
    """A BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER (24 bpp, BI_RGB), then
    the rows bottom-up, each padded to a multiple of four bytes."""
    stride = (canvas.width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(canvas.rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0,
                       len(pixels), 0, 0, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + bytes(pixels)


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def rc_text(bitmaps, folder):
    lines = ["// Generated from vlm/res/skin; do not edit.",
             "",
             "LANGUAGE 0, 0  // LANG_NEUTRAL, SUBLANG_NEUTRAL",
             ""]
    for ident, role, _ in bitmaps:
        path = os.path.join(folder, "%d.bmp" % ident).replace("\\", "/")
        lines.append('%d BITMAP "%s"  // %s' % (ident, path, role))
    return "\n".join(lines) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder for the BMP files and skin.rc")
    args = parser.parse_args(argv)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)

    bitmaps = inventory.build()
    inventory.check(bitmaps)
    for ident, _, canvas in bitmaps:
        write_if_changed(os.path.join(out, "%d.bmp" % ident), bmp_bytes(canvas))
    with open(os.path.join(out, "skin.rc"), "wb") as f:
        f.write(rc_text(bitmaps, out).encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
