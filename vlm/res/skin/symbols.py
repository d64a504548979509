"""The larger skin bitmaps: arrow glyphs, check-box and radio symbols, the
size grip, caption buttons, message-box icons and the progress glow frames.

Each entry of SYMBOLS is identifier -> (role, draw function); the function
returns a Canvas of the bitmap's exact size. Glyphs are drawn on a solid
background of the colour their painter fills (or shows) around them.
"""

import math

from raster import (Arc, Canvas, Disc, Polygon, Rect, Segment, VerticalGradient, mix,
                    paint_gradient, polyline, rgb)

SYMBOLS = {}

BLACK = rgb("000000")
WHITE = rgb("FFFFFF")
DIALOG = rgb("D7DDE0")


def _add(ident, role, draw):
    if ident in SYMBOLS:
        raise ValueError("identifier %d described twice" % ident)
    SYMBOLS[ident] = (role, draw)


# Arrow triangles ---------------------------------------------------------------
#
# A triangle with 45-degree sides, 10 pixels at its base and 5 rows high: 8
# solid pixels between two blended ones at the base, two blended pixels at
# the tip, one blended pixel at each end of every row. "#" is the glyph
# colour, "s" the blended (shading) colour, "." the background.

TRIANGLE_UP = (
    "....ss....",
    "...s##s...",
    "..s####s..",
    ".s######s.",
    "s########s",
)


def _triangle(width, height, top, glyph, shade, background, direction):
    """A triangle pointing up, drawn in a width x height box from row `top`,
    then turned to point in `direction` ('up', 'down', 'left', 'right')."""
    c = Canvas(width, height, background)
    c.pattern(0, top, TRIANGLE_UP, {"#": glyph, "s": shade})
    if direction == "up":
        return c
    if direction == "down":
        return c.flipped_vertically()
    turned = c.transposed()            # the tip now points left
    return turned if direction == "left" else turned.flipped_horizontally()


def _shade(glyph, background, share):
    return mix(background, glyph, share)


# Spin-button arrows: 10 x 5 (up, down) and 5 x 10 (left, right).
SPIN_LOOKS = (  # look, glyph, shading, background
    ("disabled", rgb("ACB1B3"), rgb("C1C6C9"), rgb("D7DDE0")),
    ("pressed", BLACK, rgb("495661"), rgb("747980")),
    ("hot", BLACK, rgb("606B75"), rgb("B7C1C6")),
    ("normal", BLACK, rgb("6C757E"), rgb("CED4D9")),
)
for first, direction in ((13017, "up"), (13021, "down"), (13025, "left"), (13029, "right")):
    for offset, (look, glyph, shade, background) in enumerate(SPIN_LOOKS):
        w, h = (10, 5) if direction in ("up", "down") else (5, 10)
        _add(first + offset, "spin arrow %s, %s" % (direction, look),
             (lambda g=glyph, s=shade, b=background, d=direction:
              _triangle(10, 5, 0, g, s, b, d)))

# Scroll-bar arrows: 7 x 10 (left, right) and 10 x 7 (up, down); the triangle
# sits in the middle five rows (columns) with a row of face on either side.
SCROLL_LOOKS = (
    ("disabled", rgb("ACB1B3"), None, rgb("D5DBDF")),
    ("pressed", BLACK, rgb("495661"), rgb("747980")),
    ("hot", BLACK, rgb("606B75"), rgb("B7C1C6")),
    ("normal", BLACK, rgb("6C757E"), rgb("CED4D9")),
)
for first, direction in ((13170, "left"), (13174, "down"), (13178, "right"), (13182, "up")):
    for offset, (look, glyph, shade, background) in enumerate(SCROLL_LOOKS):
        if shade is None:
            shade = _shade(glyph, background, 0.5)
        _add(first + offset, "scroll-bar arrow %s, %s" % (direction, look),
             (lambda g=glyph, s=shade, b=background, d=direction:
              _triangle(10, 7, 1, g, s, b, d)))

# Combo-box drop-down arrow, 9 x 6; the same letters in every look.
COMBO_ARROW = (
    "abcccccba",
    "deccccced",
    "ddecccedd",
    "ddabcbadd",
    "dddeceddd",
    "ddddedddd",
)
COMBO_LOOKS = (  # identifier, look, colours of a b c d e
    (13112, "disabled", ("C4CACD", "AFB3B6", "ACB1B3", "D7DDE0", "B7BCBF")),
    (13113, "pressed", ("515E69", "121E2B", "000000", "747980", "293642")),
    (13114, "hot", ("6B767F", "15212D", "000000", "B7C1C6", "34404B")),
    (13115, "normal", ("788189", "16222F", "000000", "CED4D9", "3A4550")),
)


def _combo_arrow(colours):
    c = Canvas(9, 6, BLACK)
    c.pattern(0, 0, COMBO_ARROW, dict(zip("abcde", (rgb(x) for x in colours))))
    return c


for ident, look, colours in COMBO_LOOKS:
    _add(ident, "combo drop-down arrow, " + look, (lambda k=colours: _combo_arrow(k)))


# Size grip, 14 x 14 ---------------------------------------------------------------
#
# Three grip lines x + y = 13, 17 and 21 (lower left to upper right, 4 pixels
# apart along each row), each a black pixel per row with a A1A6A8 pixel on
# either side. The top row, the bottom row and the rightmost column stay plain.

def _grip():
    c = Canvas(14, 14, DIALOG)
    dark, light = BLACK, rgb("A1A6A8")
    for k in (13, 17, 21):
        for y in range(1, 13):
            x = k - y
            if 0 <= x <= 11:
                c.set(x, y, dark)
                for side in (x - 1, x + 1):
                    if 0 <= side <= 12:
                        c.set(side, y, light)
    return c


_add(13095, "size grip", _grip)


# Check boxes, 20 x 16 -------------------------------------------------------------
#
# A 16 x 16 box in the left 16 columns on the dialog face; the tick runs from
# the left half of the box down to its lower middle and from there up past the
# box's top-right corner into the four columns right of it.

TICK = [(3.8, 8.0), (7.0, 11.2), (18.0, 1.6)]
TICK_WIDTH = 3.0

BOX_LOOKS = {
    # look: (border, inner line, fill); None for no line
    "normal": (BLACK, WHITE, rgb("EBEEF0")),
    "pressed": (BLACK, BLACK, BLACK),
    "disabled": (rgb("ACB1B3"), None, DIALOG),
    "indeterminate": (BLACK, WHITE, DIALOG),
}


def _check_box(look, tick=None):
    c = Canvas(20, 16, DIALOG)
    border, inner, fill = BOX_LOOKS[look]
    c.fill(0, 0, 16, 16, border)
    if inner is not None:
        c.fill(1, 1, 15, 15, inner)
        c.fill(2, 2, 14, 14, fill)
    else:
        c.fill(1, 1, 15, 15, fill)
    if tick is not None:
        colour, edge = tick
        # A darker edge half a pixel wide keeps the tick crisp on light fills.
        c.paint(polyline(TICK, TICK_WIDTH + 0.5), edge)
        c.paint(polyline(TICK, TICK_WIDTH - 0.5), colour)
    return c


ORANGE = rgb("E59A2C")          # accent orange, RGB(229, 154, 44)
TICKS = {
    "checked normal": (ORANGE, rgb("B87318")),
    "checked pressed": (rgb("8D6528"), rgb("6A4A1C")),
    "checked disabled": (rgb("DAD0BC"), rgb("C8BFAE")),
    "indeterminate normal": (rgb("8896A0"), rgb("66737D")),
    "indeterminate pressed": (rgb("5E6A74"), rgb("4A545C")),
    "indeterminate disabled": (rgb("BCC4CA"), rgb("AEB6BC")),
}

CHECK_BOXES = (  # identifier, role, box look, tick
    (13103, "check box, unchecked, normal", "normal", None),
    (13101, "check box, unchecked, pressed", "pressed", None),
    (13100, "check box, unchecked, disabled", "disabled", None),
    (13102, "check box, unchecked, hot", "normal", None),
    (13099, "check box, checked, normal", "normal", "checked normal"),
    (13041, "check box, checked, pressed", "pressed", "checked pressed"),
    (13040, "check box, checked, disabled", "disabled", "checked disabled"),
    (13098, "check box, checked, hot", "normal", "checked normal"),
    (13407, "check box, indeterminate, normal", "indeterminate", "indeterminate normal"),
    (13405, "check box, indeterminate, pressed", "pressed", "indeterminate pressed"),
    (13404, "check box, indeterminate, disabled", "disabled", "indeterminate disabled"),
    (13406, "check box, indeterminate, hot", "indeterminate", "indeterminate normal"),
)
for ident, role, box, tick in CHECK_BOXES:
    _add(ident, role, (lambda b=box, t=tick: _check_box(b, TICKS[t] if t else None)))


# Radio buttons, 12 x 12 -------------------------------------------------------------

DARK_RIM = rgb("33383D")
LIGHT_RIM = rgb("ACB1B3")


def _radio(fill, rim):
    c = Canvas(12, 12, DIALOG)
    c.paint(Disc(6.0, 6.0, 5.9), rim)
    c.paint(Disc(6.0, 6.0, 4.7), fill)
    return c


RADIOS = (  # identifier, role, fill, rim
    (13107, "radio button, unchecked, normal", "747980", DARK_RIM),
    (13105, "radio button, unchecked, pressed", "000000", DARK_RIM),
    (13104, "radio button, unchecked, disabled", "C3C9CD", LIGHT_RIM),
    (13106, "radio button, unchecked, hot", "747980", DARK_RIM),
    (13111, "radio button, checked, normal", "E59A2C", DARK_RIM),
    (13047, "radio button, checked, pressed", "8D6528", DARK_RIM),
    (13046, "radio button, checked, disabled", "DAD0BC", LIGHT_RIM),
    (13110, "radio button, checked, hot", "E59A2C", DARK_RIM),
)
for ident, role, fill, rim in RADIOS:
    _add(ident, role, (lambda f=fill, r=rim: _radio(rgb(f), r)))


# Caption buttons, 13 x 11, and the help button, 26 x 26 ------------------------------
#
# A glyph on a solid cell colour: pressed black on the pressed blue, hot white
# on the highlight, active white on black, inactive grey on the inactive grey.
# The disabled looks (dim glyphs) complete the sets; the dialog painter does
# not use them.

PRESSED_BLUE = rgb("8EDFFF")
HIGHLIGHT = rgb("3C4E62")
INACTIVE = rgb("747A80")

CAPTION_LOOKS = {
    "pressed": (BLACK, PRESSED_BLUE),
    "hot": (WHITE, HIGHLIGHT),
    "active": (WHITE, BLACK),
    "inactive": (rgb("ACAFB3"), INACTIVE),
    "disabled": (rgb("5A5F64"), BLACK),
    "disabled, inactive": (rgb("969BA1"), INACTIVE),
}


CLOSE_CROSS = (
    "##...##",
    "###.###",
    ".#####.",
    "..###..",
    ".#####.",
    "###.###",
    "##...##",
)


def _close_glyph(c, colour):
    c.pattern(3, 2, CLOSE_CROSS, {"#": colour})


def _maximize_glyph(c, colour):
    c.fill(2, 1, 11, 10, colour)
    c.fill(3, 3, 10, 9, c.get(0, 0))


def _minimize_glyph(c, colour):
    c.fill(3, 8, 10, 10, colour)


def _restore_glyph(c, colour):
    background = c.get(0, 0)
    c.fill(4, 1, 11, 7, colour)          # the window behind
    c.fill(5, 3, 10, 6, background)
    c.fill(2, 4, 9, 10, colour)          # the window in front hides it
    c.fill(3, 6, 8, 9, background)


def _caption_button(glyph, look):
    colour, background = CAPTION_LOOKS[look]
    c = Canvas(13, 11, background)
    glyph(c, colour)
    return c


def _question_mark(c, cx, top, size, colour):
    """A question mark `size` pixels high whose hook is centred on cx: a hook
    (three quarters of a ring), a short stem below its right end, and a dot."""
    s = size / 18.0
    stroke = 3.2 * s
    r = 4.4 * s                               # radius of the hook's centre line
    hy = top + stroke / 2 + r                 # centre of the hook
    c.paint(Arc(cx, hy, r - stroke / 2, r + stroke / 2, 160.0, 70.0), colour)
    c.paint(Disc(cx + r * math.cos(math.radians(160.0)),
                 hy + r * math.sin(math.radians(160.0)), stroke / 2), colour)
    end = (cx + r * math.cos(math.radians(70.0)), hy + r * math.sin(math.radians(70.0)))
    c.paint(polyline([end, (cx, hy + r + 1.4 * s), (cx, top + 12.4 * s)], stroke), colour)
    c.paint(Disc(cx, top + size - stroke / 2, stroke * 0.6), colour)


def _help_button(look):
    colour, background = CAPTION_LOOKS[look]
    c = Canvas(26, 26, background)
    _question_mark(c, 13.0, 4.0, 18.0, colour)
    return c


CAPTION_BUTTONS = (  # identifier, button, look
    (13267, "close", "disabled"), (13268, "close", "pressed"), (13269, "close", "hot"),
    (13270, "close", "active"),
    (13271, "maximize", "disabled"), (13272, "maximize", "pressed"),
    (13273, "maximize", "hot"), (13274, "maximize", "active"),
    (13275, "minimize", "disabled"), (13276, "minimize", "pressed"),
    (13277, "minimize", "hot"), (13278, "minimize", "active"),
    (13279, "restore", "disabled"), (13280, "restore", "pressed"),
    (13281, "restore", "hot"), (13282, "restore", "active"),
    (13283, "close", "disabled, inactive"), (13284, "close", "inactive"),
    (13285, "maximize", "disabled, inactive"), (13286, "maximize", "inactive"),
    (13287, "minimize", "disabled, inactive"), (13288, "minimize", "inactive"),
    (13289, "restore", "inactive"), (13290, "restore", "disabled, inactive"),
)
GLYPHS = {"close": _close_glyph, "maximize": _maximize_glyph,
          "minimize": _minimize_glyph, "restore": _restore_glyph}
for ident, button, look in CAPTION_BUTTONS:
    _add(ident, "caption %s button, %s" % (button, look),
         (lambda g=GLYPHS[button], k=look: _caption_button(g, k)))

for ident, look in ((13628, "disabled"), (13629, "pressed"), (13630, "hot"),
                    (13631, "active"), (13632, "disabled, inactive"), (13633, "inactive")):
    _add(ident, "caption help button, " + look, (lambda k=look: _help_button(k)))


# Message-box icons, 32 x 32, on the dialog face ------------------------------------

BLUE = rgb("0084C4")          # RGB(0, 132, 196)


def _octagon(cx, cy, r):
    return Polygon([(cx + r * math.cos(math.radians(22.5 + 45 * k)),
                     cy + r * math.sin(math.radians(22.5 + 45 * k))) for k in range(8)])


def _shadow(c, shape):
    c.paint(shape, rgb("5A6066"), opacity=0.22)


def _stop_icon():
    c = Canvas(32, 32, DIALOG)
    red = rgb("EF585A")                      # RGB(239, 88, 90)
    _shadow(c, _octagon(16.8, 17.0, 15.0))
    c.paint(_octagon(16.0, 16.0, 15.2), rgb("A9282C"))
    c.paint(_octagon(16.0, 16.0, 14.0), WHITE)
    paint_gradient(c, _octagon(16.0, 16.0, 12.6),
                   VerticalGradient((4.0, rgb("F68486")), (11.0, red), (21.0, red),
                                    (28.0, rgb("DE474A"))))
    # The white cross.
    c.paint(Segment((11.5, 11.5), (20.5, 20.5), 3.3) | Segment((20.5, 11.5), (11.5, 20.5), 3.3),
            WHITE)
    return c


def _light_disc(c):
    _shadow(c, Disc(16.8, 17.0, 15.0))
    c.paint(Disc(16.0, 16.0, 15.2), BLUE)
    paint_gradient(c, Disc(16.0, 16.0, 13.8),
                   VerticalGradient((2.0, WHITE), (30.0, rgb("CFE3F1"))))


def _question_icon():
    c = Canvas(32, 32, DIALOG)
    _light_disc(c)
    _question_mark(c, 16.0, 6.5, 19.0, BLUE)
    return c


def _information_icon():
    c = Canvas(32, 32, DIALOG)
    _light_disc(c)
    c.paint(Disc(16.0, 9.6, 2.2), BLUE)
    # The stem with a small foot and a flag on the upper left.
    c.paint(Rect(14.2, 13.2, 17.8, 23.6), BLUE)
    c.paint(Rect(12.2, 13.2, 14.2, 15.0), BLUE)
    c.paint(Rect(12.2, 22.0, 19.8, 24.2), BLUE)
    return c


def _inset_triangle(points, d):
    """The triangle whose sides lie d pixels inside those of `points`."""
    (ax, ay), (bx, by), (cx, cy) = points
    la = math.hypot(bx - cx, by - cy)
    lb = math.hypot(ax - cx, ay - cy)
    lc = math.hypot(ax - bx, ay - by)
    p = la + lb + lc
    ix, iy = (la * ax + lb * bx + lc * cx) / p, (la * ay + lb * by + lc * cy) / p
    area = abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2.0
    k = (2.0 * area / p - d) / (2.0 * area / p)
    return [(ix + (x - ix) * k, iy + (y - iy) * k) for x, y in points]


def _warning_icon():
    c = Canvas(32, 32, DIALOG)
    yellow = rgb("F9D82A")                   # RGB(249, 216, 42)
    corners = [(16.0, 3.6), (29.4, 27.4), (2.6, 27.4)]
    _shadow(c, Polygon([(x + 0.8, y + 1.0) for x, y in corners]) |
            polyline([(x + 0.8, y + 1.0) for x, y in corners + corners[:1]], 3.0))
    # A black triangle with rounded corners, the yellow face inside it.
    c.paint(Polygon(corners) | polyline(corners + corners[:1], 3.0), BLACK)
    face = _inset_triangle(corners, 0.9)
    paint_gradient(c, Polygon(face) | polyline(face + face[:1], 1.0),
                   VerticalGradient((6.0, rgb("FCE66E")), (17.0, yellow)))
    # The exclamation mark: a tapering bar and a dot.
    c.paint(Polygon([(14.2, 10.0), (17.8, 10.0), (17.0, 20.2), (15.0, 20.2)]) |
            Disc(16.0, 10.2, 1.8), BLACK)
    c.paint(Disc(16.0, 23.6, 1.9), BLACK)
    return c


_add(13409, "message-box icon: error (stop sign)", _stop_icon)
_add(13410, "message-box icon: warning sign", _warning_icon)
_add(13437, "message-box icon: question mark", _question_icon)
_add(13438, "message-box icon: information sign", _information_icon)


# Progress glow frames: 60 of 240 x 14 (horizontal), 60 of 14 x 240 (vertical) -------
#
# Frame k shows a light band moved k rows down the bar's 14 rows. The band
# profile, 42 rows: 20 steps up from the bar colour (the first one is the bar
# colour itself), two white rows, 20 steps back down. Frames 0 and 54..59 are
# the plain bar colour. Vertical frames are the horizontal ones transposed.

BAR = rgb("3BC8FF")           # RGB(59, 200, 255)
BAND = [i / 20.0 for i in range(20)] + [1.0, 1.0] + [(19 - i) / 20.0 for i in range(20)]


def glow_row_colour(frame, row):
    """Colour of row `row` (0..13) of glow frame `frame` (0..59)."""
    j = frame - row
    if 1 <= frame <= 53 and 0 <= j < len(BAND):
        return mix(BAR, WHITE, BAND[j])
    return BAR


def _glow(frame, vertical):
    c = Canvas(240, 14, BAR)
    for row in range(14):
        c.fill(0, row, 240, row + 1, glow_row_colour(frame, row))
    return c.transposed() if vertical else c


GLOW_HORIZONTAL = list(range(13365, 13395)) + list(range(13569, 13598)) + [13568]
GLOW_VERTICAL = list(range(13538, 13568)) + list(range(13599, 13628)) + [13598]
for frame, ident in enumerate(GLOW_HORIZONTAL):
    _add(ident, "progress glow, horizontal, frame %d" % frame, (lambda k=frame: _glow(k, False)))
for frame, ident in enumerate(GLOW_VERTICAL):
    _add(ident, "progress glow, vertical, frame %d" % frame, (lambda k=frame: _glow(k, True)))
