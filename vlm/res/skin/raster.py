"""A very small raster toolkit for the skin artwork (standard library only).

Colours are (red, green, blue) tuples of 0..255. A Canvas holds top-down rows
of colours. Shapes are tested at sample points in pixel coordinates, where
pixel (x, y) covers the square x..x+1, y..y+1; painting a shape blends its
colour into every pixel by the share of samples that fall inside it, which
gives anti-aliased edges. Everything is plain float arithmetic on fixed
sample grids, so the output is the same on every run and every machine.
"""

import math


def rgb(text):
    """'RRGGBB' -> (r, g, b)."""
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16))


def hexcolour(c):
    return "%02X%02X%02X" % c


def mix(a, b, t):
    """The colour t of the way from a to b (t = 0 gives a, t = 1 gives b)."""
    return tuple(int(a[i] + (b[i] - a[i]) * t + 0.5) for i in range(3))


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.rows = [[background] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour

    def blend(self, x, y, colour, alpha):
        if alpha <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        if alpha >= 1.0:
            self.rows[y][x] = colour
        else:
            self.rows[y][x] = mix(self.rows[y][x], colour, alpha)

    def paint(self, shape, colour, samples=8, opacity=1.0):
        """Blends colour into the canvas by the coverage of shape."""
        x0, y0, x1, y1 = shape.bounds()
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.width, int(math.ceil(x1)))
        y1 = min(self.height, int(math.ceil(y1)))
        offsets = [(i + 0.5) / samples for i in range(samples)]
        total = samples * samples
        for y in range(y0, y1):
            for x in range(x0, x1):
                inside = 0
                for oy in offsets:
                    for ox in offsets:
                        if shape.contains(x + ox, y + oy):
                            inside += 1
                if inside:
                    self.blend(x, y, colour, opacity * inside / total)

    def pattern(self, x0, y0, rows, palette):
        """Sets pixels from rows of characters; a character missing from the
        palette (such as '.') leaves its pixel unchanged."""
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch in palette:
                    self.set(x0 + dx, y0 + dy, palette[ch])

    def transposed(self):
        out = Canvas(self.height, self.width, (0, 0, 0))
        for y in range(self.height):
            for x in range(self.width):
                out.rows[x][y] = self.rows[y][x]
        return out

    def flipped_vertically(self):
        out = Canvas(self.width, self.height, (0, 0, 0))
        out.rows = [list(row) for row in reversed(self.rows)]
        return out

    def flipped_horizontally(self):
        out = Canvas(self.width, self.height, (0, 0, 0))
        out.rows = [list(reversed(row)) for row in self.rows]
        return out


# Shapes -------------------------------------------------------------------

class Shape:
    def contains(self, x, y):
        raise NotImplementedError

    def bounds(self):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __sub__(self, other):
        return Difference(self, other)

    def __and__(self, other):
        return Intersection(self, other)


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1):
        self.box = (x0, y0, x1, y1)

    def contains(self, x, y):
        x0, y0, x1, y1 = self.box
        return x0 <= x < x1 and y0 <= y < y1

    def bounds(self):
        return self.box


class Disc(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return dx * dx + dy * dy <= self.r * self.r

    def bounds(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def contains(self, x, y):
        dx, dy = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0

    def bounds(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)


class Polygon(Shape):
    """A simple polygon (even-odd rule)."""

    def __init__(self, points):
        self.points = list(points)

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y):
                xc = xi + (y - yi) * (xj - xi) / (yj - yi)
                if x < xc:
                    inside = not inside
            j = i
        return inside

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs), min(ys), max(xs), max(ys))


class Segment(Shape):
    """A straight stroke of the given width; round or flat (butt) ends."""

    def __init__(self, p0, p1, width, round_ends=True):
        self.p0, self.p1 = p0, p1
        self.half = width / 2.0
        self.round_ends = round_ends

    def contains(self, x, y):
        (ax, ay), (bx, by) = self.p0, self.p1
        vx, vy = bx - ax, by - ay
        length2 = vx * vx + vy * vy
        t = ((x - ax) * vx + (y - ay) * vy) / length2 if length2 else 0.0
        if not self.round_ends and (t < 0.0 or t > 1.0):
            return False
        t = min(1.0, max(0.0, t))
        dx, dy = x - (ax + t * vx), y - (ay + t * vy)
        return dx * dx + dy * dy <= self.half * self.half

    def bounds(self):
        (ax, ay), (bx, by) = self.p0, self.p1
        h = self.half
        return (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h)


def polyline(points, width):
    """A stroke through the points with round joins and ends."""
    shape = None
    for a, b in zip(points, points[1:]):
        seg = Segment(a, b, width)
        shape = seg if shape is None else Union(shape, seg)
    return shape


class Arc(Shape):
    """The part of an annulus (radii r0 < r1) between two angles, in degrees
    measured clockwise from the positive x axis on screen (y grows down)."""

    def __init__(self, cx, cy, r0, r1, start, end):
        self.cx, self.cy, self.r0, self.r1 = cx, cy, r0, r1
        self.start, self.end = start % 360.0, end % 360.0

    def contains(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        d2 = dx * dx + dy * dy
        if d2 < self.r0 * self.r0 or d2 > self.r1 * self.r1:
            return False
        a = math.degrees(math.atan2(dy, dx)) % 360.0
        if self.start <= self.end:
            return self.start <= a <= self.end
        return a >= self.start or a <= self.end

    def bounds(self):
        r = self.r1
        return (self.cx - r, self.cy - r, self.cx + r, self.cy + r)


class Union(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) or self.b.contains(x, y)

    def bounds(self):
        a, b = self.a.bounds(), self.b.bounds()
        return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


class Difference(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and not self.b.contains(x, y)

    def bounds(self):
        return self.a.bounds()


class Intersection(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def contains(self, x, y):
        return self.a.contains(x, y) and self.b.contains(x, y)

    def bounds(self):
        a, b = self.a.bounds(), self.b.bounds()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class VerticalGradient:
    """Not a shape: a colour ramp for paint_gradient, through stops
    (y, colour) in ascending y; flat before the first and after the last."""

    def __init__(self, *stops):
        self.stops = list(stops)

    def at(self, y):
        stops = self.stops
        if y <= stops[0][0]:
            return stops[0][1]
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y <= y1:
                return mix(c0, c1, (y - y0) / (y1 - y0))
        return stops[-1][1]


def paint_gradient(canvas, shape, gradient, samples=8):
    """Paints shape with a colour that follows gradient row by row (the row's
    centre decides the colour)."""
    x0, y0, x1, y1 = shape.bounds()
    y0 = max(0, int(math.floor(y0)))
    y1 = min(canvas.height, int(math.ceil(y1)))
    for y in range(y0, y1):
        band = Intersection(shape, Rect(-1e9, y, 1e9, y + 1))
        canvas.paint(band, gradient.at(y + 0.5), samples)
