"""Reusable scene parts: sky, sun, clouds, hills, trees, flowers, water and friends."""

import math

from svgkit import W, H, f, lighten, darken, poly_d, Ridge


# ---------------------------------------------------------------- sky and light

def sky(s, stops):
    s.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{s.lin(stops)}"/>')


def glow(s, cx, cy, r, colour, strength=0.7):
    g = s.rad([(0, colour, strength), (0.35, colour, strength * 0.45), (1, colour, 0)])
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}"/>')


def sun(s, cx, cy, r, face=True, rays=True, halo="#fff6c8"):
    glow(s, cx, cy, r * 3.4, halo, 0.75)
    if rays:
        parts = []
        for i in range(12):
            a = 2 * math.pi * i / 12 + 0.13
            r0 = r * 1.28
            r1 = r * (1.72 if i % 2 == 0 else 1.55)
            parts.append(f'<line x1="{f(cx + r0 * math.cos(a))}" y1="{f(cy + r0 * math.sin(a))}" '
                         f'x2="{f(cx + r1 * math.cos(a))}" y2="{f(cy + r1 * math.sin(a))}"/>')
        s.add(f'<g stroke="#ffd84d" stroke-width="{f(r * 0.13)}" stroke-linecap="round">'
              + "".join(parts) + "</g>")
    disc = s.rad([(0, "#fffbe0"), (0.55, "#ffe066"), (1, "#ffc93c")], cx=0.42, cy=0.38, r=0.62)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{disc}"/>')
    if face:
        sun_face(s, cx, cy, r)


def sun_face(s, cx, cy, r, ink="#b8741a", cheek="#ff9a7a"):
    e = r * 0.3
    ey = cy - r * 0.08
    w = r * 0.11
    s.add(f'<g fill="none" stroke="{ink}" stroke-width="{f(r * 0.07)}" stroke-linecap="round">'
          f'<path d="M{f(cx - e - w)},{f(ey)} Q{f(cx - e)},{f(ey - w * 1.6)} {f(cx - e + w)},{f(ey)}"/>'
          f'<path d="M{f(cx + e - w)},{f(ey)} Q{f(cx + e)},{f(ey - w * 1.6)} {f(cx + e + w)},{f(ey)}"/>'
          f'<path d="M{f(cx - r * 0.3)},{f(cy + r * 0.22)} Q{f(cx)},{f(cy + r * 0.55)} '
          f'{f(cx + r * 0.3)},{f(cy + r * 0.22)}"/></g>')
    s.add(f'<g fill="{cheek}" opacity="0.45">'
          f'<circle cx="{f(cx - r * 0.55)}" cy="{f(cy + r * 0.2)}" r="{f(r * 0.14)}"/>'
          f'<circle cx="{f(cx + r * 0.55)}" cy="{f(cy + r * 0.2)}" r="{f(r * 0.14)}"/></g>')


def cloud(s, cx, cy, w, rng, top="#ffffff", shade="#dce9f7", opacity=1.0, flat=0.30):
    """A puffy cloud with a flat bottom and a soft shaded underside."""
    h = w * flat
    n = rng.choice([3, 4, 4, 5])
    puffs = []
    for i in range(n):
        t = (i + 0.5) / n
        x = -w / 2 + w * t + rng.uniform(-0.04, 0.04) * w
        bump = math.sin(math.pi * t)
        r = h * (0.5 + 0.75 * bump) * rng.uniform(0.85, 1.1)
        puffs.append((x, h * 0.5 - r, r))
    shape = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}"/>' for x, y, r in puffs)
    x0, x1 = puffs[0][0], puffs[-1][0]
    shape += f'<rect x="{f(x0)}" y="{f(-h * 0.15)}" width="{f(x1 - x0)}" height="{f(h * 0.65)}"/>'
    sid = s.define(f'<g id="@ID@">{shape}</g>')
    op = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
    s.add(f'<g transform="translate({f(cx)},{f(cy)})"{op}>'
          f'<use xlink:href="#{sid}" fill="{shade}" transform="translate(0,{f(h * 0.12)})"/>'
          f'<use xlink:href="#{sid}" fill="{top}"/></g>')


def birds(s, pts, colour="#4a5a78", size=14):
    parts = []
    for x, y, k in pts:
        a = size * k
        parts.append(f'<path d="M{f(x - a)},{f(y - a * 0.2)} Q{f(x - a * 0.5)},{f(y - a * 0.7)} '
                     f'{f(x)},{f(y)} Q{f(x + a * 0.5)},{f(y - a * 0.7)} {f(x + a)},{f(y - a * 0.2)}"/>')
    s.add(f'<g fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round" '
          f'stroke-linejoin="round">' + "".join(parts) + "</g>")


# ---------------------------------------------------------------- land

def hill(s, ctrl, top, bottom, bottom_y=H + 10, crest=None):
    """A hill layer with a vertical gradient; returns its Ridge."""
    r = Ridge(ctrl)
    y0 = r.top()
    g = s.lin([(0, top), (1, bottom)], 0, y0, 0, min(bottom_y, y0 + 520), user=True)
    s.add(f'<path d="{r.area_d(bottom_y)}" fill="{g}"/>')
    if crest:
        # a thin lighter rim along the top catches the light
        s.add(f'<path d="{poly_d(r.pts, close=False)}" fill="none" stroke="{crest}" '
              f'stroke-width="5" stroke-linecap="round" opacity="0.55"/>')
    return r


def shadow(s, cx, cy, rx, ry, opacity=0.16, colour="#1e3a1e"):
    s.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{colour}" '
          f'opacity="{opacity:.2f}"/>')


def round_tree(s, x, y, k, rng, leaf="#4caf50", fruit=None, trunk="#8d5a3b", blossom=None):
    """A friendly lollipop tree standing at (x, y), k = scale (1 ~ 150 px tall)."""
    shadow(s, x, y + 2 * k, 46 * k, 9 * k)
    tw = 14 * k
    th = 70 * k
    tg = s.lin([(0, lighten(trunk, 0.15)), (1, darken(trunk, 0.2))], 0, 0, 1, 0)
    s.add(f'<path d="M{f(x - tw / 2)},{f(y)} L{f(x - tw * 0.35)},{f(y - th)} L{f(x + tw * 0.35)},'
          f'{f(y - th)} L{f(x + tw / 2)},{f(y)} Z" fill="{tg}"/>')
    cy = y - th - 30 * k
    dark = darken(leaf, 0.18)
    light = lighten(leaf, 0.22)
    blobs = [(-30, 8, 34), (28, 6, 36), (0, -22, 42), (-12, 14, 30), (14, 18, 30)]
    s.add(f'<g fill="{dark}">' + "".join(
        f'<circle cx="{f(x + bx * k)}" cy="{f(cy + by * k)}" r="{f(br * k)}"/>' for bx, by, br in blobs)
        + "</g>")
    s.add(f'<g fill="{leaf}">' + "".join(
        f'<circle cx="{f(x + (bx - 4) * k)}" cy="{f(cy + (by - 5) * k)}" r="{f(br * 0.9 * k)}"/>'
        for bx, by, br in blobs) + "</g>")
    s.add(f'<circle cx="{f(x - 12 * k)}" cy="{f(cy - 30 * k)}" r="{f(18 * k)}" fill="{light}" '
          f'opacity="0.7"/>')
    if blossom:
        dots = []
        for _ in range(10):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, 44) * k
            dots.append(f'<circle cx="{f(x + d * math.cos(a))}" cy="{f(cy - 4 * k + d * math.sin(a) * 0.85)}" '
                        f'r="{f(4.5 * k)}"/>')
        s.add(f'<g fill="{blossom}">' + "".join(dots) + "</g>")
    if fruit:
        spots = [(-32, 4), (-10, -30), (20, -16), (36, 14), (-20, 26), (8, 22), (30, -36), (-38, -18),
                 (0, -4)]
        rng.shuffle(spots)
        for bx, by in spots[:rng.randint(6, 9)]:
            fx, fy = x + bx * k, cy + by * k
            fr = 7.5 * k
            s.add(f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(fr)}" fill="{fruit}"/>'
                  f'<circle cx="{f(fx - fr * 0.35)}" cy="{f(fy - fr * 0.35)}" r="{f(fr * 0.3)}" '
                  f'fill="#ffffff" opacity="0.6"/>')


def pine(s, x, y, k, colour="#2e7d4f", snow=False, shade=True):
    """A simple fir standing at (x, y); k = scale (1 ~ 170 px tall)."""
    if shade:
        shadow(s, x, y + 2 * k, 32 * k, 7 * k)
    s.add(f'<rect x="{f(x - 6 * k)}" y="{f(y - 24 * k)}" width="{f(12 * k)}" height="{f(26 * k)}" '
          f'fill="#7a4e32"/>')
    dark = darken(colour, 0.22)
    tiers = [(y - 18 * k, 48, 62), (y - 62 * k, 38, 56), (y - 102 * k, 27, 52)]
    for base, hw, hh in tiers:
        hw *= k
        hh *= k
        tip = base - hh
        s.add(f'<path d="M{f(x - hw)},{f(base)} Q{f(x)},{f(base + 8 * k)} {f(x + hw)},{f(base)} '
              f'L{f(x)},{f(tip)} Z" fill="{colour}" stroke="{colour}" stroke-width="{f(4 * k)}" '
              f'stroke-linejoin="round"/>')
        s.add(f'<path d="M{f(x)},{f(tip)} L{f(x + hw)},{f(base)} Q{f(x + hw * 0.5)},{f(base + 5 * k)} '
              f'{f(x)},{f(base + 4 * k)} Z" fill="{dark}" opacity="0.55"/>')
        if snow:
            sy = tip + hh * 0.42
            s.add(f'<path d="M{f(x)},{f(tip - 2 * k)} L{f(x + hw * 0.45)},{f(sy)} Q{f(x + hw * 0.25)},'
                  f'{f(sy + 6 * k)} {f(x + hw * 0.1)},{f(sy - 2 * k)} Q{f(x - hw * 0.1)},{f(sy + 8 * k)} '
                  f'{f(x - hw * 0.25)},{f(sy)} Q{f(x - hw * 0.38)},{f(sy + 6 * k)} {f(x - hw * 0.45)},'
                  f'{f(sy)} Z" fill="#ffffff"/>')
            s.add(f'<path d="M{f(x - hw - 2 * k)},{f(base)} Q{f(x)},{f(base + 10 * k)} {f(x + hw + 2 * k)},'
                  f'{f(base)} Q{f(x)},{f(base + 2 * k)} {f(x - hw - 2 * k)},{f(base)} Z" fill="#ffffff" '
                  f'opacity="0.9"/>')


def palm(s, x, y, k, lean=1, trunk=("#a9743f", "#8a5a2f"), leaf="#2e9d4e", rib="#23803d",
         nut="#6b4424", ground_shadow=True):
    """A palm tree with a curved, tapering trunk standing at (x, y); lean = +1 right, -1 left."""
    if ground_shadow:
        shadow(s, x + 20 * k * lean, y + 3 * k, 60 * k, 9 * k, 0.18, "#8a6a2a")
    tx = x + 70 * k * lean
    ty = y - 240 * k
    cx = x + 5 * k * lean
    cy = y - 130 * k

    def at(t):
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * cx + t ** 2 * tx
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * cy + t ** 2 * ty
        dx = 2 * (1 - t) * (cx - x) + 2 * t * (tx - cx)
        dy = 2 * (1 - t) * (cy - y) + 2 * t * (ty - cy)
        n = math.hypot(dx, dy) or 1
        return px, py, -dy / n, dx / n

    left, right, rings = [], [], []
    steps = 12
    for i in range(steps + 1):
        t = i / steps
        px, py, nx, ny = at(t)
        w = (15 - 7 * t) * k
        left.append((px + nx * w, py + ny * w))
        right.append((px - nx * w, py - ny * w))
        if 0 < i < steps:
            rings.append(f'<path d="M{f(px + nx * w)},{f(py + ny * w)} Q{f(px + 4 * k)},{f(py + 6 * k)} '
                         f'{f(px - nx * w)},{f(py - ny * w)}"/>')
    g = s.lin([(0, lighten(trunk[0], 0.12)), (1, trunk[1])], 0, 0, 1, 0)
    s.add(f'<path d="{poly_d(left + list(reversed(right)))}" fill="{g}"/>')
    s.add(f'<g fill="none" stroke="{darken(trunk[1], 0.15)}" stroke-width="{f(2.5 * k)}" '
          f'stroke-linecap="round" opacity="0.7">' + "".join(rings) + "</g>")
    leaves = [(-172, 0.9), (-150, 1.05), (-120, 1.0), (-95, 0.75), (-68, 1.0), (-38, 1.08), (-10, 0.95),
              (12, 0.85), (-200, 0.8)]
    dark = darken(leaf, 0.15)
    for j, (ang, ln) in enumerate(leaves):
        a = math.radians(ang)
        L = 125 * k * ln
        droop = 55 * k * (1 - abs(math.sin(a)) * 0.5)
        ex, ey = tx + L * math.cos(a), ty + L * math.sin(a) + droop
        mx, my = tx + L * 0.55 * math.cos(a), ty + L * 0.55 * math.sin(a) - 18 * k
        nx, ny = -(ey - ty), (ex - tx)
        nl = math.hypot(nx, ny) or 1
        nx, ny = nx / nl * 26 * k, ny / nl * 26 * k
        col = leaf if j % 2 == 0 else dark
        s.add(f'<path d="M{f(tx)},{f(ty)} Q{f(mx + nx)},{f(my + ny)} {f(ex)},{f(ey)} '
              f'Q{f(mx - nx * 0.9)},{f(my - ny * 0.9)} {f(tx)},{f(ty)} Z" fill="{col}"/>')
        s.add(f'<path d="M{f(tx)},{f(ty)} Q{f(mx)},{f(my)} {f(ex)},{f(ey)}" fill="none" '
              f'stroke="{rib}" stroke-width="{f(2.5 * k)}" stroke-linecap="round"/>')
    for dx, dy in ((-9, 9), (8, 11), (0, 17)):
        s.add(f'<circle cx="{f(tx + dx * k)}" cy="{f(ty + dy * k)}" r="{f(9 * k)}" fill="{nut}"/>')


def flower(s, x, y, r, petal, centre="#ffd23f", stem=None):
    if stem:
        s.add(f'<line x1="{f(x)}" y1="{f(y)}" x2="{f(x)}" y2="{f(y + r * 3)}" stroke="{stem}" '
              f'stroke-width="{f(max(1.5, r * 0.35))}" stroke-linecap="round"/>')
    pet = "".join(f'<circle cx="{f(x + r * math.cos(2 * math.pi * i / 5))}" '
                  f'cy="{f(y + r * math.sin(2 * math.pi * i / 5))}" r="{f(r * 0.72)}"/>' for i in range(5))
    s.add(f'<g fill="{petal}">{pet}</g><circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.55)}" fill="{centre}"/>')


def tulip(s, x, y, k, colour, stem="#3f9a3f"):
    """A single tulip whose cup sits at (x, y); k = scale (1 ~ 60 px)."""
    s.add(f'<path d="M{f(x)},{f(y + 6 * k)} L{f(x)},{f(y + 46 * k)}" stroke="{stem}" '
          f'stroke-width="{f(4 * k)}" stroke-linecap="round"/>')
    s.add(f'<path d="M{f(x)},{f(y + 46 * k)} Q{f(x - 18 * k)},{f(y + 30 * k)} {f(x - 14 * k)},{f(y + 14 * k)} '
          f'Q{f(x - 4 * k)},{f(y + 30 * k)} {f(x)},{f(y + 46 * k)} Z" fill="{stem}"/>')
    dark = darken(colour, 0.15)
    s.add(f'<path d="M{f(x - 13 * k)},{f(y - 14 * k)} L{f(x - 6 * k)},{f(y - 6 * k)} L{f(x)},{f(y - 16 * k)} '
          f'L{f(x + 6 * k)},{f(y - 6 * k)} L{f(x + 13 * k)},{f(y - 14 * k)} '
          f'Q{f(x + 15 * k)},{f(y + 8 * k)} {f(x)},{f(y + 9 * k)} Q{f(x - 15 * k)},{f(y + 8 * k)} '
          f'{f(x - 13 * k)},{f(y - 14 * k)} Z" fill="{colour}"/>')
    s.add(f'<path d="M{f(x)},{f(y - 16 * k)} L{f(x + 6 * k)},{f(y - 6 * k)} L{f(x + 13 * k)},{f(y - 14 * k)} '
          f'Q{f(x + 15 * k)},{f(y + 8 * k)} {f(x)},{f(y + 9 * k)} Z" fill="{dark}" opacity="0.5"/>')


def butterfly(s, x, y, k, colour, tilt=0):
    dark = darken(colour, 0.2)
    s.add(f'<g transform="translate({f(x)},{f(y)}) rotate({f(tilt)}) scale({k:.2f})">'
          f'<ellipse cx="-11" cy="-8" rx="12" ry="9" transform="rotate(-30 -11 -8)" fill="{colour}"/>'
          f'<ellipse cx="11" cy="-8" rx="12" ry="9" transform="rotate(30 11 -8)" fill="{colour}"/>'
          f'<ellipse cx="-8" cy="7" rx="8" ry="6" transform="rotate(30 -8 7)" fill="{dark}"/>'
          f'<ellipse cx="8" cy="7" rx="8" ry="6" transform="rotate(-30 8 7)" fill="{dark}"/>'
          f'<circle cx="-12" cy="-9" r="3.5" fill="#ffffff" opacity="0.7"/>'
          f'<circle cx="12" cy="-9" r="3.5" fill="#ffffff" opacity="0.7"/>'
          f'<rect x="-2" y="-12" width="4" height="24" rx="2" fill="#4a3b52"/>'
          f'<path d="M-1,-12 Q-5,-20 -8,-22 M1,-12 Q5,-20 8,-22" stroke="#4a3b52" stroke-width="1.5" '
          f'fill="none" stroke-linecap="round"/></g>')


def house(s, x, y, k, wall="#f4d8b0", roof="#d9534f", door="#8d5a3b", windows_lit=False,
          chimney_smoke=False):
    """A little cottage whose bottom centre is (x, y); k = scale (1 ~ 130 px wide)."""
    w, h = 120 * k, 80 * k
    shadow(s, x, y + 2 * k, w * 0.65, 9 * k)
    s.add(f'<rect x="{f(x + 22 * k)}" y="{f(y - h - 62 * k)}" width="{f(16 * k)}" height="{f(40 * k)}" '
          f'fill="{darken(roof, 0.25)}"/>')
    if chimney_smoke:
        for i, (dx, dy, r) in enumerate(((34, -150, 9), (42, -172, 12), (36, -198, 15), (48, -226, 18))):
            s.add(f'<circle cx="{f(x + dx * k)}" cy="{f(y + dy * k)}" r="{f(r * k)}" fill="#ffffff" '
                  f'opacity="{0.75 - i * 0.15:.2f}"/>')
    s.add(f'<rect x="{f(x - w / 2)}" y="{f(y - h)}" width="{f(w)}" height="{f(h)}" fill="{wall}"/>')
    s.add(f'<rect x="{f(x + w * 0.2)}" y="{f(y - h)}" width="{f(w * 0.3)}" height="{f(h)}" '
          f'fill="{darken(wall, 0.08)}"/>')
    s.add(f'<path d="M{f(x - w / 2 - 12 * k)},{f(y - h + 4 * k)} L{f(x)},{f(y - h - 62 * k)} '
          f'L{f(x + w / 2 + 12 * k)},{f(y - h + 4 * k)} Z" fill="{roof}" stroke="{roof}" '
          f'stroke-width="{f(6 * k)}" stroke-linejoin="round"/>')
    s.add(f'<path d="M{f(x)},{f(y - h - 62 * k)} L{f(x + w / 2 + 12 * k)},{f(y - h + 4 * k)} '
          f'L{f(x)},{f(y - h + 4 * k)} Z" fill="{darken(roof, 0.12)}"/>')
    s.add(f'<rect x="{f(x - 13 * k)}" y="{f(y - 48 * k)}" width="{f(26 * k)}" height="{f(48 * k)}" '
          f'rx="{f(12 * k)}" fill="{door}"/>'
          f'<circle cx="{f(x + 7 * k)}" cy="{f(y - 22 * k)}" r="{f(2.5 * k)}" fill="#ffd23f"/>')
    win = "#ffe27a" if windows_lit else "#bfe3f7"
    for wx in (-40, 40):
        if windows_lit:
            glow(s, x + wx * k, y - 46 * k, 34 * k, "#ffe9a0", 0.5)
        s.add(f'<rect x="{f(x + (wx - 12) * k)}" y="{f(y - 58 * k)}" width="{f(24 * k)}" '
              f'height="{f(24 * k)}" rx="{f(3 * k)}" fill="{win}" stroke="#ffffff" '
              f'stroke-width="{f(3 * k)}"/>'
              f'<path d="M{f(x + wx * k)},{f(y - 58 * k)} V{f(y - 34 * k)} M{f(x + (wx - 12) * k)},'
              f'{f(y - 46 * k)} H{f(x + (wx + 12) * k)}" stroke="#ffffff" stroke-width="{f(2.5 * k)}"/>')


def sailboat(s, x, y, k, hull="#e0533d", sail="#ffffff", sail2="#ffd23f"):
    """A small sailing boat floating with its waterline at (x, y)."""
    s.add(f'<path d="M{f(x - 50 * k)},{f(y - 16 * k)} L{f(x + 50 * k)},{f(y - 16 * k)} '
          f'Q{f(x + 40 * k)},{f(y + 4 * k)} {f(x + 28 * k)},{f(y + 4 * k)} L{f(x - 30 * k)},{f(y + 4 * k)} '
          f'Q{f(x - 42 * k)},{f(y + 2 * k)} {f(x - 50 * k)},{f(y - 16 * k)} Z" fill="{hull}"/>')
    s.add(f'<rect x="{f(x - 2 * k)}" y="{f(y - 120 * k)}" width="{f(4 * k)}" height="{f(106 * k)}" '
          f'fill="#6b4a33"/>')
    s.add(f'<path d="M{f(x + 4 * k)},{f(y - 116 * k)} Q{f(x + 40 * k)},{f(y - 60 * k)} {f(x + 44 * k)},'
          f'{f(y - 24 * k)} L{f(x + 4 * k)},{f(y - 24 * k)} Z" fill="{sail}"/>')
    s.add(f'<path d="M{f(x - 4 * k)},{f(y - 100 * k)} L{f(x - 4 * k)},{f(y - 24 * k)} '
          f'L{f(x - 38 * k)},{f(y - 24 * k)} Q{f(x - 24 * k)},{f(y - 60 * k)} {f(x - 4 * k)},'
          f'{f(y - 100 * k)} Z" fill="{sail2}"/>')
    s.add(f'<path d="M{f(x + 2 * k)},{f(y - 120 * k)} L{f(x + 20 * k)},{f(y - 126 * k)} L{f(x + 2 * k)},'
          f'{f(y - 132 * k)} Z" fill="{hull}"/>')


def ripples(s, rng, x0, x1, y0, y1, n, colour="#ffffff", opacity=0.55, wmin=20, wmax=70,
            avoid=None):
    parts = []
    for _ in range(n):
        y = rng.uniform(y0, y1)
        t = (y - y0) / max(1, (y1 - y0))
        w = (wmin + (wmax - wmin) * t) * rng.uniform(0.6, 1.2)
        x = rng.uniform(x0, x1)
        if avoid and avoid(x, y):
            continue
        parts.append(f'<line x1="{f(x - w / 2)}" y1="{f(y)}" x2="{f(x + w / 2)}" y2="{f(y)}" '
                     f'stroke-width="{f(2 + 3 * t)}"/>')
    s.add(f'<g stroke="{colour}" stroke-linecap="round" opacity="{opacity:.2f}">' + "".join(parts)
          + "</g>")


def mountain(s, rng, px, py, base, half, colour, shade, snow="#ffffff", snow_frac=0.3):
    """A mountain with its peak at (px, py) and feet at base +- half."""
    lx, rx = px - half, px + half * rng.uniform(0.9, 1.15)
    left = [(lx, base)]
    steps = 5
    for i in range(1, steps):
        t = i / steps
        left.append((lx + (px - lx) * t + rng.uniform(-8, 8), base + (py - base) * t + rng.uniform(-14, 14)))
    right = []
    for i in range(1, steps):
        t = i / steps
        right.append((px + (rx - px) * t + rng.uniform(-8, 8), py + (base - py) * t + rng.uniform(-14, 14)))
    pts = left + [(px, py)] + right + [(rx, base)]
    s.add(f'<path d="{poly_d(pts)}" fill="{colour}" stroke="{colour}" stroke-width="6" '
          f'stroke-linejoin="round"/>')
    # shaded right flank
    midx = px + (rx - px) * 0.25
    s.add(f'<path d="{poly_d([(px, py)] + right + [(rx, base), (midx, base)])}" fill="{shade}"/>')
    if snow_frac > 0:
        sy = py + (base - py) * snow_frac
        n = 6
        edge = []
        for i in range(n + 1):
            x = lx - 10 + (rx - lx + 20) * i / n
            edge.append((x, sy + (16 if i % 2 else -4) + rng.uniform(-4, 4)))
        region = [(lx - 10, py - 40), (rx + 10, py - 40), (rx + 10, edge[-1][1])] + list(reversed(edge))
        cp = s.clip(f'<path d="{poly_d(region)}"/>')
        s.add(f'<g clip-path="{cp}"><path d="{poly_d(pts)}" fill="{snow}" stroke="{snow}" '
              f'stroke-width="6" stroke-linejoin="round"/>'
              f'<path d="{poly_d([(px, py)] + right + [(rx, base), (midx, base)])}" fill="#d6e4f2"/></g>')
    return pts


def duck(s, x, y, k, body="#ffffff", wing=None, beak="#ff9a1f", flip=False):
    """A floating duck whose waterline centre is (x, y); faces right unless flip."""
    wing = wing or darken(body, 0.1)
    sx = -k if flip else k
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({sx:.3f},{k:.3f})">'
          f'<ellipse cx="0" cy="6" rx="54" ry="8" fill="#ffffff" opacity="0.35"/>'
          f'<path d="M-48,-30 Q-40,-22 -30,-22 Q0,-28 20,-24 Q46,-22 46,-4 Q44,8 20,8 L-26,8 '
          f'Q-50,6 -48,-30 Z" fill="{body}"/>'
          f'<path d="M-20,-14 Q4,-26 22,-10 Q6,2 -20,-4 Z" fill="{wing}"/>'
          f'<ellipse cx="28" cy="-30" rx="12" ry="14" fill="{body}"/>'
          f'<circle cx="30" cy="-46" r="17" fill="{body}"/>'
          f'<path d="M44,-48 Q62,-46 62,-40 Q60,-35 44,-38 Z" fill="{beak}"/>'
          f'<circle cx="36" cy="-50" r="3.2" fill="#2b2b2b"/>'
          f'<circle cx="37" cy="-51" r="1.1" fill="#ffffff"/>'
          f'<circle cx="35" cy="-40" r="4" fill="#ff9a9a" opacity="0.35"/></g>')


def windmill(s, x, y, k, angle, body="#8a5a44", sail="#fbf4e4", cap="#4a4f5a"):
    """A Dutch windmill standing at (x, y); k = scale (1 ~ 260 px tall)."""
    shadow(s, x, y + 3 * k, 70 * k, 10 * k)
    bw, tw, h = 56 * k, 30 * k, 170 * k
    g = s.lin([(0, lighten(body, 0.12)), (0.55, body), (1, darken(body, 0.22))], 0, 0, 1, 0)
    s.add(f'<path d="M{f(x - bw)},{f(y)} L{f(x - tw)},{f(y - h)} L{f(x + tw)},{f(y - h)} '
          f'L{f(x + bw)},{f(y)} Z" fill="{g}"/>')
    # gallery
    s.add(f'<rect x="{f(x - 62 * k)}" y="{f(y - 62 * k)}" width="{f(124 * k)}" height="{f(7 * k)}" '
          f'rx="{f(3 * k)}" fill="#5c3b2c"/>')
    s.add(f'<rect x="{f(x - 14 * k)}" y="{f(y - 44 * k)}" width="{f(28 * k)}" height="{f(44 * k)}" '
          f'rx="{f(13 * k)}" fill="#3f6f52"/>')
    s.add(f'<rect x="{f(x - 10 * k)}" y="{f(y - 118 * k)}" width="{f(20 * k)}" height="{f(24 * k)}" '
          f'rx="{f(9 * k)}" fill="#fbf4e4"/>')
    s.add(f'<path d="M{f(x - tw - 8 * k)},{f(y - h + 2 * k)} Q{f(x)},{f(y - h - 52 * k)} '
          f'{f(x + tw + 8 * k)},{f(y - h + 2 * k)} Z" fill="{cap}"/>')
    hx, hy = x, y - h - 12 * k
    L = 150 * k
    sw = 30 * k
    arms = []
    for i in range(4):
        a = angle + 90 * i
        lat = "".join(f'<line x1="{f(L * t)}" y1="0" x2="{f(L * t)}" y2="{f(sw)}"/>'
                      for t in (0.34, 0.48, 0.62, 0.76, 0.9))
        arms.append(f'<g transform="rotate({f(a)})">'
                    f'<rect x="{f(L * 0.2)}" y="0" width="{f(L * 0.8)}" height="{f(sw)}" fill="{sail}" '
                    f'opacity="0.92"/>'
                    f'<g stroke="#7a5a46" stroke-width="{f(2 * k)}">{lat}'
                    f'<line x1="{f(L * 0.2)}" y1="{f(sw / 2)}" x2="{f(L)}" y2="{f(sw / 2)}"/></g>'
                    f'<rect x="{f(L * 0.2)}" y="0" width="{f(L * 0.8)}" height="{f(sw)}" fill="none" '
                    f'stroke="#7a5a46" stroke-width="{f(3 * k)}"/>'
                    f'<rect x="0" y="{f(-3 * k)}" width="{f(L)}" height="{f(6 * k)}" fill="#6b4a33"/></g>')
    s.add(f'<g transform="translate({f(hx)},{f(hy)})">' + "".join(arms)
          + f'<circle r="{f(9 * k)}" fill="#3a3a3a"/></g>')


def mushroom(s, x, y, k):
    shadow(s, x, y + 2 * k, 26 * k, 5 * k, 0.18)
    s.add(f'<path d="M{f(x - 9 * k)},{f(y)} Q{f(x - 10 * k)},{f(y - 20 * k)} {f(x - 7 * k)},{f(y - 30 * k)} '
          f'L{f(x + 7 * k)},{f(y - 30 * k)} Q{f(x + 10 * k)},{f(y - 20 * k)} {f(x + 9 * k)},{f(y)} Z" '
          f'fill="#fff4e0"/>')
    s.add(f'<path d="M{f(x - 30 * k)},{f(y - 26 * k)} Q{f(x - 28 * k)},{f(y - 62 * k)} {f(x)},{f(y - 62 * k)} '
          f'Q{f(x + 28 * k)},{f(y - 62 * k)} {f(x + 30 * k)},{f(y - 26 * k)} Z" fill="#e84a3c"/>')
    for dx, dy, r in ((-14, -40, 5), (6, -50, 4.5), (16, -34, 4), (-2, -32, 3.5)):
        s.add(f'<circle cx="{f(x + dx * k)}" cy="{f(y + dy * k)}" r="{f(r * k)}" fill="#ffffff"/>')


def sandcastle(s, x, y, k, sand="#f2c66d"):
    dark = darken(sand, 0.12)
    light = lighten(sand, 0.2)
    shadow(s, x, y + 2 * k, 110 * k, 10 * k, 0.15, "#8a6a2a")

    def tower(cx, w, h):
        top = y - h
        merlons = "".join(f'<rect x="{f(cx - w / 2 + i * w / 3 - 1)}" y="{f(top - 12 * k)}" '
                          f'width="{f(w / 5 + 2)}" height="{f(14 * k)}"/>' for i in range(0, 3))
        s.add(f'<g fill="{sand}"><rect x="{f(cx - w / 2)}" y="{f(top)}" width="{f(w)}" height="{f(h)}"/>'
              f'{merlons}</g>')
        s.add(f'<rect x="{f(cx + w * 0.15)}" y="{f(top)}" width="{f(w * 0.35)}" height="{f(h)}" '
              f'fill="{dark}" opacity="0.6"/>')
        return top

    tower(x, 150 * k, 60 * k)
    tower(x - 62 * k, 46 * k, 110 * k)
    t = tower(x + 62 * k, 46 * k, 110 * k)
    m = tower(x, 56 * k, 150 * k)
    s.add(f'<rect x="{f(x - 14 * k)}" y="{f(y - 36 * k)}" width="{f(28 * k)}" height="{f(36 * k)}" '
          f'rx="{f(14 * k)}" fill="{darken(sand, 0.3)}"/>')
    for wx, wy in ((x - 62 * k, t + 30 * k), (x + 62 * k, t + 30 * k), (x, m + 34 * k)):
        s.add(f'<rect x="{f(wx - 6 * k)}" y="{f(wy)}" width="{f(12 * k)}" height="{f(18 * k)}" '
              f'rx="{f(6 * k)}" fill="{darken(sand, 0.3)}"/>')
    s.add(f'<line x1="{f(x)}" y1="{f(m - 12 * k)}" x2="{f(x)}" y2="{f(m - 60 * k)}" stroke="#6b4a33" '
          f'stroke-width="{f(3 * k)}"/>'
          f'<path d="M{f(x)},{f(m - 60 * k)} L{f(x + 34 * k)},{f(m - 50 * k)} L{f(x)},{f(m - 40 * k)} Z" '
          f'fill="#e84a3c"/>')
    s.add(f'<path d="M{f(x - 75 * k)},{f(y - 58 * k)} H{f(x + 75 * k)}" stroke="{light}" '
          f'stroke-width="{f(3 * k)}" opacity="0.7"/>')


def umbrella(s, x, y, k, colours=("#e84a3c", "#ffffff")):
    """A beach umbrella whose pole stands at (x, y)."""
    top = y - 230 * k
    shadow(s, x - 20 * k, y + 4 * k, 130 * k, 14 * k, 0.16, "#8a6a2a")
    s.add(f'<line x1="{f(x)}" y1="{f(y)}" x2="{f(x + 8 * k)}" y2="{f(top)}" stroke="#f3f0e8" '
          f'stroke-width="{f(7 * k)}" stroke-linecap="round"/>')
    R = 150 * k
    cx, cy = x + 8 * k, top + 20 * k
    n = 6
    for i in range(n):
        a0 = math.pi + math.pi * i / n
        a1 = math.pi + math.pi * (i + 1) / n
        x0, y0 = cx + R * math.cos(a0), cy + R * 0.55 * math.sin(a0)
        x1, y1 = cx + R * math.cos(a1), cy + R * 0.55 * math.sin(a1)
        s.add(f'<path d="M{f(cx)},{f(cy - 50 * k)} L{f(x0)},{f(y0 + 14 * k)} Q{f((x0 + x1) / 2)},'
              f'{f((y0 + y1) / 2 + 2 * k)} {f(x1)},{f(y1 + 14 * k)} Z" fill="{colours[i % 2]}" '
              f'stroke="{colours[i % 2]}" stroke-width="1" stroke-linejoin="round"/>')
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy - 52 * k)}" r="{f(6 * k)}" fill="{colours[0]}"/>')


def towel(s, x, y, k, colours=("#3fa7e0", "#ffffff")):
    w, h = 190 * k, 60 * k
    stripes = "".join(f'<path d="M{f(x - w / 2 + i * w / 6 + 14 * k)},{f(y - h / 2)} l{f(w / 6)},0 '
                      f'l{f(-28 * k)},{f(h)} l{f(-w / 6)},0 Z" fill="{colours[i % 2]}"/>' for i in range(6))
    cp_id = f"M{f(x - w / 2 + 14 * k)},{f(y - h / 2)} H{f(x + w / 2 + 14 * k)} L{f(x + w / 2 - 14 * k)},{f(y + h / 2)} H{f(x - w / 2 - 14 * k)} Z"
    s.add(f'<path d="{cp_id}" fill="{colours[1]}"/>' + stripes)


def beach_ball(s, x, y, r):
    shadow(s, x + r * 0.2, y + r * 0.95, r * 0.9, r * 0.22, 0.15, "#8a6a2a")
    cols = ["#e84a3c", "#ffffff", "#ffd23f", "#ffffff", "#3fa7e0", "#ffffff"]
    for i, c in enumerate(cols):
        a0 = -math.pi / 2 + 2 * math.pi * i / 6
        a1 = a0 + 2 * math.pi / 6
        s.add(f'<path d="M{f(x)},{f(y)} L{f(x + r * math.cos(a0))},{f(y + r * math.sin(a0))} '
              f'A{f(r)},{f(r)} 0 0 1 {f(x + r * math.cos(a1))},{f(y + r * math.sin(a1))} Z" fill="{c}"/>')
    s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.16)}" fill="#ffffff"/>')
    g = s.rad([(0, "#ffffff", 0.0), (0.7, "#000000", 0.0), (1, "#000000", 0.18)], cx=0.4, cy=0.35, r=0.7)
    s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{g}"/>')


def bucket(s, x, y, k, colour="#3fa7e0"):
    s.add(f'<path d="M{f(x - 26 * k)},{f(y - 52 * k)} L{f(x + 26 * k)},{f(y - 52 * k)} L{f(x + 20 * k)},{f(y)} '
          f'L{f(x - 20 * k)},{f(y)} Z" fill="{colour}"/>'
          f'<ellipse cx="{f(x)}" cy="{f(y - 52 * k)}" rx="{f(26 * k)}" ry="{f(7 * k)}" fill="{darken(colour, 0.25)}"/>'
          f'<path d="M{f(x - 24 * k)},{f(y - 50 * k)} Q{f(x)},{f(y - 96 * k)} {f(x + 24 * k)},{f(y - 50 * k)}" '
          f'fill="none" stroke="{darken(colour, 0.2)}" stroke-width="{f(3 * k)}"/>'
          f'<path d="M{f(x + 30 * k)},{f(y - 4 * k)} L{f(x + 60 * k)},{f(y - 70 * k)}" stroke="#ffd23f" '
          f'stroke-width="{f(5 * k)}" stroke-linecap="round"/>'
          f'<path d="M{f(x + 22 * k)},{f(y + 2 * k)} Q{f(x + 24 * k)},{f(y - 22 * k)} {f(x + 36 * k)},{f(y - 16 * k)} '
          f'Q{f(x + 40 * k)},{f(y + 4 * k)} {f(x + 22 * k)},{f(y + 2 * k)} Z" fill="#ffd23f"/>')


def starfish(s, x, y, r, colour="#ff8a5c", rot=0):
    pts = []
    for i in range(10):
        a = math.radians(rot) - math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a) * 0.8))
    s.add(f'<path d="{poly_d(pts)}" fill="{colour}" stroke="{colour}" stroke-width="{f(r * 0.25)}" '
          f'stroke-linejoin="round"/>')
    s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.12)}" fill="{lighten(colour, 0.4)}"/>')


def shell(s, x, y, r, colour="#ffd6e0"):
    s.add(f'<path d="M{f(x)},{f(y + r * 0.5)} L{f(x - r)},{f(y - r * 0.2)} Q{f(x - r * 0.6)},{f(y - r * 1.1)} '
          f'{f(x)},{f(y - r)} Q{f(x + r * 0.6)},{f(y - r * 1.1)} {f(x + r)},{f(y - r * 0.2)} Z" fill="{colour}"/>')
    lines = "".join(f'<line x1="{f(x)}" y1="{f(y + r * 0.45)}" x2="{f(x + r * 0.8 * math.cos(a))}" '
                    f'y2="{f(y - r * 0.2 + r * 0.75 * math.sin(a))}"/>'
                    for a in (-2.5, -2.0, -1.57, -1.1, -0.6))
    s.add(f'<g stroke="{darken(colour, 0.18)}" stroke-width="{f(r * 0.1)}" stroke-linecap="round">{lines}</g>')


def snowman(s, x, y, k):
    shadow(s, x, y + 2 * k, 70 * k, 12 * k, 0.14, "#4a6a9a")
    g = s.rad([(0, "#ffffff"), (0.75, "#f3f7fc"), (1, "#d4e2f2")], cx=0.4, cy=0.35, r=0.65)
    for cy, r in ((y - 52 * k, 58 * k), (y - 140 * k, 44 * k), (y - 206 * k, 34 * k)):
        s.add(f'<circle cx="{f(x)}" cy="{f(cy)}" r="{f(r)}" fill="{g}"/>')
    hy = y - 206 * k
    s.add(f'<path d="M{f(x - 36 * k)},{f(y - 176 * k)} Q{f(x)},{f(y - 160 * k)} {f(x + 36 * k)},'
          f'{f(y - 176 * k)} L{f(x + 36 * k)},{f(y - 164 * k)} Q{f(x)},{f(y - 148 * k)} {f(x - 36 * k)},'
          f'{f(y - 164 * k)} Z" fill="#e84a3c"/>'
          f'<path d="M{f(x + 16 * k)},{f(y - 166 * k)} L{f(x + 28 * k)},{f(y - 118 * k)} L{f(x + 42 * k)},'
          f'{f(y - 122 * k)} L{f(x + 30 * k)},{f(y - 168 * k)} Z" fill="#e84a3c"/>')
    # hat
    s.add(f'<rect x="{f(x - 38 * k)}" y="{f(hy - 30 * k)}" width="{f(76 * k)}" height="{f(8 * k)}" '
          f'rx="{f(4 * k)}" fill="#3a4a6a"/>'
          f'<rect x="{f(x - 24 * k)}" y="{f(hy - 68 * k)}" width="{f(48 * k)}" height="{f(40 * k)}" '
          f'rx="{f(4 * k)}" fill="#3a4a6a"/>'
          f'<rect x="{f(x - 24 * k)}" y="{f(hy - 40 * k)}" width="{f(48 * k)}" height="{f(8 * k)}" '
          f'fill="#5b8fd9"/>')
    s.add(f'<circle cx="{f(x - 12 * k)}" cy="{f(hy - 6 * k)}" r="{f(4 * k)}" fill="#2b2b2b"/>'
          f'<circle cx="{f(x + 12 * k)}" cy="{f(hy - 6 * k)}" r="{f(4 * k)}" fill="#2b2b2b"/>'
          f'<path d="M{f(x)},{f(hy + 2 * k)} L{f(x + 30 * k)},{f(hy + 7 * k)} L{f(x)},{f(hy + 10 * k)} Z" '
          f'fill="#ff8a1f"/>'
          f'<path d="M{f(x - 14 * k)},{f(hy + 16 * k)} Q{f(x)},{f(hy + 26 * k)} {f(x + 14 * k)},{f(hy + 16 * k)}" '
          f'fill="none" stroke="#2b2b2b" stroke-width="{f(3 * k)}" stroke-linecap="round"/>'
          f'<circle cx="{f(x - 20 * k)}" cy="{f(hy + 10 * k)}" r="{f(6 * k)}" fill="#ff9a9a" opacity="0.5"/>'
          f'<circle cx="{f(x + 22 * k)}" cy="{f(hy + 10 * k)}" r="{f(6 * k)}" fill="#ff9a9a" opacity="0.5"/>')
    for by in (y - 150 * k, y - 126 * k, y - 70 * k):
        s.add(f'<circle cx="{f(x)}" cy="{f(by)}" r="{f(5 * k)}" fill="#3a4a6a"/>')
    s.add(f'<g stroke="#7a4e32" stroke-width="{f(5 * k)}" stroke-linecap="round" fill="none">'
          f'<path d="M{f(x - 40 * k)},{f(y - 146 * k)} L{f(x - 92 * k)},{f(y - 186 * k)} '
          f'M{f(x - 76 * k)},{f(y - 174 * k)} L{f(x - 84 * k)},{f(y - 198 * k)}"/>'
          f'<path d="M{f(x + 40 * k)},{f(y - 146 * k)} L{f(x + 94 * k)},{f(y - 170 * k)} '
          f'M{f(x + 78 * k)},{f(y - 163 * k)} L{f(x + 92 * k)},{f(y - 186 * k)}"/></g>')


def crescent(s, cx, cy, r, colour="#fff3b0"):
    glow(s, cx, cy, r * 4.2, "#dfe6ff", 0.45)
    glow(s, cx + r * 0.35, cy + r * 0.1, r * 1.6, "#fff6cf", 0.35)
    m = s.mask(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="#ffffff"/>'
               f'<circle cx="{f(cx - r * 0.55)}" cy="{f(cy - r * 0.25)}" r="{f(r * 0.88)}" fill="#000000"/>')
    g = s.rad([(0, "#fffbe6"), (1, colour)], cx=0.7, cy=0.6, r=0.7)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}" mask="{m}"/>')


def sparkle(s, x, y, r, colour="#fff6c8", opacity=1.0):
    a = r * 0.22
    s.add(f'<path d="M{f(x)},{f(y - r)} Q{f(x + a)},{f(y - a)} {f(x + r)},{f(y)} Q{f(x + a)},{f(y + a)} '
          f'{f(x)},{f(y + r)} Q{f(x - a)},{f(y + a)} {f(x - r)},{f(y)} Q{f(x - a)},{f(y - a)} {f(x)},{f(y - r)} Z" '
          f'fill="{colour}" opacity="{opacity:.2f}"/>')


def leaf(s, x, y, k, colour, rot):
    s.add(f'<path transform="translate({f(x)},{f(y)}) rotate({f(rot)}) scale({k:.2f})" '
          f'd="M-12,0 Q0,-9 12,0 Q0,9 -12,0 Z" fill="{colour}"/>')


def basket(s, x, y, k, fruit="#e63b2e"):
    shadow(s, x, y + 2 * k, 80 * k, 10 * k, 0.18)
    for i, (dx, dy) in enumerate(((-40, -62), (-14, -68), (14, -66), (40, -60), (-26, -80), (4, -86),
                                  (28, -78))):
        s.add(f'<circle cx="{f(x + dx * k)}" cy="{f(y + dy * k)}" r="{f(17 * k)}" fill="{fruit}"/>'
              f'<circle cx="{f(x + (dx - 6) * k)}" cy="{f(y + (dy - 6) * k)}" r="{f(5 * k)}" fill="#ffffff" '
              f'opacity="0.5"/>')
    s.add(f'<path d="M{f(x - 70 * k)},{f(y - 60 * k)} L{f(x + 70 * k)},{f(y - 60 * k)} L{f(x + 56 * k)},{f(y)} '
          f'L{f(x - 56 * k)},{f(y)} Z" fill="#c98a4b"/>')
    weave = "".join(f'<line x1="{f(x - 66 * k + i * 2)}" y1="{f(y - 60 * k + i * 15 * k)}" '
                    f'x2="{f(x + 66 * k - i * 2)}" y2="{f(y - 60 * k + i * 15 * k)}"/>' for i in range(1, 4))
    s.add(f'<g stroke="#a46a36" stroke-width="{f(4 * k)}">{weave}</g>')
    s.add(f'<rect x="{f(x - 74 * k)}" y="{f(y - 66 * k)}" width="{f(148 * k)}" height="{f(12 * k)}" '
          f'rx="{f(6 * k)}" fill="#b0763d"/>')


def lily_pad(s, x, y, r, flower_colour=None):
    a = 0.35
    s.add(f'<path d="M{f(x)},{f(y)} L{f(x + r * math.cos(-a))},{f(y + r * 0.45 * math.sin(-a))} '
          f'A{f(r)},{f(r * 0.45)} 0 1 0 {f(x + r * math.cos(a))},{f(y + r * 0.45 * math.sin(a))} Z" '
          f'fill="#4caf50"/>')
    s.add(f'<ellipse cx="{f(x - r * 0.15)}" cy="{f(y - r * 0.08)}" rx="{f(r * 0.5)}" ry="{f(r * 0.18)}" '
          f'fill="#6cc36c" opacity="0.7"/>')
    if flower_colour:
        for dx, rr in ((-0.3, 0.34), (0.3, 0.34), (0, 0.42)):
            s.add(f'<ellipse cx="{f(x + dx * r * 0.5)}" cy="{f(y - r * 0.28)}" rx="{f(r * 0.16)}" '
                  f'ry="{f(r * rr)}" transform="rotate({f(dx * 60)} {f(x + dx * r * 0.5)} {f(y - r * 0.1)})" '
                  f'fill="{flower_colour}"/>')
        s.add(f'<circle cx="{f(x)}" cy="{f(y - r * 0.18)}" r="{f(r * 0.1)}" fill="#ffd23f"/>')


def reeds(s, rng, x, y, k, n=7, blade="#3f9a3f", head="#8a5a36"):
    blades = []
    heads = []
    for i in range(n):
        bx = x + (i - n / 2) * 12 * k + rng.uniform(-4, 4)
        h = rng.uniform(110, 170) * k
        bend = rng.uniform(-30, 30) * k
        blades.append(f'<path d="M{f(bx - 4 * k)},{f(y)} Q{f(bx + bend * 0.3)},{f(y - h * 0.6)} '
                      f'{f(bx + bend)},{f(y - h)} Q{f(bx + bend * 0.3 + 5 * k)},{f(y - h * 0.6)} '
                      f'{f(bx + 4 * k)},{f(y)} Z"/>')
        if i % 2 == 0:
            hx = bx + bend * 0.25
            hy = y - h * 0.78
            heads.append(f'<rect x="{f(hx - 6 * k)}" y="{f(hy - 18 * k)}" width="{f(12 * k)}" '
                         f'height="{f(36 * k)}" rx="{f(6 * k)}"/>')
    s.add(f'<g fill="{blade}">' + "".join(blades) + "</g>")
    s.add(f'<g fill="{head}">' + "".join(heads) + "</g>")


def rowboat(s, x, y, k, colour="#e0533d"):
    s.add(f'<ellipse cx="{f(x)}" cy="{f(y + 4 * k)}" rx="{f(80 * k)}" ry="{f(9 * k)}" fill="#ffffff" '
          f'opacity="0.35"/>')
    s.add(f'<path d="M{f(x - 70 * k)},{f(y - 24 * k)} L{f(x + 70 * k)},{f(y - 24 * k)} '
          f'Q{f(x + 58 * k)},{f(y + 4 * k)} {f(x + 36 * k)},{f(y + 4 * k)} L{f(x - 36 * k)},{f(y + 4 * k)} '
          f'Q{f(x - 58 * k)},{f(y + 4 * k)} {f(x - 70 * k)},{f(y - 24 * k)} Z" fill="{colour}"/>'
          f'<rect x="{f(x - 70 * k)}" y="{f(y - 28 * k)}" width="{f(140 * k)}" height="{f(8 * k)}" '
          f'rx="{f(4 * k)}" fill="#fbf4e4"/>'
          f'<path d="M{f(x - 30 * k)},{f(y - 26 * k)} L{f(x - 90 * k)},{f(y + 6 * k)}" stroke="#a0703f" '
          f'stroke-width="{f(5 * k)}" stroke-linecap="round"/>')


def jetty(s, x0, x1, y, k):
    s.add(f'<rect x="{f(x0)}" y="{f(y - 10 * k)}" width="{f(x1 - x0)}" height="{f(14 * k)}" fill="#b07a48"/>')
    posts = "".join(f'<rect x="{f(px - 5 * k)}" y="{f(y - 16 * k)}" width="{f(10 * k)}" height="{f(40 * k)}" '
                    f'rx="{f(3 * k)}"/>' for px in [x0 + (x1 - x0) * t for t in (0.08, 0.4, 0.72, 0.96)])
    s.add(f'<g fill="#8a5a36">{posts}</g>')
    planks = "".join(f'<line x1="{f(x0 + i * 18 * k)}" y1="{f(y - 10 * k)}" x2="{f(x0 + i * 18 * k)}" '
                     f'y2="{f(y + 4 * k)}"/>' for i in range(1, int((x1 - x0) / (18 * k))))
    s.add(f'<g stroke="#94613a" stroke-width="1.5">{planks}</g>')


def dolphin(s, x, y, k, colour="#6aa8d8", flip=False):
    sx = -k if flip else k
    belly = lighten(colour, 0.55)
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({sx:.3f},{k:.3f})">'
          f'<path d="M-90,30 Q-60,-40 10,-48 Q56,-50 84,-28 Q96,-22 108,-22 Q100,-12 84,-12 '
          f'Q60,-10 40,-4 Q0,6 -40,30 Q-60,44 -78,62 Q-74,44 -90,30 Z" fill="{colour}"/>'
          f'<path d="M-40,30 Q0,6 40,-4 Q60,-10 84,-12 Q60,6 20,12 Q-14,18 -40,30 Z" fill="{belly}"/>'
          f'<path d="M-8,-44 Q-4,-76 22,-82 Q12,-62 16,-46 Z" fill="{colour}"/>'
          f'<path d="M10,4 Q2,26 -16,34 Q-4,20 -4,8 Z" fill="{darken(colour, 0.12)}"/>'
          f'<path d="M-82,56 Q-104,60 -116,76 Q-96,70 -80,72 Q-72,84 -56,90 Q-62,72 -70,58 Z" fill="{colour}"/>'
          f'<circle cx="66" cy="-26" r="4.5" fill="#2b3b52"/><circle cx="67" cy="-27.5" r="1.5" fill="#ffffff"/>'
          f'<path d="M80,-14 Q90,-10 98,-16" stroke="#2b3b52" stroke-width="2.5" fill="none" '
          f'stroke-linecap="round"/></g>')


def lighthouse(s, x, y, k):
    w0, w1, h = 34 * k, 22 * k, 150 * k
    body = (f'M{f(x - w0)},{f(y)} L{f(x - w1)},{f(y - h)} L{f(x + w1)},{f(y - h)} L{f(x + w0)},{f(y)} Z')
    cp = s.clip(f'<path d="{body}"/>')
    bands = "".join(f'<rect x="{f(x - w0)}" y="{f(y - h + i * h / 5)}" width="{f(2 * w0)}" '
                    f'height="{f(h / 5)}" fill="{"#e84a3c" if i % 2 == 0 else "#ffffff"}"/>' for i in range(5))
    s.add(f'<g clip-path="{cp}">{bands}<rect x="{f(x + w1 * 0.3)}" y="{f(y - h)}" width="{f(w0)}" '
          f'height="{f(h)}" fill="#000000" opacity="0.08"/></g>')
    s.add(f'<rect x="{f(x - w1 - 6 * k)}" y="{f(y - h - 6 * k)}" width="{f(2 * w1 + 12 * k)}" '
          f'height="{f(8 * k)}" fill="#4a4f5a"/>'
          f'<rect x="{f(x - w1 + 4 * k)}" y="{f(y - h - 32 * k)}" width="{f(2 * w1 - 8 * k)}" '
          f'height="{f(26 * k)}" fill="#fff1a8"/>'
          f'<path d="M{f(x - w1 - 2 * k)},{f(y - h - 30 * k)} Q{f(x)},{f(y - h - 60 * k)} {f(x + w1 + 2 * k)},'
          f'{f(y - h - 30 * k)} Z" fill="#e84a3c"/>')


def fence(s, x0, x1, ridge, k, colour="#f3e6cf", lift=0):
    posts = []
    xs = []
    x = x0
    while x <= x1:
        xs.append(x)
        x += 44 * k
    for x in xs:
        y = ridge(x) + lift
        posts.append(f'<path d="M{f(x - 5 * k)},{f(y)} V{f(y - 44 * k)} L{f(x)},{f(y - 52 * k)} '
                     f'L{f(x + 5 * k)},{f(y - 44 * k)} V{f(y)} Z"/>')
    rails = []
    for off in (16, 34):
        pts = [(x, ridge(x) + lift - off * k) for x in xs]
        rails.append(f'<path d="{poly_d(pts, close=False)}"/>')
    s.add(f'<g fill="none" stroke="{colour}" stroke-width="{f(6 * k)}" stroke-linecap="round">'
          + "".join(rails) + "</g>")
    s.add(f'<g fill="{colour}">' + "".join(posts) + "</g>")


def rainbow(s, cx, cy, r, band, opacity=0.85):
    cols = ["#ff5a5a", "#ff9f40", "#ffe04a", "#5fd068", "#4aa8ff", "#6a6ae8", "#b070e0"]
    arcs = []
    for i, c in enumerate(cols):
        rr = r - band * i
        arcs.append(f'<path d="M{f(cx - rr)},{f(cy)} A{f(rr)},{f(rr)} 0 0 1 {f(cx + rr)},{f(cy)}" '
                    f'stroke="{c}" stroke-width="{f(band + 1)}" fill="none"/>')
    s.add(f'<g opacity="{opacity:.2f}">' + "".join(arcs) + "</g>")


def sled(s, x, y, k, colour="#e84a3c"):
    s.add(f'<g fill="none" stroke="#7a5a46" stroke-width="{f(5 * k)}" stroke-linecap="round">'
          f'<path d="M{f(x - 70 * k)},{f(y)} H{f(x + 60 * k)} Q{f(x + 86 * k)},{f(y)} {f(x + 84 * k)},'
          f'{f(y - 22 * k)}"/>'
          f'<path d="M{f(x - 40 * k)},{f(y)} V{f(y - 24 * k)} M{f(x + 40 * k)},{f(y)} V{f(y - 24 * k)}"/></g>'
          f'<rect x="{f(x - 76 * k)}" y="{f(y - 34 * k)}" width="{f(150 * k)}" height="{f(14 * k)}" '
          f'rx="{f(6 * k)}" fill="{colour}"/>')


def ice_pond(s, cx, cy, rx, ry):
    s.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx + 10)}" ry="{f(ry + 6)}" fill="#ffffff"/>')
    g = s.lin([(0, "#bfe1f7"), (1, "#9ccbef")])
    s.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}"/>')
    s.add(f'<g stroke="#ffffff" stroke-linecap="round" opacity="0.85" stroke-width="5">'
          f'<line x1="{f(cx - rx * 0.5)}" y1="{f(cy - ry * 0.2)}" x2="{f(cx - rx * 0.2)}" y2="{f(cy - ry * 0.45)}"/>'
          f'<line x1="{f(cx - rx * 0.35)}" y1="{f(cy + ry * 0.15)}" x2="{f(cx - rx * 0.15)}" y2="{f(cy)}"/>'
          f'<line x1="{f(cx + rx * 0.3)}" y1="{f(cy + ry * 0.3)}" x2="{f(cx + rx * 0.55)}" y2="{f(cy + ry * 0.05)}"/>'
          f'</g>')
