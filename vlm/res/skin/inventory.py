"""The whole skin: every bitmap identifier with its role and pixels, and the
rules the set obeys (identifier range, unassigned numbers, count per size).
"""

from pieces import PIECES, parse
from raster import Canvas, rgb
import symbols

FIRST_ID = 13017
LAST_ID = 13633

# Numbers inside the range that name no bitmap.
UNASSIGNED = [(13033, 13039), (13042, 13045), (13048, 13058), (13096, 13097),
              (13108, 13109), (13116, 13133), (13222, 13230), (13309, 13309),
              (13408, 13408), (13429, 13436)]

# How many bitmaps there are of each size (width, height).
SIZE_COUNTS = {
    (1, 1): 90, (2, 2): 84, (1, 2): 47, (2, 1): 44, (3, 3): 20, (3, 1): 16,
    (1, 3): 14, (4, 3): 8, (3, 4): 8, (4, 1): 4, (1, 4): 4, (3, 2): 4,
    (240, 14): 60, (14, 240): 60,
    (13, 11): 24, (20, 16): 12, (12, 12): 8, (10, 5): 8, (5, 10): 8, (10, 7): 8,
    (7, 10): 8, (9, 6): 4, (26, 26): 6, (32, 32): 4, (14, 14): 1,
}
TOTAL = 554


def assigned_ids():
    gaps = set()
    for lo, hi in UNASSIGNED:
        gaps.update(range(lo, hi + 1))
    return [i for i in range(FIRST_ID, LAST_ID + 1) if i not in gaps]


def _piece_canvas(pixels):
    width, height, rows = parse(pixels)
    c = Canvas(width, height, (0, 0, 0))
    for y, row in enumerate(rows):
        for x, colour in enumerate(row):
            c.set(x, y, rgb(colour))
    return c


def build():
    """All bitmaps, ascending: a list of (identifier, role, canvas)."""
    out = []
    for ident in sorted(set(PIECES) | set(symbols.SYMBOLS)):
        if ident in PIECES and ident in symbols.SYMBOLS:
            raise ValueError("identifier %d is both a piece and a symbol" % ident)
        if ident in PIECES:
            role, pixels = PIECES[ident]
            out.append((ident, role, _piece_canvas(pixels)))
        else:
            role, draw = symbols.SYMBOLS[ident]
            out.append((ident, role, draw()))
    return out


def check(bitmaps):
    """Raises ValueError unless the set matches the rules above."""
    ids = [b[0] for b in bitmaps]
    expected = assigned_ids()
    if ids != expected:
        missing = sorted(set(expected) - set(ids))
        extra = sorted(set(ids) - set(expected))
        raise ValueError("identifiers differ; missing %s, unexpected %s" % (missing, extra))
    if len(ids) != TOTAL:
        raise ValueError("%d bitmaps instead of %d" % (len(ids), TOTAL))
    counts = {}
    for _, _, c in bitmaps:
        counts[(c.width, c.height)] = counts.get((c.width, c.height), 0) + 1
    if counts != SIZE_COUNTS:
        diff = dict((k, (counts.get(k, 0), SIZE_COUNTS.get(k, 0)))
                    for k in set(counts) | set(SIZE_COUNTS)
                    if counts.get(k, 0) != SIZE_COUNTS.get(k, 0))
        raise ValueError("size counts differ (have, want): %s" % diff)
