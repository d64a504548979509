"""The small slicing pieces of the skin: frames, edges and centres that the
painters hand to BitmapDrawer (Draw9 and friends).

Every piece is written as its pixels: rows top to bottom separated by "/",
colours RRGGBB. A nine-part set occupies nine consecutive identifiers N..N+8
in the order bottom, bottom-left, bottom-right, centre, left, right, top,
top-left, top-right (B, BL, BR, C, L, R, T, TL, TR).

PIECES maps identifier -> (role, pixel text).
"""

# Colours of the skin that the pieces use.
FRAME = "747980"        # frame grey, outer line of framed boxes
WHITE = "FFFFFF"
BLACK = "000000"
FACE = "CED4D9"         # normal face of buttons, scroll-bar and spin boxes
HOT = "B7C1C6"          # hot face
DIALOG = "D7DDE0"       # dialog face, RGB(215, 221, 224)
DIS_FRAME = "C3C9CD"    # disabled frame grey
DIS_INNER = "DFE4E6"    # disabled inner line
DIS_FACE = "D5DBDF"     # disabled face of scroll bars and sliders
DIS_TEXT = "ACB1B3"     # disabled text and disabled lines

SET_ORDER = ("B", "BL", "BR", "C", "L", "R", "T", "TL", "TR")

PIECES = {}


def _add(ident, role, pixels):
    if ident in PIECES:
        raise ValueError("identifier %d described twice" % ident)
    PIECES[ident] = (role, pixels)


def nine_set(first, name, pieces):
    """pieces: dict role -> pixel text for the roles of SET_ORDER."""
    for offset, part in enumerate(SET_ORDER):
        _add(first + offset, "%s, %s" % (name, part), pieces[part])


def two_pixel_frame(outer, inner, centre):
    """A frame two pixels wide (outer line, inner line) around a 1x1 centre."""
    o, i = outer, inner
    return {
        "B": "%s / %s" % (i, o),
        "BL": "%s %s / %s %s" % (o, i, o, o),
        "BR": "%s %s / %s %s" % (i, o, o, o),
        "C": centre,
        "L": "%s %s" % (o, i),
        "R": "%s %s" % (i, o),
        "T": "%s / %s" % (o, i),
        "TL": "%s %s / %s %s" % (o, o, o, i),
        "TR": "%s %s / %s %s" % (o, o, i, o),
    }


def one_pixel_frame(frame, centre):
    """Nine 1x1 pieces: a one-pixel frame around the centre colour."""
    pieces = dict((part, frame) for part in SET_ORDER)
    pieces["C"] = centre
    return pieces


def replace_colours(pieces, mapping):
    """The same shapes with colours swapped (disabled looks)."""
    out = {}
    for part, text in pieces.items():
        out[part] = " ".join(mapping.get(tok, tok) if tok != "/" else "/" for tok in text.split())
    return out


# Push buttons (VellumButtonPainter and VellumButtonPainter2) ---------------

nine_set(13059, "push button, normal", two_pixel_frame(FRAME, WHITE, FACE))
nine_set(13068, "push button, hot", two_pixel_frame(FRAME, WHITE, HOT))
nine_set(13077, "push button, pressed", two_pixel_frame(FRAME, WHITE, FRAME))
nine_set(13086, "push button, disabled", one_pixel_frame(DIS_FRAME, DIALOG))

nine_set(13439, "light push button, disabled", one_pixel_frame("E3E4E6", WHITE))
nine_set(13448, "light push button, pressed", two_pixel_frame(FRAME, WHITE, FRAME))
nine_set(13457, "light push button, hot", two_pixel_frame(FRAME, WHITE, "CFD5D9"))
nine_set(13466, "light push button, normal", two_pixel_frame(FRAME, WHITE, "EEEFF1"))

# Scroll-bar arrow buttons; also the header items ----------------------------

_DISABLE = {FRAME: DIS_FRAME, WHITE: DIS_INNER}
nine_set(13134, "scroll-bar button, normal", two_pixel_frame(FRAME, WHITE, FACE))
nine_set(13143, "scroll-bar button, disabled",
         replace_colours(two_pixel_frame(FRAME, WHITE, DIS_FACE), _DISABLE))
nine_set(13152, "scroll-bar button, pressed", two_pixel_frame(FRAME, WHITE, FRAME))
nine_set(13161, "scroll-bar button, hot", two_pixel_frame(FRAME, WHITE, HOT))
_add(13364, "white pixel (open sides of scroll-bar buttons and header items)", WHITE)

# Scroll-bar thumbs ---------------------------------------------------------

_V_THUMB = {
    "B": "FFFFFF / 000000 / FFFFFF",
    "BL": "747980 FFFFFF 000000 FFFFFF / 747980 FFFFFF 000000 000000 / 747980 FFFFFF FFFFFF FFFFFF",
    "BR": "FFFFFF 000000 FFFFFF / 000000 000000 FFFFFF / FFFFFF FFFFFF FFFFFF",
    "C": "747980",
    "L": "747980 FFFFFF 000000 FFFFFF",
    "R": "FFFFFF 000000 FFFFFF",
    "T": "FFFFFF / 000000 / FFFFFF",
    "TL": "747980 FFFFFF FFFFFF FFFFFF / 747980 FFFFFF 000000 000000 / 747980 FFFFFF 000000 FFFFFF",
    "TR": "FFFFFF FFFFFF FFFFFF / 000000 000000 FFFFFF / FFFFFF 000000 FFFFFF",
}
_H_THUMB = {
    "B": "FFFFFF / 000000 / FFFFFF",
    "BL": "FFFFFF 000000 FFFFFF / FFFFFF 000000 000000 / FFFFFF FFFFFF FFFFFF",
    "BR": "FFFFFF 000000 FFFFFF / 000000 000000 FFFFFF / FFFFFF FFFFFF FFFFFF",
    "C": "747980",
    "L": "FFFFFF 000000 FFFFFF",
    "R": "FFFFFF 000000 FFFFFF",
    "T": "747980 / FFFFFF / 000000 / FFFFFF",
    "TL": "747980 747980 747980 / FFFFFF FFFFFF FFFFFF / FFFFFF 000000 000000 / FFFFFF 000000 FFFFFF",
    "TR": "747980 747980 747980 / FFFFFF FFFFFF FFFFFF / 000000 000000 FFFFFF / FFFFFF 000000 FFFFFF",
}
_THUMB_DISABLE = {WHITE: DIS_INNER, BLACK: DIS_TEXT, FRAME: DIS_FRAME}


def _with_centre(pieces, centre):
    out = dict(pieces)
    out["C"] = centre
    return out


nine_set(13186, "vertical thumb, disabled", replace_colours(_V_THUMB, _THUMB_DISABLE))
nine_set(13195, "vertical thumb, hot", _with_centre(_V_THUMB, "4F5357"))
nine_set(13204, "vertical thumb, normal", _V_THUMB)
nine_set(13213, "vertical thumb, pressed", _with_centre(_V_THUMB, BLACK))
nine_set(13231, "horizontal thumb, disabled", replace_colours(_H_THUMB, _THUMB_DISABLE))
nine_set(13240, "horizontal thumb, pressed", _with_centre(_H_THUMB, BLACK))
nine_set(13249, "horizontal thumb, hot", _with_centre(_H_THUMB, "4F5357"))
nine_set(13258, "horizontal thumb, normal", _H_THUMB)

# Combo-box drop-down button --------------------------------------------------

nine_set(13291, "combo button, disabled", one_pixel_frame(DIS_FRAME, DIALOG))
nine_set(13300, "combo button, pressed", two_pixel_frame(FRAME, WHITE, FRAME))
nine_set(13310, "combo button, hot", two_pixel_frame(FRAME, WHITE, HOT))
nine_set(13319, "combo button, normal", two_pixel_frame(FRAME, WHITE, FACE))

# Spin buttons --------------------------------------------------------------

nine_set(13328, "spin button, disabled", one_pixel_frame(DIS_FRAME, DIALOG))
nine_set(13337, "spin button, pressed", two_pixel_frame(FRAME, WHITE, FRAME))
nine_set(13346, "spin button, hot", two_pixel_frame(FRAME, WHITE, HOT))
nine_set(13355, "spin button, normal", two_pixel_frame(FRAME, WHITE, FACE))

# Progress-bar trough: outer ring of dialog face, inner ring of black --------

nine_set(13395, "progress trough", two_pixel_frame(DIALOG, BLACK, "728EAB"))

# Slider background box -------------------------------------------------------

nine_set(13411, "slider box, enabled", two_pixel_frame(FRAME, WHITE, FACE))
nine_set(13420, "slider box, disabled", two_pixel_frame(DIS_FRAME, DIS_INNER, DIS_FACE))

# Tab control -------------------------------------------------------------------

nine_set(13475, "tab page, enabled", two_pixel_frame(BLACK, WHITE, DIALOG))
nine_set(13484, "tab page, disabled", one_pixel_frame(DIS_TEXT, DIALOG))


def _tab(centre):
    frame = two_pixel_frame(FRAME, DIS_FRAME, centre)
    return dict((part, frame[part]) for part in ("C", "L", "R", "T", "TL", "TR"))


def _tab_set(first, name, pieces):
    # An unselected tab has no bottom row of its own: C, L, R, T, TL, TR.
    for offset, part in enumerate(("C", "L", "R", "T", "TL", "TR")):
        _add(first + offset, "%s, %s" % (name, part), pieces[part])


_tab_set(13493, "tab, normal", _tab(DIS_FRAME))
_tab_set(13499, "tab, highlighted", _tab(HOT))
_tab_set(13505, "tab, disabled", dict((p, DIALOG if p == "C" else DIS_FRAME)
                                      for p in ("C", "L", "R", "T", "TL", "TR")))


def _selected_tab(centre):
    return {
        "C": centre,
        "L": "000000 FFFFFF D7DDE0",
        "R": "D7DDE0 FFFFFF 000000",
        "T": "000000 / FFFFFF / D7DDE0",
        "TL": "000000 000000 000000 / 000000 FFFFFF FFFFFF / 000000 FFFFFF D7DDE0",
        "TR": "000000 000000 000000 / FFFFFF FFFFFF 000000 / D7DDE0 FFFFFF 000000",
        "BL": "000000 FFFFFF D7DDE0 / FFFFFF FFFFFF D7DDE0",
        "B": "D7DDE0 / D7DDE0",
        "BR": "D7DDE0 FFFFFF 000000 / D7DDE0 FFFFFF FFFFFF",
    }


_SELECTED_DISABLED = {
    "C": DIALOG, "L": DIS_TEXT, "R": DIS_TEXT, "T": DIS_TEXT, "TL": DIS_TEXT, "TR": DIS_TEXT,
    "BL": "ACB1B3 / D7DDE0", "B": "D7DDE0 / D7DDE0", "BR": "ACB1B3 / D7DDE0",
}


_tab_set(13511, "selected tab, normal", _selected_tab(DIALOG))
_tab_set(13517, "selected tab, highlighted", _selected_tab(HOT))
_tab_set(13523, "selected tab, disabled", _SELECTED_DISABLED)
# The bottom pieces of the selected tab, which open into the page below.
for first, name, pieces in ((13529, "selected tab, normal", _selected_tab(DIALOG)),
                            (13532, "selected tab, highlighted", _selected_tab(HOT))):
    _add(first, name + ", BR", pieces["BR"])
    _add(first + 1, name + ", B", pieces["B"])
    _add(first + 2, name + ", BL", pieces["BL"])
_add(13535, "selected tab, disabled, B", _SELECTED_DISABLED["B"])
_add(13536, "selected tab, disabled, BL", _SELECTED_DISABLED["BL"])
_add(13537, "selected tab, disabled, BR", _SELECTED_DISABLED["BR"])


def parse(pixels):
    """Pixel text -> (width, height, top-down rows of 'RRGGBB')."""
    rows = [row.split() for row in pixels.split("/")]
    width = len(rows[0])
    if any(len(row) != width for row in rows):
        raise ValueError("ragged piece: " + pixels)
    return width, len(rows), rows
