#!/usr/bin/env python3
"""Writes the game's vector art (assets/art/*.json).

Each piece is a list of parts painted in order: polygons, circles, ellipses, rectangles
and rounded rectangles in world units, pivot at (0, 0). Every part names a colour role
("wall", "roof", "dirt", ...) so that the colour theme of a level can recolour it; the
colour written here is what shows without a theme.

Run from the repository root: scripts/gen_art.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "art")

# The colours the art shows without a theme, by role.
COLORS = {
    # ground
    "grass": "#5fae3b", "grassDark": "#3f8a2a", "dirt": "#8a5a32", "dirtDark": "#6b4224",
    "pebble": "#a89a8a",
    # houses
    "wall": "#ead5ab", "wallShade": "#cfb88c", "roof": "#b9473a", "roofShade": "#8e3329",
    "window": "#7ec8e3", "windowFrame": "#fbf6ea", "door": "#7a4a2b", "chimney": "#8a5a44",
    # castle
    "stone": "#b3b1b8", "stoneShade": "#8d8b96", "towerRoof": "#4a5fa8", "flag": "#e03a3a",
    "slit": "#34323f", "gate": "#5c3b22",
    # coin
    "coin": "#f7c93e", "coinRim": "#d8921a", "coinShine": "#fff4b8",
    # dragon
    "dragonBody": "#3fa34d", "dragonBelly": "#eed86c", "dragonSpike": "#f4eedb",
    "dragonWing": "#2d7a39", "wingMembrane": "#86cc7e", "eye": "#ffffff", "pupil": "#1b1b1b",
    "nostril": "#1f5e29",
    # princess
    "skin": "#f5cba8", "dress": "#e466a8", "dressShade": "#b94689", "hair": "#f2c638",
    "crown": "#ffd84a", "face": "#2a1a1a",
}


def part(shape, role, **kw):
    d = {"shape": shape}
    d.update({k: (round(v, 3) if isinstance(v, float) else v) for k, v in kw.items()})
    d["role"] = role
    d["color"] = COLORS[role]
    return d


def poly(role, pts):
    return part("polygon", role, points=[[round(x, 3), round(y, 3)] for x, y in pts])


def rect(role, cx, cy, w, h, rot=0.0):
    kw = dict(center=[cx, cy], size=[w, h])
    if rot:
        kw["rotation"] = rot
    return part("rect", role, **kw)


def rrect(role, cx, cy, w, h, r, rot=0.0):
    kw = dict(center=[cx, cy], size=[w, h], radius=r)
    if rot:
        kw["rotation"] = rot
    return part("roundrect", role, **kw)


def circle(role, cx, cy, r):
    return part("circle", role, center=[cx, cy], radius=r)


def ellipse(role, cx, cy, rx, ry, rot=0.0):
    kw = dict(center=[cx, cy], radii=[rx, ry])
    if rot:
        kw["rotation"] = rot
    return part("ellipse", role, **kw)


def ground():
    # A 4 x 4 block of earth, its grass top at y = 0 (pivot top centre); pieces tile
    # side by side.
    parts = [rect("dirt", 0, -2, 4, 4)]
    band = [(-2, -1.3), (-1, -1.15), (0, -1.35), (1, -1.2), (2, -1.3),
            (2, -1.7), (1, -1.6), (0, -1.8), (-1, -1.55), (-2, -1.7)]
    parts.append(poly("dirtDark", band))
    for x, y, r in [(-1.4, -0.7, 0.12), (0.6, -0.55, 0.09), (1.5, -2.3, 0.14), (-0.5, -2.5, 0.1), (-1.1, -3.4, 0.12), (0.9, -3.2, 0.1)]:
        parts.append(circle("pebble", x, y, r))
    parts.append(rect("grass", 0, -0.12, 4, 0.3))
    tufts = []
    for i in range(8):
        x = -1.75 + i * 0.5
        tufts.append(poly("grassDark", [(x - 0.12, 0.02), (x + 0.12, 0.02), (x, 0.2)]))
    return parts + tufts


def building():
    # A town house, pivot at the bottom centre: 3 wide, walls 3.4 high, roof to 4.6.
    p = [rect("wall", 0, 1.7, 3, 3.4), rect("wallShade", 1.3, 1.7, 0.4, 3.4),
         rect("chimney", 0.85, 4.3, 0.36, 0.9),
         poly("roof", [(-1.75, 3.35), (1.75, 3.35), (1.15, 4.6), (-1.15, 4.6)]),
         poly("roofShade", [(-1.75, 3.35), (1.75, 3.35), (1.6, 3.55), (-1.6, 3.55)])]
    for cx, cy in [(-0.7, 2.55), (0.7, 2.55), (-0.7, 1.25)]:
        p.append(rrect("windowFrame", cx, cy, 0.8, 0.9, 0.06))
        p.append(rect("window", cx, cy, 0.62, 0.72))
        p.append(rect("windowFrame", cx, cy, 0.62, 0.06))
        p.append(rect("windowFrame", cx, cy, 0.06, 0.72))
    p.append(rrect("door", 0.7, 0.58, 0.7, 1.16, 0.12))
    p.append(circle("coinRim", 0.9, 0.58, 0.05))
    return p


def crenels(role, x0, x1, y, n, h=0.35):
    w = (x1 - x0) / (2 * n - 1)
    return [rect(role, x0 + w * (2 * i + 0.5), y + h / 2, w, h) for i in range(n)]


def castle():
    # The castle at the end of the town, pivot at the bottom centre: a keep between two
    # towers with blue roofs, 7 wide and 6.4 high with the flags.
    p = [rect("stone", 0, 2.0, 4.4, 4.0)]
    p += crenels("stone", -2.2, 2.2, 4.0, 6)
    p.append(rect("stoneShade", 0, 0.15, 4.4, 0.3))
    p.append(rrect("gate", 0, 0.9, 1.3, 1.8, 0.6))
    p.append(rect("gate", 0, 0.45, 1.3, 0.9))
    for x in (-1.3, 1.3):
        p.append(rrect("slit", x, 2.6, 0.3, 0.7, 0.12))
    for sx in (-1, 1):
        cx = sx * 2.7
        p.append(rect("stone", cx, 2.5, 1.5, 5.0))
        p.append(rect("stoneShade", cx + sx * 0.6, 2.5, 0.3, 5.0))
        p.append(poly("towerRoof", [(cx - 0.95, 5.0), (cx + 0.95, 5.0), (cx, 6.3)]))
        p.append(rect("stoneShade", cx, 6.55, 0.06, 0.5))
        p.append(poly("flag", [(cx + 0.03, 6.8), (cx + 0.55, 6.65), (cx + 0.03, 6.5)]))
        p.append(rrect("slit", cx, 3.6, 0.28, 0.6, 0.1))
        p.append(rrect("slit", cx, 1.9, 0.28, 0.6, 0.1))
    return p


def tower():
    # A lone watch tower, pivot at the bottom centre: 1.8 wide, 6.8 high with its flag.
    p = [rect("stone", 0, 2.6, 1.8, 5.2), rect("stoneShade", 0.72, 2.6, 0.36, 5.2)]
    p += crenels("stone", -1.0, 1.0, 5.2, 4, 0.3)
    p.append(rect("stone", 0, 5.25, 2.0, 0.2))
    p.append(poly("towerRoof", [(-1.05, 5.5), (1.05, 5.5), (0, 6.5)]))
    p.append(rect("stoneShade", 0, 6.7, 0.06, 0.45))
    p.append(poly("flag", [(0.03, 6.95), (0.6, 6.8), (0.03, 6.65)]))
    for y in (4.2, 2.9):
        p.append(rrect("slit", 0, y, 0.32, 0.7, 0.12))
    p.append(rrect("gate", 0, 0.6, 0.8, 1.2, 0.35))
    return p


def coin():
    # A coin 0.7 across, pivot at its centre.
    return [circle("coinRim", 0, 0, 0.35), circle("coin", 0, 0, 0.27),
            ellipse("coinShine", -0.12, 0.13, 0.08, 0.05, 35.0)]


def dragon_head():
    # The head, facing right, pivot at the neck where it joins the first body segment.
    return [
        poly("dragonSpike", [(0.05, 0.3), (0.3, 0.42), (-0.35, 0.85)]),
        poly("dragonSpike", [(0.35, 0.4), (0.55, 0.45), (0.05, 0.95)]),
        ellipse("dragonBody", 0.45, 0.05, 0.6, 0.45),
        ellipse("dragonBody", 1.0, -0.05, 0.45, 0.3),
        poly("dragonBelly", [(0.2, -0.25), (1.35, -0.2), (1.2, -0.32), (0.35, -0.38)]),
        circle("nostril", 1.3, 0.06, 0.05),
        circle("eye", 0.6, 0.2, 0.15),
        circle("pupil", 0.65, 0.2, 0.075),
    ]


def dragon_segment():
    # One round piece of the body; the game strings these behind the head.
    return [
        poly("dragonSpike", [(-0.18, 0.38), (0.18, 0.38), (0, 0.62)]),
        circle("dragonBody", 0, 0, 0.45),
        ellipse("dragonBelly", 0, -0.18, 0.34, 0.2),
    ]


def dragon_tail():
    # The tail's tip, pointing left, pivot where it joins the last segment.
    return [
        poly("dragonBody", [(0.15, 0.3), (0.15, -0.3), (-0.9, -0.05), (-0.9, 0.05)]),
        poly("dragonSpike", [(-0.8, 0), (-1.1, 0.3), (-1.35, 0), (-1.1, -0.3)]),
    ]


def dragon_wing():
    # A wing spread up and back, pivot at the shoulder.
    tips = [(-0.6, 1.5), (-1.2, 1.15), (-1.55, 0.55)]
    membrane = [(0, 0), (0.15, 0.3), tips[0], (-0.75, 1.05), tips[1], (-1.2, 0.55),
                tips[2], (-0.55, 0.1)]
    p = [poly("wingMembrane", membrane)]
    for tx, ty in tips:
        ang = math.degrees(math.atan2(ty, tx))
        length = math.hypot(tx, ty)
        p.append(rect("dragonWing", tx / 2, ty / 2, length, 0.09, ang))
    p.append(circle("dragonWing", 0, 0, 0.14))
    return p


def princess():
    # The princess riding the dragon, pivot at her seat (bottom centre), 1.2 tall.
    return [
        ellipse("hair", -0.05, 0.88, 0.24, 0.3),
        poly("dress", [(-0.35, 0), (0.35, 0), (0.14, 0.55), (-0.14, 0.55)]),
        poly("dressShade", [(-0.35, 0), (0.35, 0), (0.3, 0.1), (-0.3, 0.1)]),
        rrect("dress", 0, 0.6, 0.3, 0.22, 0.06),
        rrect("skin", 0.22, 0.45, 0.32, 0.09, 0.04, 25.0),
        circle("skin", 0.03, 0.88, 0.19),
        poly("hair", [(-0.2, 0.95), (0.2, 1.02), (0.15, 1.1), (-0.18, 1.08)]),
        poly("crown", [(-0.14, 1.05), (0.14, 1.05), (0.17, 1.2), (0.07, 1.12), (0, 1.22),
                       (-0.07, 1.12), (-0.17, 1.2)]),
        circle("face", 0.1, 0.9, 0.025),
        circle("face", -0.01, 0.9, 0.025),
    ]


ART = {
    "ground": ground, "building": building, "castle": castle, "tower": tower, "coin": coin,
    "dragon_head": dragon_head, "dragon_segment": dragon_segment, "dragon_tail": dragon_tail,
    "dragon_wing": dragon_wing, "princess": princess,
}


def write(name, parts):
    lines = ",\n".join("    " + json.dumps(p, separators=(", ", ": ")) for p in parts)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write('{\n  "parts": [\n' + lines + "\n  ]\n}\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, make in ART.items():
        write(name, make())
    print("wrote", len(ART), "pieces of art to", os.path.normpath(OUT))
