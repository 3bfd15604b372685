#!/usr/bin/env python3
"""The demolishable buildings the segments' building points name
("A_Pref/Budynki/World<w>/<kind>"), their facade art (assets/art/bud_<w>_<kind>.json)
and the rubble heap they leave ("Prefabs/GruzPrefab", art assets/art/gruz.json).

A building template, origin at its foot in the middle (x right, y up):
  - the root with BudynekDoRozw, on the building layer;
  - KontenerBudynku, the body that sinks: the facade art, a coarse grid of wall cells
    (trigger boxes on the building layer, found by the dragon's dig, the blasts' probes
    and the collapse probes) and the fittings of tools/building_fittings.py when it is
    there (glass, windows, a shop front);
  - Cegly: the trigger parts, brick cells with KolBud across the ground floor on the
    brick layer, from under the street to the top of the ground floor, so that a dragon
    running, digging or jumping low through the ground floor takes out every one of
    them, and so does a blast at the foot;
  - Koniec, the end marker, above the foot by the building's height: the body sinks
    by that much, out of sight below the street;
  - Gruz_<i>, the rubble points at the foot.

Each kind is described once in KINDS (size, look); the looks are drawn by the functions
below from that size, so the art, the cells and the sink always agree.

Called by make_segment_scenes.py; run alone from the repository root it writes the
same files: python3 tools/make_building_templates.py
"""
import os
import random
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
RESOURCES = os.path.join(ROOT, "assets", "resources")
ART = os.path.join(ROOT, "assets", "art")

BUILDING_LAYER = 14
BRICK_LAYER = 10
RUBBLE = "Prefabs/GruzPrefab"
DEBRIS_SOUND = "Data/Sounds/AudioBrick"

# The brick cells reach this far under the foot (the foot is a little under the street,
# and a dragon bursting out of the ground comes up through it) and up to the top of the
# ground floor, FLOOR above the foot.
CELL_BELOW = 1.6
FLOOR = 2.2
CELLS = 3  # brick cells in a row across the ground floor
WALL_CELL = 4.0  # the wall cells' largest side

# Per world, per kind: the look, the wall's width and height (without the roof or dome)
# and its colours. "wall" is the wall colour the theme may replace.
KINDS = {
    0: {
        "Budynek1": dict(look="town_house", w=5.0, h=5.0, floors=2, wall="#c9694a",
                         roof="#6b4a3a"),
        "Budynek2": dict(look="town_house", w=6.0, h=7.2, floors=3, wall="#d9a074",
                         roof="#7a3b32"),
        "Budynek3": dict(look="town_house", w=4.4, h=6.6, floors=3, wall="#b5705a",
                         roof="#4f5a68"),
    },
    1: {
        "Saloon": dict(look="saloon", w=6.0, h=5.6, wall="#b8834f", roof="#7a5230"),
        "Sklep": dict(look="store", w=5.4, h=4.6, wall="#c99b62", roof="#8a5a34"),
    },
    2: {
        "Baza": dict(look="base_module", w=6.4, h=3.6, wall="#c8d0e0", roof="#7c869c"),
        "Kopula": dict(look="dome", w=5.6, h=3.0, wall="#d4dcec", roof="#9fb0d8"),
    },
    3: {
        "Dom": dict(look="mud_house", w=5.2, h=4.4, wall="#d6a86a", roof="#8a5c32"),
        "Swiatynia": dict(look="temple", w=7.0, h=5.0, wall="#e6d2a4", roof="#c4a874"),
    },
}


def r2(v):
    return round(v, 2)


def building_path(world, kind):
    return "A_Pref/Budynki/World%d/%s" % (world, kind)


def building_name(world, kind):
    return "%s_W%d" % (kind, world)


def art_name(world, kind):
    return "bud_%d_%s" % (world, kind.lower())


# ---------------------------------------------------------------- art helpers


def rect(cx, cy, w, h, role, color):
    return {"shape": "rect", "center": [r2(cx), r2(cy)], "size": [r2(w), r2(h)],
            "role": role, "color": color}


def rrect(cx, cy, w, h, radius, role, color):
    return {"shape": "roundrect", "center": [r2(cx), r2(cy)], "size": [r2(w), r2(h)],
            "radius": r2(radius), "role": role, "color": color}


def poly(points, role, color):
    return {"shape": "polygon", "points": [[r2(x), r2(y)] for x, y in points],
            "role": role, "color": color}


def circle(cx, cy, radius, role, color):
    return {"shape": "circle", "center": [r2(cx), r2(cy)], "radius": r2(radius),
            "role": role, "color": color}


def ellipse(cx, cy, rx, ry, role, color):
    return {"shape": "ellipse", "center": [r2(cx), r2(cy)], "radii": [r2(rx), r2(ry)],
            "role": role, "color": color}


def shade(hex_color, k):
    """The colour darkened (k < 1) or lightened (k > 1)."""
    c = [int(hex_color[i:i + 2], 16) for i in (1, 3, 5)]
    if k < 1:
        c = [int(v * k) for v in c]
    else:
        c = [int(v + (255 - v) * (k - 1)) for v in c]
    return "#%02x%02x%02x" % tuple(max(0, min(255, v)) for v in c)


def window(cx, cy, w, h, frame="#f4eee0", glass="#7ec8e3"):
    return [rrect(cx, cy, w + 0.16, h + 0.16, 0.05, "windowFrame", frame),
            rect(cx, cy, w, h, "window", glass),
            rect(cx, cy, w, 0.06, "windowFrame", frame),
            rect(cx, cy, 0.06, h, "windowFrame", frame)]


def bricks(x0, x1, y0, y1, color, rng, course=0.36):
    """Mortar courses and a scatter of darker bricks over a wall."""
    parts = []
    y = y0 + course
    while y < y1 - 0.05:
        parts.append(rect((x0 + x1) / 2, y, x1 - x0, 0.04, "mortar", shade(color, 0.72)))
        y += course
    rows = int((y1 - y0) / course)
    for row in range(rows):
        for _ in range(max(1, int((x1 - x0) / 1.6))):
            bx = rng.uniform(x0 + 0.3, x1 - 0.3)
            parts.append(rect(bx, y0 + course * (row + 0.5), 0.5, course - 0.08, "brick",
                              shade(color, 0.86)))
    return parts


def window_rows(w, floors, y_first, floor_h, skip_ground=True):
    parts = []
    cols = max(2, int(w / 1.45))
    for f in range(floors):
        if skip_ground and f == 0:
            continue
        cy = y_first + f * floor_h
        for c in range(cols):
            cx = -w / 2 + w * (c + 0.5) / cols
            parts += window(cx, cy, 0.62, 0.78)
    return parts


# ---------------------------------------------------------------- looks, one per kind
# Each returns the art's parts and the building's whole height (roof included).


def town_house(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    floors = d["floors"]
    floor_h = (h - 0.3) / floors
    parts = [rect(0, h / 2, w, h, "wall", wall)]
    parts += bricks(-w / 2, w / 2, 0, h, wall, rng)
    parts.append(rect(w / 2 - 0.2, h / 2, 0.4, h, "wallShade", shade(wall, 0.8)))
    parts += window_rows(w, floors, floor_h * 0.55, floor_h)
    # The ground floor: a door with a step and a window either side.
    parts.append(rect(0, 0.08, 1.2, 0.16, "trim", "#9a948a"))
    parts.append(rrect(0, 0.75, 0.9, 1.4, 0.14, "door", "#6a3f24"))
    parts.append(rect(0, 0.75, 0.06, 1.3, "doorShade", "#4e2d19"))
    parts.append(circle(0.28, 0.72, 0.05, "knob", "#d8a01a"))
    for side in (-1, 1):
        parts += window(side * w * 0.32, 1.05, 0.78, 0.8)
    for f in range(1, floors):
        parts.append(rect(0, f * floor_h, w + 0.1, 0.1, "trim", "#eee4cc"))
    # The cornice and a pitched roof with a chimney.
    parts.append(rect(0, h, w + 0.3, 0.22, "trim", "#eee4cc"))
    ridge = h + min(2.2, w * 0.42)
    parts.append(rect(w * 0.25, ridge - 0.5, 0.42, 1.3, "chimney", "#7a4a3a"))
    parts.append(poly([(-w / 2 - 0.35, h + 0.1), (w / 2 + 0.35, h + 0.1),
                       (w * 0.18, ridge), (-w * 0.18, ridge)], "roof", roof))
    parts.append(poly([(-w / 2 - 0.35, h + 0.1), (w / 2 + 0.35, h + 0.1),
                       (w / 2 + 0.2, h + 0.3), (-w / 2 - 0.2, h + 0.3)], "roofShade",
                      shade(roof, 0.7)))
    return parts, ridge


def planks(x0, x1, y0, y1, color):
    parts = []
    x = x0 + 0.4
    while x < x1 - 0.1:
        parts.append(rect(x, (y0 + y1) / 2, 0.04, y1 - y0, "plank", shade(color, 0.75)))
        x += 0.4
    return parts


def saloon(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    front = h + 1.2  # the false front rises over the roof behind it
    parts = [rect(0, h * 0.9 / 2, w - 0.6, h * 0.9, "wallBack", shade(wall, 0.7))]
    parts.append(poly([(-w / 2, 0), (w / 2, 0), (w / 2, front - 0.5), (w * 0.22, front - 0.5),
                       (w * 0.22, front), (-w * 0.22, front), (-w * 0.22, front - 0.5),
                       (-w / 2, front - 0.5)], "wall", wall))
    parts += planks(-w / 2, w / 2, 0, front - 0.5, wall)
    parts.append(rect(0, front - 0.9, w * 0.7, 0.7, "sign", "#f1dca0"))
    parts.append(rect(0, front - 0.9, w * 0.62, 0.1, "signText", "#7a3b22"))
    # The upper floor: windows and a balcony rail; the porch roof over the ground floor.
    for side in (-1, 0, 1):
        parts += window(side * w * 0.3, h * 0.68, 0.7, 0.9, frame="#e8d2a8", glass="#f0c86a")
    parts.append(rect(0, h * 0.5, w + 0.2, 0.12, "rail", shade(roof, 0.8)))
    for i in range(9):
        parts.append(rect(-w / 2 + w * (i + 0.5) / 9, h * 0.5 + 0.25, 0.06, 0.5, "rail",
                          shade(roof, 0.8)))
    parts.append(poly([(-w / 2 - 0.4, FLOOR + 0.2), (w / 2 + 0.4, FLOOR + 0.2),
                       (w / 2 + 0.1, FLOOR + 0.65), (-w / 2 - 0.1, FLOOR + 0.65)], "awning",
                      roof))
    for x in (-w / 2 - 0.25, -w * 0.2, w * 0.2, w / 2 + 0.25):
        parts.append(rect(x, (FLOOR + 0.2) / 2, 0.14, FLOOR + 0.2, "post", shade(roof, 0.7)))
    # Swinging half doors and two dark windows.
    parts.append(rect(0, 0.95, 1.1, 1.9, "doorway", "#2e1f14"))
    parts.append(rect(-0.28, 1.0, 0.5, 0.8, "door", "#8a5a30"))
    parts.append(rect(0.28, 1.0, 0.5, 0.8, "door", "#8a5a30"))
    for side in (-1, 1):
        parts += window(side * w * 0.33, 1.2, 0.9, 0.75, frame="#e8d2a8", glass="#f0c86a")
    return parts, front


def store(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    front = h + 0.9
    parts = [rect(0, h * 0.85 / 2, w - 0.5, h * 0.85, "wallBack", shade(wall, 0.7))]
    parts.append(poly([(-w / 2, 0), (w / 2, 0), (w / 2, front - 0.4), (w * 0.35, front),
                       (-w * 0.35, front), (-w / 2, front - 0.4)], "wall", wall))
    parts += planks(-w / 2, w / 2, 0, front - 0.4, wall)
    parts.append(rect(0, front - 0.75, w * 0.66, 0.6, "sign", "#e9e2c8"))
    parts.append(rect(0, front - 0.75, w * 0.5, 0.1, "signText", "#2e5a3a"))
    parts += window(-w * 0.22, h * 0.7, 0.8, 0.8, frame="#ece0c0", glass="#8cc8d8")
    parts += window(w * 0.22, h * 0.7, 0.8, 0.8, frame="#ece0c0", glass="#8cc8d8")
    # A striped awning over the shop windows and the door.
    top, bottom = FLOOR + 0.75, FLOOR + 0.15
    stripes = 8
    for i in range(stripes):
        x0 = -w / 2 - 0.2 + (w + 0.4) * i / stripes
        x1 = -w / 2 - 0.2 + (w + 0.4) * (i + 1) / stripes
        parts.append(poly([(x0, bottom), (x1, bottom), (x1 * 0.92, top), (x0 * 0.92, top)],
                          "awning" if i % 2 == 0 else "awningStripe",
                          "#c23a2e" if i % 2 == 0 else "#f4ecd8"))
    parts.append(rect(0, FLOOR * 0.55, w * 0.8, FLOOR * 0.8, "shopWindow", "#9ad0dc"))
    parts.append(rrect(0, 0.85, 0.95, 1.7, 0.08, "door", "#6a4424"))
    parts.append(rect(0, 1.1, 0.6, 0.7, "window", "#9ad0dc"))
    return parts, front


def base_module(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    parts = [rrect(0, h / 2, w, h, 0.5, "wall", wall)]
    for i in range(1, 5):
        x = -w / 2 + w * i / 5
        parts.append(rect(x, h / 2, 0.08, h - 0.3, "rib", shade(wall, 0.8)))
    parts.append(rect(0, h * 0.08, w - 0.2, 0.16, "trim", shade(roof, 0.8)))
    for i in range(3):
        parts.append(circle(-w * 0.3 + w * 0.3 * i, h * 0.68, 0.36, "windowFrame", shade(roof, 0.9)))
        parts.append(circle(-w * 0.3 + w * 0.3 * i, h * 0.68, 0.26, "window", "#8ef0ff"))
    parts.append(rrect(w * 0.3, 0.95, 1.0, 1.7, 0.3, "hatch", roof))
    parts.append(rrect(w * 0.3, 0.95, 0.7, 1.4, 0.25, "door", shade(roof, 0.6)))
    # A solar panel and an aerial on the roof.
    parts.append(rect(-w * 0.15, h + 0.18, 0.12, 0.36, "metal", roof))
    parts.append(poly([(-w * 0.45, h + 0.3), (w * 0.1, h + 0.3), (w * 0.05, h + 0.75),
                       (-w * 0.4, h + 0.75)], "panel", "#3a4e8a"))
    parts.append(rect(w * 0.35, h + 0.7, 0.06, 1.4, "metal", roof))
    parts.append(circle(w * 0.35, h + 1.45, 0.12, "light", "#ff6a5a"))
    return parts, h + 1.6


def dome(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    r = w * 0.46
    top = h + r
    parts = [ellipse(0, h, r, r, "dome", roof)]
    parts.append(ellipse(-r * 0.3, h + r * 0.45, r * 0.28, r * 0.2, "domeShine",
                         shade(roof, 1.35)))
    for k in (-0.5, 0, 0.5):
        parts.append(rect(k * r, h + r * 0.5, 0.06, r * (1 - abs(k) * 0.6), "rib", shade(roof, 0.8)))
    parts.append(rect(0, h / 2, w, h, "wall", wall))
    parts.append(rect(0, h - 0.1, w + 0.2, 0.2, "trim", shade(roof, 0.75)))
    for i in range(4):
        parts.append(circle(-w * 0.36 + w * 0.24 * i, h * 0.62, 0.26, "windowFrame", shade(roof, 0.8)))
        parts.append(circle(-w * 0.36 + w * 0.24 * i, h * 0.62, 0.18, "window", "#8ef0ff"))
    parts.append(rrect(0, 0.8, 1.1, 1.5, 0.45, "door", shade(roof, 0.55)))
    parts.append(rect(0, top + 0.3, 0.08, 0.6, "metal", shade(roof, 0.7)))
    return parts, top + 0.6


def mud_house(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    parts = [rrect(0, h / 2, w, h, 0.35, "wall", wall)]
    for _ in range(int(w * h / 2.5)):
        parts.append(rect(rng.uniform(-w / 2 + 0.3, w / 2 - 0.3), rng.uniform(0.3, h - 0.3),
                          0.55, 0.26, "brick", shade(wall, 0.88)))
    parts.append(rect(0, h + 0.12, w + 0.1, 0.24, "trim", shade(wall, 0.8)))
    for i in range(5):  # the roof beams poking out under the parapet
        parts.append(rect(-w / 2 + w * (i + 0.5) / 5, h - 0.45, 0.5, 0.16, "beam", roof))
    for side in (-1, 1):
        parts.append(rect(side * w * 0.28, h * 0.62, 0.6, 0.6, "window", "#3a2414"))
        parts.append(rect(side * w * 0.28, h * 0.62 - 0.36, 0.8, 0.1, "beam", roof))
    parts.append(rrect(0, 0.8, 1.0, 1.6, 0.45, "door", "#4a2c16"))
    parts.append(rect(w * 0.28, 1.0, 0.5, 0.55, "window", "#3a2414"))
    return parts, h + 0.3


def temple(d, rng):
    w, h, wall, roof = d["w"], d["h"], d["wall"], d["roof"]
    parts = [rect(0, 0.2, w + 0.4, 0.4, "step", shade(wall, 0.8)),
             rect(0, 0.5, w, 0.25, "step", shade(wall, 0.9))]
    parts.append(rect(0, h / 2 + 0.3, w - 1.0, h - 0.6, "cella", shade(wall, 0.55)))
    cols = 6
    for i in range(cols):
        x = -w / 2 + 0.45 + (w - 0.9) * i / (cols - 1)
        parts.append(rect(x, h / 2 + 0.3, 0.5, h - 1.0, "wall", wall))
        parts.append(rect(x + 0.15, h / 2 + 0.3, 0.08, h - 1.0, "flute", shade(wall, 0.85)))
        parts.append(rect(x, h - 0.15, 0.8, 0.22, "capital", shade(wall, 1.1)))
    parts.append(rect(0, h + 0.15, w + 0.2, 0.5, "architrave", shade(wall, 1.1)))
    parts.append(rect(0, h + 0.45, w + 0.3, 0.14, "trim", shade(roof, 0.8)))
    peak = h + 0.5 + w * 0.2
    parts.append(poly([(-w / 2 - 0.2, h + 0.5), (w / 2 + 0.2, h + 0.5), (0, peak)],
                      "roof", roof))
    parts.append(poly([(-w / 2 + 0.6, h + 0.62), (w / 2 - 0.6, h + 0.62), (0, peak - 0.3)],
                      "roofShade", shade(roof, 0.8)))
    parts.append(rrect(0, 1.5, 1.0, 2.0, 0.45, "door", "#2c2218"))
    return parts, peak


LOOKS = {"town_house": town_house, "saloon": saloon, "store": store,
         "base_module": base_module, "dome": dome, "mud_house": mud_house, "temple": temple}


# ---------------------------------------------------------------- templates


def wall_cells(w, h):
    """A coarse grid of trigger boxes over the wall."""
    cols = max(1, int(-(-w // WALL_CELL)))
    rows = max(1, int(-(-h // WALL_CELL)))
    cw, ch = w / cols, h / rows
    cells = []
    for r in range(rows):
        for c in range(cols):
            cells.append({
                "name": "Sciana_%d_%d" % (r, c),
                "layer": BUILDING_LAYER,
                "position": [r2(-w / 2 + cw * (c + 0.5)), r2(ch * (r + 0.5)), 0],
                "components": [{"type": "BoxCollider2D", "isTrigger": True,
                                "size": [r2(cw), r2(ch)]}],
            })
    return cells


def brick_cells(w):
    """The trigger parts: brick cells side by side across the ground floor."""
    cw = w / CELLS
    hgt = CELL_BELOW + FLOOR
    return [{
        "name": "Cegla_%d" % i,
        "layer": BRICK_LAYER,
        "position": [r2(-w / 2 + cw * (i + 0.5)), r2(FLOOR - hgt / 2), 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r2(cw), r2(hgt)]},
                       {"type": "KolBud"}],
    } for i in range(CELLS)]


def load_fittings():
    """The fittings module of tools/, when it is there."""
    try:
        import building_fittings
    except ImportError:
        return None
    return building_fittings


def building_template(world, kind, d, fittings_module):
    name = building_name(world, kind)
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    w, h = d["w"], d["h"]
    _, height = LOOKS[d["look"]](d, random.Random(zlib.crc32(name.encode("utf-8"))))
    height = r2(height)
    fittings = []
    if fittings_module is not None:
        fittings = list(fittings_module.fittings(world, kind, w, h, rng))
    cells = brick_cells(w)
    rubble_xs = [-w * 0.3, w * 0.3] if w < 5.5 else [-w * 0.34, 0, w * 0.34]
    rubble = [{"name": "Gruz_%d" % i, "position": [r2(x), 0, 0]}
              for i, x in enumerate(rubble_xs)]
    root = name

    def ref(path):
        return {"ref": root + "/" + path}

    container = {
        "name": "KontenerBudynku",
        "layer": BUILDING_LAYER,
        "components": [{"type": "VectorSprite", "art": art_name(world, kind),
                        "sortingLayer": "Background", "sortingOrder": 0}],
        "children": wall_cells(w, h) + [{"name": "Cegly", "children": cells}] + fittings,
    }
    return {"object": {
        "name": root,
        "layer": BUILDING_LAYER,
        "components": [{
            "type": "BudynekDoRozw",
            "KontenerBudynku": ref("KontenerBudynku"),
            "Trigerry": [ref("KontenerBudynku/Cegly/" + c["name"]) for c in cells],
            "Koniec": ref("Koniec"),
            "SapmGruzy": [ref(p["name"]) for p in rubble],
            "OdlogsRozw": DEBRIS_SOUND,
            "Maska": "Buildings",
        }, {
            # the window panes take the time of day's window colour; the facade keeps
            # its own art
            "type": "BudKolor",
            "OknaTk2": [ref("KontenerBudynku/" + f["name"]) for f in fittings
                        if f.get("name", "").startswith(("Okno_", "Szyba_"))
                        and any(c.get("type") == "VectorSprite" for c in f.get("components", []))],
        }],
        "children": [container, {"name": "Koniec", "position": [0, height, 0]}] + rubble,
    }}


def facade_art(world, kind, d):
    name = building_name(world, kind)
    parts, _ = LOOKS[d["look"]](d, random.Random(zlib.crc32(name.encode("utf-8"))))
    return {"parts": parts}


def rubble_art():
    """A heap of broken bricks, its foot at the pivot, tall enough to stand out of the
    street where a house went down."""
    rng = random.Random(zlib.crc32(b"GruzPrefab"))
    brick, dark = "#a85a3c", "#7a3e28"
    parts = [poly([(-2.2, 0), (2.2, 0), (1.5, 1.1), (0.4, 2.0), (-0.7, 1.75), (-1.6, 0.95)],
                  "rubble", "#8a6a58")]
    for _ in range(22):
        x = rng.uniform(-1.7, 1.7)
        y = rng.uniform(0.2, 1.75 - abs(x) * 0.75)
        parts.append({"shape": "rect", "center": [r2(x), r2(y)], "size": [0.62, 0.3],
                      "rotation": r2(rng.uniform(-40, 40)), "role": "brick",
                      "color": brick if rng.random() < 0.6 else dark})
    for _ in range(6):
        parts.append(circle(rng.uniform(-1.9, 1.9), rng.uniform(0.05, 0.35), rng.uniform(0.1, 0.2),
                            "stone", "#6e625a"))
    return {"parts": parts}


def rubble_template():
    return {"object": {
        "name": "GruzPrefab",
        "components": [{"type": "VectorSprite", "art": "gruz", "sortingLayer": "Background",
                        "sortingOrder": 5}],
    }}


def write_all(write):
    """Every building template, its art and the rubble heap, through `write(path, obj)`."""
    fittings_module = load_fittings()
    for world, kinds in KINDS.items():
        for kind, d in kinds.items():
            write(os.path.join(RESOURCES, building_path(world, kind) + ".json"),
                  building_template(world, kind, d, fittings_module))
            write(os.path.join(ART, art_name(world, kind) + ".json"), facade_art(world, kind, d))
    write(os.path.join(RESOURCES, RUBBLE + ".json"), rubble_template())
    write(os.path.join(ART, "gruz.json"), rubble_art())


if __name__ == "__main__":
    import make_segment_scenes

    write_all(make_segment_scenes.write)
    print("building templates written")
