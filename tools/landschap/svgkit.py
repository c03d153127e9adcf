"""Small SVG drawing kit for the landscape backdrops.

Everything is plain strings; numbers are written with a fixed number of decimals so the
same seed always gives the same bytes.
"""

import math

W, H = 1600, 1120


def f(v):
    """Format a number compactly and deterministically."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


class Svg:
    def __init__(self, rng):
        self.rng = rng
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, prefix):
        self.n += 1
        return f"{prefix}{self.n}"

    def add(self, s):
        self.body.append(s)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops are (offset, colour[, opacity])."""
        gid = self.uid("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        parts = [f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" '
                 f'y2="{f(y2)}"{units}>']
        for st in stops:
            op = f' stop-opacity="{st[2]:.2f}"' if len(st) > 2 else ""
            parts.append(f'<stop offset="{st[0]:.3f}" stop-color="{st[1]}"{op}/>')
        parts.append("</linearGradient>")
        self.defs.append("".join(parts))
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        fxy = ""
        if fx is not None:
            fxy = f' fx="{f(fx) if user else f"{fx:.3f}"}" fy="{f(fy) if user else f"{fy:.3f}"}"'
        if user:
            head = f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{units}>'
        else:
            head = f'<radialGradient id="{gid}" cx="{cx:.3f}" cy="{cy:.3f}" r="{r:.3f}"{fxy}>'
        parts = [head]
        for st in stops:
            op = f' stop-opacity="{st[2]:.2f}"' if len(st) > 2 else ""
            parts.append(f'<stop offset="{st[0]:.3f}" stop-color="{st[1]}"{op}/>')
        parts.append("</radialGradient>")
        self.defs.append("".join(parts))
        return f"url(#{gid})"

    def clip(self, inner):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def mask(self, inner):
        mid = self.uid("m")
        self.defs.append(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" '
                         f'width="{W}" height="{H}">{inner}</mask>')
        return f"url(#{mid})"

    def define(self, inner):
        """Put a reusable element in defs; returns its id."""
        did = self.uid("d")
        self.defs.append(inner.replace("@ID@", did, 1))
        return did

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n<defs>\n'
                + "\n".join(self.defs) + "\n</defs>\n" + "\n".join(self.body) + "\n</svg>\n")


# ---------------------------------------------------------------- curves

def catmull(points, step=6.0):
    """Dense points along a Catmull-Rom spline through the given points."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        seg = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        k = max(2, int(seg / step))
        for j in range(k):
            t = j / k
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t
                       + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t
                       + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out


def poly_d(points, close=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return d + (" Z" if close else "")


class Ridge:
    """A smooth skyline from left to right; knows its height at any x."""

    def __init__(self, ctrl):
        self.pts = catmull(ctrl)

    def y_at(self, x):
        pts = self.pts
        if x <= pts[0][0]:
            return pts[0][1]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if x0 <= x <= x1:
                if x1 == x0:
                    return y0
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return pts[-1][1]

    def area_d(self, bottom=H + 10):
        pts = self.pts + [(self.pts[-1][0], bottom), (self.pts[0][0], bottom)]
        return poly_d(pts)

    def top(self):
        return min(y for _, y in self.pts)


def rolling(rng, base, amp, count, x0=-120, x1=W + 120, jitter=0.25, phase=None):
    """Control points for gently rolling hills around height `base`."""
    pts = []
    up = rng.random() < 0.5 if phase is None else phase
    for i in range(count + 1):
        x = x0 + (x1 - x0) * i / count
        if 0 < i < count:
            x += (x1 - x0) / count * rng.uniform(-jitter, jitter)
        a = amp * rng.uniform(0.55, 1.0)
        pts.append((x, base - a if up else base + a * 0.35))
        up = not up
    return pts

