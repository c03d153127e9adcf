"""The twelve backdrops. Each scene draws onto an Svg; the lower-left corner is kept calm
because the idle exercise screen puts its tool strip there."""

from svgkit import W, H, f, lighten, darken, poly_d, Ridge, rolling, catmull
import parts as p


def calm_fade(x, y):
    """How much detail may go at (x, y): 0 deep in the calm corner, 1 well outside it."""
    dx = (x - 560) / 160
    dy = (860 - y) / 120
    return max(0.0, min(1.0, max(dx, dy) + 1.0))


def perspective_points(rng, ridge, density=1.0, y_max=H + 10, avoid=None):
    """Evenly jittered spots on the ground, closer together in the distance."""
    spots = []
    y = ridge.top() + 10
    while y < y_max:
        d = max(0.0, min(1.0, (y - 600) / (H - 600)))
        dy = 10 + 34 * d
        dx = (34 + 110 * d) / density
        x = rng.uniform(0, dx)
        while x < W + 10:
            jx = x + rng.uniform(-dx * 0.4, dx * 0.4)
            jy = y + rng.uniform(-dy * 0.45, dy * 0.45)
            if jy > ridge.y_at(jx) + 12 and rng.random() < calm_fade(jx, jy):
                if not (avoid and avoid(jx, jy)):
                    spots.append((jy, jx, d))
            x += dx
        y += dy
    spots.sort()
    return spots


def scatter_flowers(s, rng, ridge, colours, density=1.0, y_max=H + 10, avoid=None, rmin=4, rmax=12,
                    keep=0.8):
    for y, x, d in perspective_points(rng, ridge, density, y_max, avoid):
        if rng.random() > keep:
            continue
        r = (rmin + (rmax - rmin) * d) * rng.uniform(0.85, 1.1)
        p.flower(s, x, y, r, rng.choice(colours))


def grass_tufts(s, rng, ridge, colour, density=0.5, y_max=H + 10, avoid=None, keep=0.6):
    parts = []
    for y, x, d in perspective_points(rng, ridge, density, y_max, avoid):
        if rng.random() > keep:
            continue
        h = 6 + 16 * d
        w = 3 + 6 * d
        parts.append(f'<path d="M{f(x - w)},{f(y)} L{f(x - w * 0.6)},{f(y - h * 0.8)} L{f(x - w * 0.2)},'
                     f'{f(y - h * 0.2)} L{f(x)},{f(y - h)} L{f(x + w * 0.2)},{f(y - h * 0.2)} '
                     f'L{f(x + w * 0.7)},{f(y - h * 0.7)} L{f(x + w)},{f(y)} Z"/>')
    s.add(f'<g fill="{colour}">' + "".join(parts) + "</g>")


# ---------------------------------------------------------------- 1 meadow

def meadow(s):
    rng = s.rng
    p.sky(s, [(0, "#5cb8f0"), (0.5, "#a6dbfa"), (0.75, "#e4f6ff")])
    p.sun(s, 1330, 180, 72)
    p.cloud(s, 330, 190, 240, rng)
    p.cloud(s, 800, 120, 170, rng)
    p.cloud(s, 1040, 300, 190, rng)
    p.birds(s, [(620, 250, 1), (660, 230, 0.8), (700, 262, 0.7)])
    far = p.hill(s, rolling(rng, 600, 70, 5), "#b4e0b0", "#9fd39a")
    for x in (180, 260, 1180, 1480):
        p.round_tree(s, x, far.y_at(x) + 6, 0.38, rng, leaf="#7cc47a")
    mid = p.hill(s, rolling(rng, 700, 60, 4), "#9bd86e", "#7cc553", crest="#c4ee9a")
    for x, k in ((380, 0.7), (470, 0.55), (1120, 0.75), (1250, 0.6)):
        p.round_tree(s, x, mid.y_at(x) + 10, k, rng, leaf="#4fae4a")
    near = p.hill(s, [(-120, 870), (300, 840), (700, 805), (1100, 830), (1500, 800), (1720, 815)],
                  "#86cf55", "#4e9f34", crest="#b6e98a")
    # a sandy footpath winding into the meadow
    path = [(1120, H + 10), (1000, 1020), (960, 940), (1000, 870), (980, 828)]
    pl = catmull([(x - (8 + (y - 820) * 0.32), y) for x, y in path])
    pr = catmull([(x + (8 + (y - 820) * 0.32), y) for x, y in path])
    s.add(f'<path d="{poly_d(pl + list(reversed(pr)))}" fill="#ecd9a4"/>')
    on_path = lambda x, y: abs(x - (1000 + max(0, y - 900) * 0.55)) < 40 + (y - 800) * 0.35
    grass_tufts(s, rng, near, "#5fae3e", 0.6, avoid=on_path)
    scatter_flowers(s, rng, near, ["#ffffff", "#ff7eb6", "#ffd23f", "#b48cff", "#ff6b6b"],
                    density=0.9, avoid=on_path)
    p.butterfly(s, 760, 700, 1.3, "#ff9ed2", -12)
    p.butterfly(s, 1400, 640, 1.1, "#ffd23f", 10)
    p.butterfly(s, 620, 900, 1.5, "#8fd3ff", -5)


# ---------------------------------------------------------------- 2 beach

def beach(s):
    rng = s.rng
    horizon = 520
    p.sky(s, [(0, "#4aaeef"), (0.42, "#a8ddfb"), (0.47, "#d8f2ff")])
    p.sun(s, 250, 170, 68)
    p.cloud(s, 1180, 150, 230, rng)
    p.cloud(s, 720, 110, 150, rng)
    p.cloud(s, 900, 300, 180, rng)
    p.birds(s, [(560, 240, 1), (600, 218, 0.8), (1080, 180, 0.7)], colour="#56657f")
    # a far green headland with a lighthouse
    head = Ridge([(1240, horizon + 2), (1340, horizon - 40), (1480, horizon - 60), (1700, horizon - 50)])
    s.add(f'<path d="{head.area_d(horizon + 2)}" fill="#7cbf8e"/>')
    p.lighthouse(s, 1480, horizon - 56, 0.55)
    sea = s.lin([(0, "#1c86d1"), (0.45, "#2fb0df"), (1, "#7fe0e0")], 0, horizon, 0, 880, user=True)
    s.add(f'<rect x="0" y="{horizon}" width="{W}" height="{H - horizon}" fill="{sea}"/>')
    ripples(s, rng, horizon + 8, 760, 70)
    p.sailboat(s, 640, 600, 0.85)
    p.sailboat(s, 250, 548, 0.42, hull="#3f7fd1", sail2="#ff9ac0")
    shore = Ridge([(-120, 740), (300, 760), (700, 800), (1100, 830), (1500, 850), (1720, 860)])
    # foam and wet sand just before the dry beach
    s.add(f'<path d="{Ridge([(x, y - 22) for x, y in [(-120, 740), (300, 760), (700, 800), (1100, 830), (1500, 850), (1720, 860)]]).area_d()}" '
          f'fill="#ffffff" opacity="0.85"/>')
    s.add(f'<path d="{Ridge([(x, y - 10) for x, y in [(-120, 740), (300, 760), (700, 800), (1100, 830), (1500, 850), (1720, 860)]]).area_d()}" '
          f'fill="#e9cf98"/>')
    sand = s.lin([(0, "#fbe3a8"), (1, "#f3cf85")], 0, 740, 0, H, user=True)
    s.add(f'<path d="{shore.area_d()}" fill="{sand}"/>')
    spots = []
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(800, H)
        if y > shore.y_at(x) + 10 and calm_fade(x, y) > 0.5:
            spots.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(1.5 + (y - 800) / 120)}"/>')
    s.add('<g fill="#e2b96a" opacity="0.6">' + "".join(spots) + "</g>")
    p.towel(s, 1120, 1010, 1.0)
    p.umbrella(s, 1280, 990, 1.0)
    p.sandcastle(s, 860, 960, 0.85)
    p.bucket(s, 700, 1010, 1.0)
    p.beach_ball(s, 1480, 1050, 44)
    p.starfish(s, 980, 1070, 26, rot=12)
    p.shell(s, 620, 900, 14)
    p.shell(s, 1420, 905, 12, "#ffe9c8")
    p.starfish(s, 1560, 930, 18, "#ffb14a", rot=-20)


def ripples(s, rng, y0, y1, n, colour="#ffffff", opacity=0.5, avoid=None):
    p.ripples(s, rng, 0, W, y0, y1, n, colour, opacity, avoid=avoid)


# ---------------------------------------------------------------- 3 orchard

def orchard(s):
    rng = s.rng
    p.sky(s, [(0, "#62b9f0"), (0.45, "#b2e0fa"), (0.62, "#e8f7ff")])
    p.sun(s, 270, 170, 64, face=False)
    p.cloud(s, 1300, 160, 210, rng)
    p.cloud(s, 780, 120, 170, rng)
    p.cloud(s, 1000, 270, 150, rng)
    p.hill(s, rolling(rng, 560, 50, 6), "#c2e3b6", "#acd8a2")
    row = p.hill(s, rolling(rng, 640, 40, 4), "#a6da7a", "#8ccb63", crest="#c9ef9f")
    for i in range(11):
        x = 60 + i * 150 + rng.uniform(-15, 15)
        p.round_tree(s, x, row.y_at(x) + 8, 0.45, rng, leaf="#5db75a",
                     fruit="#e8463a" if i % 2 else "#ffc928")
    mid = p.hill(s, rolling(rng, 760, 40, 3), "#95d465", "#76be4c", crest="#bde990")
    for i in range(7):
        x = 140 + i * 230 + rng.uniform(-20, 20)
        p.round_tree(s, x, mid.y_at(x) + 10, 0.72, rng, leaf="#4aa94a",
                     fruit="#ffc928" if i % 2 else "#e8463a")
    near = p.hill(s, [(-120, 930), (400, 915), (800, 905), (1200, 920), (1720, 900)],
                  "#86cc55", "#5aa83c", crest="#b4e68a")
    p.fence(s, 600, 1640, lambda x: near.y_at(x) + 4, 0.9)
    for x, k in ((830, 1.1), (1420, 1.2)):
        p.round_tree(s, x, near.y_at(x) + 14, k, rng, leaf="#43a047", fruit="#e8463a")
    grass_tufts(s, rng, near, "#66b146", 0.6)
    scatter_flowers(s, rng, near, ["#ffffff", "#ffd23f"], density=0.6, keep=0.5, rmax=9)
    p.basket(s, 1130, 1070, 1.0)
    for x, y in ((1010, 1080), (1250, 1095), (930, 1040), (1560, 1030)):
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="14" fill="#e8463a"/>'
              f'<circle cx="{f(x - 5)}" cy="{f(y - 5)}" r="4" fill="#ffffff" opacity="0.5"/>')


# ---------------------------------------------------------------- 4 sunset over the sea

def sunset(s):
    rng = s.rng
    horizon = 640
    p.sky(s, [(0, "#5566b8"), (0.22, "#9a74c0"), (0.42, "#f08fae"), (0.52, "#ffb27a"),
              (0.58, "#ffd98c")])
    p.glow(s, 940, horizon, 620, "#ffd27a", 0.55)
    for cx, cy, w in ((280, 200, 260), (760, 130, 180), (1280, 250, 240), (520, 380, 200), (1420, 420, 150)):
        p.cloud(s, cx, cy, w, rng, top="#ffd3dc", shade="#f7a08e", flat=0.22)
    p.birds(s, [(620, 300, 1), (662, 282, 0.8), (1160, 360, 0.7)], colour="#6a4a7a")
    p.sun(s, 940, horizon + 10, 110, face=False, rays=False, halo="#ffe5a0")
    sea = s.lin([(0, "#f6a58c"), (0.3, "#c97ba6"), (1, "#6d62ad")], 0, horizon, 0, H, user=True)
    s.add(f'<rect x="0" y="{horizon}" width="{W}" height="{H - horizon}" fill="{sea}"/>')
    # the sun's golden path on the water
    lines = []
    y = horizon + 8
    while y < 900:
        t = (y - horizon) / 260
        w = (240 - 120 * t) * rng.uniform(0.6, 1.0)
        x = 940 + rng.uniform(-20, 20) * t
        lines.append(f'<line x1="{f(x - w / 2)}" y1="{f(y)}" x2="{f(x + w / 2)}" y2="{f(y)}" '
                     f'stroke-width="{f(4 + 5 * t)}"/>')
        y += 10 + 16 * t
    s.add('<g stroke="#ffe08a" stroke-linecap="round" opacity="0.8">' + "".join(lines) + "</g>")
    ripples(s, rng, horizon + 20, 900, 40, colour="#ffd6e0", opacity=0.35,
            avoid=lambda x, y: abs(x - 940) < 170)
    p.sailboat(s, 470, 730, 0.9, hull="#7a4a8a", sail="#ffe6cf", sail2="#ffc7a6")
    dune = Ridge([(-120, 880), (300, 900), (700, 950), (1100, 930), (1400, 890), (1720, 860)])
    g = s.lin([(0, "#e8a682"), (1, "#b87a86")], 0, 860, 0, H, user=True)
    s.add(f'<path d="{dune.area_d()}" fill="{g}"/>')
    s.add(f'<path d="{poly_d(dune.pts, close=False)}" fill="none" stroke="#ffd0a8" stroke-width="5" '
          f'opacity="0.6"/>')
    p.palm(s, 1330, 935, 1.2, lean=-1, trunk=("#8a5a6a", "#7a4e60"), leaf="#5a4a86", rib="#4a3c72",
           nut="#4a3450", ground_shadow=False)
    p.palm(s, 1450, 905, 0.85, lean=1, trunk=("#8a5a6a", "#7a4e60"), leaf="#5a4a86", rib="#4a3c72",
           nut="#4a3450", ground_shadow=False)
    p.shell(s, 1000, 1040, 16, "#ffd0c8")
    p.starfish(s, 1180, 1060, 22, "#ff9a7a", rot=15)


# ---------------------------------------------------------------- 5 mountain lake

def mountain_lake(s):
    rng = s.rng
    water = 660
    p.sky(s, [(0, "#4fa8ec"), (0.4, "#a6d8fa"), (0.58, "#e2f4ff")])
    p.sun(s, 1390, 150, 58, face=False)
    p.cloud(s, 260, 150, 190, rng)
    p.cloud(s, 980, 110, 160, rng)
    # the mountains, drawn once more upside down as their mirror image in the lake
    first = len(s.body)
    p.mountain(s, rng, 420, 250, water, 420, "#8fa8cf", "#7790bd", snow_frac=0.32)
    p.mountain(s, rng, 1100, 200, water, 480, "#9ab1d6", "#8199c4", snow_frac=0.3)
    p.mountain(s, rng, 760, 330, water, 360, "#7f9dc4", "#6a87b2", snow_frac=0.28)
    p.mountain(s, rng, 1480, 330, water, 300, "#86a3c9", "#7290b9", snow_frac=0.25)
    foot = p.hill(s, rolling(rng, water - 40, 40, 6), "#5fae6e", "#4d9a60", bottom_y=water + 2)
    for i in range(30):
        x = i * 56 + rng.uniform(-10, 10)
        if 560 < x < 1060:
            continue
        p.pine(s, x, foot.y_at(x) + 28 + rng.uniform(0, 10), 0.32 + rng.uniform(0, 0.08),
               colour=rng.choice(["#2f7d55", "#3a8a5e", "#2a7050"]), shade=False)
    mirror = "\n".join(s.body[first:])
    lake = s.lin([(0, "#7cc8ee"), (1, "#3b95d4")], 0, water, 0, 900, user=True)
    s.add(f'<rect x="0" y="{water}" width="{W}" height="{H - water}" fill="{lake}"/>')
    cp = s.clip(f'<rect x="0" y="{water}" width="{W}" height="{H - water}"/>')
    fade = s.lin([(0, "#ffffff"), (1, "#000000")], 0, water, 0, water + 260, user=True)
    mk = s.mask(f'<rect x="0" y="{water}" width="{W}" height="{H - water}" fill="{fade}"/>')
    s.add(f'<g clip-path="{cp}" mask="{mk}" opacity="0.4"><g transform="translate(0,{2 * water}) '
          f'scale(1,-1)">{mirror}</g></g>')
    ripples(s, rng, water + 10, 880, 60, opacity=0.45)
    p.rowboat(s, 900, 800, 0.9)
    p.jetty(s, 1060, 1330, 905, 1.0)
    left = p.hill(s, [(-120, 770), (150, 780), (420, 850), (700, 950), (950, 1010), (1200, 1020),
                      (1720, 1000)], "#8ed160", "#5ea63e", crest="#bfe98f")
    right = p.hill(s, [(1050, 1200), (1180, 1010), (1300, 880), (1440, 800), (1580, 775), (1720, 770)],
                   "#7cc357", "#5a9e3c", crest="#aee282")
    for x, k in ((1440, 0.9), (1540, 1.05), (1330, 0.7)):
        p.pine(s, x, right.y_at(x) + 16, k)
    for x, k in ((120, 0.75), (250, 0.6)):
        p.pine(s, x, left.y_at(x) + 14, k)
    grass_tufts(s, rng, left, "#5fa843", 0.5)
    scatter_flowers(s, rng, left, ["#ffffff", "#ffd23f", "#c59bff"], density=0.6, keep=0.6, rmax=10)


# ---------------------------------------------------------------- 6 autumn forest

def autumn(s):
    rng = s.rng
    p.sky(s, [(0, "#6fbdf0"), (0.42, "#c2e4f6"), (0.6, "#fff0d2")])
    p.sun(s, 1340, 170, 64, face=False)
    p.cloud(s, 320, 170, 210, rng)
    p.cloud(s, 880, 120, 170, rng)
    far = p.hill(s, rolling(rng, 560, 50, 6), "#e9cf9a", "#dcbb80")
    for i in range(30):
        x = 10 + i * 54 + rng.uniform(-10, 10)
        p.round_tree(s, x, far.y_at(x) + 12 + rng.uniform(0, 14), 0.3 + rng.uniform(0, 0.06), rng,
                     leaf=rng.choice(["#f0a04a", "#e88a3a", "#f2c25a", "#e46a3a"]))
    mid = p.hill(s, rolling(rng, 660, 50, 4), "#cfcd62", "#b8b84e", crest="#ece79a")
    cols = ["#f39c33", "#e4572e", "#f6c431", "#ec7a2f", "#d94a3a"]
    xs = [30 + i * 84 + rng.uniform(-14, 14) for i in range(19)]
    for i, x in enumerate(xs):
        if i % 5 == 2:
            p.pine(s, x, mid.y_at(x) + 14, 0.6, colour="#3d7a4f")
        else:
            p.round_tree(s, x, mid.y_at(x) + 12 + rng.uniform(0, 16), 0.58 + rng.uniform(0, 0.14), rng,
                         leaf=cols[i % len(cols)])
    near = p.hill(s, [(-120, 840), (400, 830), (800, 800), (1200, 830), (1720, 810)],
                  "#b5cf58", "#8fb044", crest="#dcec93")
    for x, k, c in ((140, 0.95, "#e4572e"), (380, 1.05, "#f6c431"), (760, 1.15, "#f39c33"),
                    (1080, 1.3, "#e4572e"), (1250, 0.9, "#f6c431"), (1460, 1.2, "#ec7a2f")):
        p.round_tree(s, x, near.y_at(x) + 14, k, rng, leaf=c)
    # a heap of raked leaves
    hx, hy, hw, hh = 1000, 1020, 120, 58
    p.shadow(s, hx, hy + 4, hw + 10, 12, 0.15)
    s.add(f'<path d="M{hx - hw},{hy} Q{hx - hw * 0.6},{hy - hh * 1.2} {hx},{hy - hh * 1.1} '
          f'Q{hx + hw * 0.6},{hy - hh * 1.2} {hx + hw},{hy} Z" fill="#e27a34"/>')
    heap = []
    for _ in range(90):
        dx = rng.uniform(-1, 1)
        up = (1 - dx * dx) ** 0.5 * rng.uniform(0, 1)
        heap.append((hx + dx * hw * 0.92, hy - 6 - up * hh * 0.95))
    heap.sort(key=lambda q: -q[1])
    for x, y in heap:
        p.leaf(s, x, y, 1.4, rng.choice(cols), rng.uniform(0, 180))
    # fallen leaves on the ground and a few still drifting down
    for y, x, d in perspective_points(rng, near, 0.8):
        if rng.random() < 0.6:
            p.leaf(s, x, y, 0.5 + 0.9 * d, rng.choice(cols), rng.uniform(0, 180))
    for _ in range(26):
        x, y = rng.uniform(600, W - 20), rng.uniform(320, 800)
        p.leaf(s, x, y, rng.uniform(0.8, 1.2), rng.choice(cols), rng.uniform(0, 180))
    p.mushroom(s, 1230, 1040, 1.1)
    p.mushroom(s, 1300, 1060, 0.8)
    p.mushroom(s, 800, 1000, 0.75)


# ---------------------------------------------------------------- 7 winter

def winter(s):
    rng = s.rng
    p.sky(s, [(0, "#8cc2ec"), (0.45, "#cfe4f6"), (0.6, "#eef6fd")])
    p.sun(s, 1330, 170, 60, face=False, halo="#fffbe6")
    p.cloud(s, 300, 160, 220, rng, shade="#d0dff0")
    p.cloud(s, 860, 120, 170, rng, shade="#d0dff0")
    far = p.hill(s, rolling(rng, 580, 60, 5), "#e4edf8", "#cfdcee")
    for i in range(14):
        x = 40 + i * 120 + rng.uniform(-20, 20)
        p.pine(s, x, far.y_at(x) + 10, 0.3, colour="#6f9fa0", snow=True, shade=False)
    mid = p.hill(s, rolling(rng, 690, 50, 4), "#f4f8fd", "#dce7f4", crest="#ffffff")
    p.house(s, 1040, mid.y_at(1040) + 14, 1.0, wall="#f4d8b0", roof="#c94f4a", windows_lit=True,
            chimney_smoke=True)
    s.add(f'<path d="M{f(1040 - 78)},{f(mid.y_at(1040) + 14 - 76)} L{f(1040)},{f(mid.y_at(1040) + 14 - 148)} '
          f'L{f(1040 + 78)},{f(mid.y_at(1040) + 14 - 76)} Q{f(1040)},{f(mid.y_at(1040) + 14 - 120)} '
          f'{f(1040 - 78)},{f(mid.y_at(1040) + 14 - 76)} Z" fill="#ffffff"/>')
    for x, k in ((120, 0.6), (220, 0.8), (330, 0.65), (440, 0.5), (760, 0.55), (850, 0.7), (1240, 0.8),
                 (1340, 0.62), (1440, 0.75), (1530, 0.55)):
        p.pine(s, x, mid.y_at(x) + 12, k, colour="#3f8a5e", snow=True)
    near = p.hill(s, [(-120, 850), (400, 860), (800, 820), (1200, 840), (1720, 820)],
                  "#ffffff", "#e2ecf7", crest="#ffffff")
    p.fence(s, 600, 1640, lambda x: near.y_at(x) + 40, 1.0, colour="#b88a62")
    fence_snow = [(x, near.y_at(x) + 40 - 39) for x in range(600, 1641, 20)]
    s.add(f'<path d="{poly_d(fence_snow, close=False)}" fill="none" stroke="#ffffff" stroke-width="7" '
          f'stroke-linecap="round"/>')
    p.ice_pond(s, 820, 1010, 220, 42)
    p.snowman(s, 1300, 1010, 1.15)
    p.sled(s, 1080, 1075, 0.9)
    p.pine(s, 1540, near.y_at(1540) + 60, 1.0, colour="#3a8059", snow=True)
    flakes = []
    for _ in range(170):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        if calm_fade(x, y) < 0.7:
            continue
        flakes.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(2.5, 6))}"/>')
    s.add('<g fill="#ffffff" opacity="0.85">' + "".join(flakes) + "</g>")


# ---------------------------------------------------------------- 8 rainbow over hills

def rainbow_hills(s):
    rng = s.rng
    p.sky(s, [(0, "#4fb0f0"), (0.5, "#a9dcfa"), (0.7, "#e2f5ff")])
    p.sun(s, 1430, 140, 56)
    p.rainbow(s, 820, 760, 600, 30)
    p.cloud(s, 260, 640, 220, rng)
    p.cloud(s, 1380, 640, 240, rng)
    p.cloud(s, 560, 140, 150, rng)
    p.hill(s, rolling(rng, 640, 60, 5), "#b8e3a8", "#a0d68f")
    mid = p.hill(s, rolling(rng, 730, 60, 4), "#8fd864", "#72c24b", crest="#c2f29a")
    for x, k in ((300, 0.6), (1180, 0.7), (1290, 0.5)):
        p.round_tree(s, x, mid.y_at(x) + 10, k, rng, leaf="#4db14c")
    mid2 = p.hill(s, rolling(rng, 830, 50, 3), "#7fd257", "#5fb842", crest="#b8ee8c")
    p.round_tree(s, 900, mid2.y_at(900) + 12, 0.9, rng, leaf="#3fa446", blossom="#ffb3d1")
    p.hill(s, [(-120, 960), (400, 950), (800, 930), (1200, 960), (1720, 940)],
           "#74c74e", "#4f9f36", crest="#aee382")
    grass_tufts(s, rng, mid2, "#61ad42", 0.5)
    scatter_flowers(s, rng, mid2, ["#ffffff", "#ff7eb6", "#ffd23f", "#ff6b6b"], density=0.7, keep=0.6)
    p.butterfly(s, 1120, 860, 1.3, "#ff9ed2", 8)


# ---------------------------------------------------------------- 9 duck pond

def duck_pond(s):
    rng = s.rng
    p.sky(s, [(0, "#5ab6ef"), (0.45, "#aedefa"), (0.6, "#e4f6ff")])
    p.sun(s, 260, 160, 62)
    p.cloud(s, 1300, 150, 220, rng)
    p.cloud(s, 760, 110, 170, rng)
    p.cloud(s, 980, 270, 140, rng)
    p.hill(s, rolling(rng, 560, 50, 5), "#b6e2ae", "#a2d79a")
    mid = p.hill(s, rolling(rng, 650, 40, 4), "#9ad66c", "#7cc454", crest="#c6ef9c")
    for i in range(9):
        x = 100 + i * 175 + rng.uniform(-20, 20)
        p.round_tree(s, x, mid.y_at(x) + 10, 0.6 + rng.uniform(0, 0.15), rng,
                     leaf=rng.choice(["#4caf50", "#5bbd55", "#43a047"]))
    grass = p.hill(s, [(-120, 720), (400, 730), (800, 710), (1200, 725), (1720, 715)],
                   "#8ad15c", "#5fae40", crest="#bde98f")
    # the pond
    cx, cy, rx, ry = 960, 880, 600, 150
    s.add(f'<ellipse cx="{cx}" cy="{cy + 8}" rx="{rx + 16}" ry="{ry + 14}" fill="#e8d9a0"/>')
    pond = s.lin([(0, "#5cc6ef"), (1, "#2f93d0")], 0, cy - ry, 0, cy + ry, user=True)
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{pond}"/>')
    cp = s.clip(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>')
    s.add(f'<g clip-path="{cp}">')
    p.ripples(s, rng, cx - rx, cx + rx, cy - ry + 10, cy + ry - 10, 40, opacity=0.45)
    s.add('</g>')
    for x, y, r, fl in ((600, 900, 36, "#ff9ec4"), (690, 960, 28, None), (1330, 830, 34, "#ffffff"),
                        (1230, 950, 30, None), (1400, 900, 26, "#ff9ec4")):
        p.lily_pad(s, x, y, r, fl)
    p.duck(s, 1080, 870, 1.45)
    for i, (dx, dy) in enumerate(((-150, 18), (-240, 34), (-330, 22), (-420, 40))):
        p.duck(s, 1080 + dx, 870 + dy, 0.6, body="#ffe04a", wing="#f5c920", beak="#ff9a1f")
    p.reeds(s, rng, 1520, 880, 1.0, 8)
    p.reeds(s, rng, 430, 830, 0.85, 6)
    grass_tufts(s, rng, grass, "#5aa83c", 0.5,
                avoid=lambda x, y: ((x - cx) / (rx + 30)) ** 2 + ((y - cy) / (ry + 30)) ** 2 < 1)
    scatter_flowers(s, rng, grass, ["#ffffff", "#ffd23f", "#ff7eb6"], density=0.6, keep=0.45, rmax=10,
                    avoid=lambda x, y: ((x - cx) / (rx + 40)) ** 2 + ((y - cy) / (ry + 40)) ** 2 < 1)
    p.butterfly(s, 1460, 640, 1.1, "#ffd23f", 6)


# ---------------------------------------------------------------- 10 friendly night

def night(s):
    rng = s.rng
    p.sky(s, [(0, "#263f82"), (0.35, "#3d5ea8"), (0.6, "#7f97d8"), (0.68, "#a6b4ea")])
    clouds = ((520, 360, 240), (1380, 470, 200))
    stars = []
    for _ in range(150):
        x, y = rng.uniform(0, W), rng.uniform(0, 640)
        if (x - 1250) ** 2 + (y - 210) ** 2 < 170 ** 2:
            continue
        if any(abs(x - cx) < w * 0.6 and cy - w * 0.4 < y < cy + w * 0.2 for cx, cy, w in clouds):
            continue
        stars.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rng.uniform(1.2, 3.2))}" '
                     f'opacity="{rng.uniform(0.5, 1):.2f}"/>')
    s.add('<g fill="#fff8d8">' + "".join(stars) + "</g>")
    for x, y, r in ((220, 140, 16), (760, 110, 18), (980, 300, 11), (1540, 110, 13), (880, 470, 9),
                    (120, 330, 9), (300, 520, 8), (1560, 330, 10)):
        p.glow(s, x, y, r * 2.4, "#fff3c0", 0.35)
        p.sparkle(s, x, y, r)
    p.crescent(s, 1250, 210, 84)
    for cx, cy, w in clouds:
        p.cloud(s, cx, cy, w, rng, top="#98a8de", shade="#7686c4", flat=0.24)
    p.hill(s, rolling(rng, 640, 60, 5), "#6479bf", "#576cb0")
    mid = p.hill(s, rolling(rng, 740, 45, 4), "#3f6ea6", "#355f94", crest="#8fb0e4")
    for x, k in ((250, 0.6), (340, 0.45), (1380, 0.62), (1470, 0.5), (1550, 0.66)):
        p.pine(s, x, mid.y_at(x) + 12, k, colour="#2d5f8c", shade=False)
    for x, k in ((600, 0.55), (1230, 0.6)):
        p.round_tree(s, x, mid.y_at(x) + 12, k, rng, leaf="#36699a", trunk="#5a4a6a")
    hx = 920
    hy = mid.y_at(hx) + 16
    near = Ridge([(-120, 900), (400, 905), (800, 875), (1200, 895), (1720, 870)])
    # a path from the cottage door winding down
    path = [(hx, hy), (900, 820), (860, 880), (900, 960), (1000, H + 10)]
    pl = catmull([(x - 6 - (y - hy) * 0.14, y) for x, y in path])
    pr = catmull([(x + 6 + (y - hy) * 0.14, y) for x, y in path])
    s.add(f'<path d="{poly_d(pl + list(reversed(pr)))}" fill="#8e9fd2" opacity="0.7"/>')
    p.house(s, hx, hy, 1.05, wall="#d5c6e4", roof="#7a5aa8", door="#5a4470", windows_lit=True)
    g = s.lin([(0, "#33708a"), (1, "#275873")], 0, 860, 0, H, user=True)
    s.add(f'<path d="{near.area_d()}" fill="{g}"/>')
    s.add(f'<path d="{poly_d(near.pts, close=False)}" fill="none" stroke="#7fb0d0" stroke-width="5" '
          f'opacity="0.55"/>')
    near_clip = s.clip(f'<path d="{near.area_d()}"/>')
    s.add(f'<path d="{poly_d(pl + list(reversed(pr)))}" fill="#8e9fd2" opacity="0.55" '
          f'clip-path="{near_clip}"/>')
    # a little pond that mirrors the moon
    pcx, pcy = 1290, 1000
    s.add(f'<ellipse cx="{pcx}" cy="{pcy}" rx="230" ry="56" fill="#3e5f9e"/>')
    s.add(f'<ellipse cx="{pcx}" cy="{pcy - 3}" rx="222" ry="50" fill="{s.lin([(0, "#5472b4"), (1, "#34548f")])}"/>')
    s.add('<g stroke="#fff3b0" stroke-linecap="round" opacity="0.8">'
          f'<line x1="{pcx - 20}" y1="{pcy - 22}" x2="{pcx + 30}" y2="{pcy - 22}" stroke-width="6"/>'
          f'<line x1="{pcx - 30}" y1="{pcy - 8}" x2="{pcx + 16}" y2="{pcy - 8}" stroke-width="5"/>'
          f'<line x1="{pcx - 8}" y1="{pcy + 6}" x2="{pcx + 26}" y2="{pcy + 6}" stroke-width="4"/></g>')
    p.reeds(s, rng, 1530, 1000, 0.7, 5, blade="#3f7f8a", head="#6a4a5a")
    # sleepy flowers and fireflies
    for y, x, d in perspective_points(rng, near, 0.5):
        if rng.random() < 0.5 and ((x - pcx) / 260) ** 2 + ((y - pcy) / 80) ** 2 > 1 and abs(x - 960) > 80:
            p.flower(s, x, y, 4 + 6 * d, rng.choice(["#c9b8f0", "#9fc4f0", "#f0c8e8"]), "#fff3b0")
    for _ in range(16):
        x, y = rng.uniform(640, W - 40), rng.uniform(720, 1060)
        p.glow(s, x, y, 20, "#f8f59a", 0.75)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.2" fill="#fffbd0"/>')


# ---------------------------------------------------------------- 11 tulip fields and windmills

def tulips(s):
    rng = s.rng
    horizon = 600
    p.sky(s, [(0, "#4aaaf0"), (0.4, "#a4d8fa"), (0.54, "#e0f4ff")])
    p.sun(s, 320, 160, 60, face=False)
    p.cloud(s, 760, 150, 200, rng)
    p.cloud(s, 1180, 100, 160, rng)
    p.cloud(s, 1460, 260, 170, rng)
    p.birds(s, [(980, 240, 0.8), (1020, 224, 0.7)])
    land = Ridge([(-120, horizon), (1720, horizon)])
    s.add(f'<path d="{land.area_d()}" fill="#7cc653"/>')
    p.windmill(s, 1240, horizon + 14, 1.05, 18)
    p.windmill(s, 560, horizon + 8, 0.55, 40)
    p.windmill(s, 130, horizon + 4, 0.35, 8)
    # farms and trees along the flat horizon
    p.house(s, 980, horizon + 8, 0.42, wall="#f4e4d0", roof="#c9553f")
    for x, k in ((300, 0.3), (345, 0.24), (760, 0.3), (810, 0.36), (860, 0.26), (1060, 0.28),
                 (1480, 0.3), (1525, 0.25), (1570, 0.33)):
        p.round_tree(s, x, horizon + 6, k, rng, leaf="#5aa85a")
    s.add(f'<rect x="0" y="{horizon}" width="{W}" height="12" fill="#7cc653"/>')
    # striped bulb fields in perspective
    vx, vy = 820, horizon - 320
    top = horizon + 12
    colours = ["#e8402f", "#ffd23f", "#ff6fa8", "#ff8a2f", "#9b5de5", "#fff4ec", "#e8402f", "#ff6fa8",
               "#ffd23f", "#ff8a2f", "#9b5de5", "#e8402f", "#fff4ec", "#ff6fa8"]
    n = len(colours)
    span0, span1 = -2600, W + 2600
    leafy = "#4f9a3a"
    field = s.lin([(0, "#8dcf63"), (1, "#5aa83c")], 0, top, 0, H, user=True)
    s.add(f'<rect x="0" y="{top}" width="{W}" height="{H - top}" fill="{field}"/>')

    def at(xb, y):
        return vx + (xb - vx) * (y - vy) / (H + 80 - vy)

    def bounds(i):
        return (span0 + (span1 - span0) * i / n, span0 + (span1 - span0) * (i + 0.78) / n)

    for i, c in enumerate(colours):
        b0, b1 = bounds(i)
        pts = [(at(b0, top), top), (at(b1, top), top), (b1, H + 80), (b0, H + 80)]
        g = s.lin([(0, lighten(c, 0.35)), (0.3, c), (1, darken(c, 0.22))], 0, top, 0, H, user=True)
        s.add(f'<path d="{poly_d(pts)}" fill="{g}"/>')
    # far away the blooms are a dotted carpet, close by they are single flowers
    y = 650
    while y < 900:
        t = (y - 650) / 250
        r = 1.6 + 3.4 * t
        for i, c in enumerate(colours):
            b0, b1 = bounds(i)
            x0, x1 = at(b0, y), at(b1, y)
            cols = max(2, int((x1 - x0) / (r * 3.2)))
            dots = []
            for j in range(cols):
                x = x0 + (x1 - x0) * (j + 0.5) / cols
                if -10 < x < W + 10 and calm_fade(x, y) > 0.5:
                    dots.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.8)}"/>')
            s.add(f'<g fill="{lighten(c, 0.18)}" opacity="{0.35 + 0.5 * t:.2f}">' + "".join(dots) + "</g>")
        y += 5 + 14 * t
    y0 = 880
    for i, c in enumerate(colours):
        b0, b1 = bounds(i)
        y = y0
        while y < H + 40:
            t = (y - y0) / (H - y0)
            k = 0.42 + 0.5 * t
            x0, x1 = at(b0, y), at(b1, y)
            cols = max(2, int((x1 - x0) / (30 * k + 2)))
            for j in range(cols):
                x = x0 + (x1 - x0) * (j + 0.5) / cols + rng.uniform(-3, 3) * k
                if -20 < x < W + 20 and calm_fade(x, y) > rng.random():
                    p.tulip(s, x, y + rng.uniform(-3, 3) * k, k, lighten(c, 0.12), stem=leafy)
            y += 22 + 30 * t
    # grassy bank in the calm corner
    bank = s.lin([(0, "#8fd362"), (1, "#62ad43")], 0, 860, 0, H, user=True)
    s.add(f'<path d="M-10,880 Q250,900 430,980 Q560,1040 640,{H + 10} L-10,{H + 10} Z" fill="{bank}"/>')
    s.add(f'<path d="M-10,880 Q250,900 430,980 Q560,1040 640,{H + 10}" fill="none" stroke="#b8ec8c" '
          f'stroke-width="5" opacity="0.6"/>')


# ---------------------------------------------------------------- 12 tropical island

def island(s):
    rng = s.rng
    horizon = 540
    p.sky(s, [(0, "#38aaf0"), (0.42, "#9fdcfb"), (0.48, "#d4f3ff")])
    p.sun(s, 1350, 160, 66)
    p.cloud(s, 300, 160, 220, rng)
    p.cloud(s, 820, 110, 160, rng)
    p.birds(s, [(560, 230, 1), (600, 212, 0.8)], colour="#56657f")
    sea = s.lin([(0, "#1597d6"), (0.5, "#27bad8"), (1, "#55dccd")], 0, horizon, 0, H, user=True)
    s.add(f'<rect x="0" y="{horizon}" width="{W}" height="{H - horizon}" fill="{sea}"/>')
    ripples(s, rng, horizon + 8, 980, 80, opacity=0.45,
            avoid=lambda x, y: ((x - 1000) / 420) ** 2 + ((y - 700) / 110) ** 2 < 1)
    p.sailboat(s, 320, 600, 0.6, hull="#ffffff", sail="#ffffff", sail2="#ff8a5c")
    # island with a lagoon ring
    cx, cy = 1000, 720
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="420" ry="90" fill="#7fe6dc" opacity="0.8"/>')
    s.add(f'<ellipse cx="{cx}" cy="{cy - 6}" rx="340" ry="62" fill="#fbe6ae"/>')
    s.add(f'<path d="M{cx - 250},{cy - 20} Q{cx - 120},{cy - 120} {cx + 20},{cy - 110} '
          f'Q{cx + 180},{cy - 100} {cx + 260},{cy - 20} Z" fill="#6cc35a"/>')
    s.add(f'<path d="M{cx - 250},{cy - 20} Q{cx - 120},{cy - 120} {cx + 20},{cy - 110} '
          f'Q{cx - 60},{cy - 80} {cx - 110},{cy - 20} Z" fill="#8dd66c"/>')
    p.palm(s, cx - 150, cy - 30, 1.0, lean=-1)
    p.palm(s, cx + 30, cy - 60, 1.2, lean=1)
    p.palm(s, cx + 190, cy - 24, 0.85, lean=1)
    p.dolphin(s, 430, 790, 0.8)
    s.add('<g fill="#ffffff" opacity="0.8"><circle cx="330" cy="850" r="8"/><circle cx="312" cy="836" r="5"/>'
          '<circle cx="350" cy="838" r="5"/></g>')
    shore = Ridge([(-120, 1000), (400, 990), (800, 1010), (1200, 990), (1720, 1000)])
    s.add(f'<path d="{Ridge([(x, y - 14) for x, y in [(-120, 1000), (400, 990), (800, 1010), (1200, 990), (1720, 1000)]]).area_d()}" '
          f'fill="#ffffff" opacity="0.85"/>')
    sand = s.lin([(0, "#fde8b4"), (1, "#f6d58e")], 0, 990, 0, H, user=True)
    s.add(f'<path d="{shore.area_d()}" fill="{sand}"/>')
    p.starfish(s, 900, 1070, 24, "#ff7a5c", rot=20)
    p.shell(s, 1150, 1060, 15)
    p.palm(s, 1530, 1070, 1.45, lean=-1)
