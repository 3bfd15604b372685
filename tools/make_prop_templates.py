#!/usr/bin/env python3
"""Writes the breakable props of the town and what they leave behind:

  - the street props per world, assets/resources/A_Pref/Rekwizyty/World<w>/<Kind>.json
    (crates, picket fences, shop signs, awnings, TNT crates, surprise crates, gas cans,
    loose gas bottles, red lanterns, goo pods), spawned by the segments' pool-"P" points
    (tools/segment_props.py places them);
  - the pieces they throw, assets/resources/A_Pref/Rekwizyty/Kawalki/<Piece>.json;
  - the run hub's wall-scrap decal P/SVG_skrawek, its scrap mark P/Kasownik, the safe a
    window drops P/SejfBOnus, which pays out the coin pack Prefabs/MegaCoin;
  - their art, assets/art/prop_*.json, and their sound events,
    assets/resources/Data/Sounds/Prop_*.json.

Every pooled prop and piece carries ObiektMojejPooli, so the run hub puts it back once
it is far behind. The building fittings (panes, windows, shop fronts) are children of
the building templates: tools/building_fittings.py makes them, with the art written here.

Run from the repository root: python3 tools/make_prop_templates.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
RESOURCES = os.path.join(ROOT, "assets", "resources")
ART = os.path.join(ROOT, "assets", "art")

PROPS = "A_Pref/Rekwizyty"
PIECES = PROPS + "/Kawalki"
FRONTS = PROPS + "/Fasady"  # the buildings' shop fronts
SHOP_WIDTH = 2.4  # a shop front's art at scale 1

# Physics layers (assets/config/layers.json).
DEFAULT, NEUTRAL, DEBRIS, LOOSE, COINS = 0, 8, 9, 16, 20

SORT = "Default"  # props stand in front of the buildings and behind the dragon

# Per world: the wood, the paint of signs and awnings, and which street props it has.
WORLDS = {
    0: dict(wood="#b9803f", paint="#c9473a", cloth=["#d9443a", "#3a7ad9"], lantern=True,
            goo=False),
    1: dict(wood="#a8703e", paint="#3c6e8f", cloth=["#e0b040", "#b04a2a"], lantern=True,
            goo=False),
    2: dict(wood="#8a8fa8", paint="#5a7ac8", cloth=["#7ad0e0", "#a07ae0"], lantern=False,
            goo=True),
    3: dict(wood="#c39a5a", paint="#a0522d", cloth=["#e8c040", "#3a9a6a"], lantern=True,
            goo=False),
}

# The street props, by kind: what tools/segment_props.py may place.
KINDS = ["Skrzynia", "Plotek", "Szyld", "Markiza", "Tnt", "TntBalon", "Niespodzianka",
         "Kanister", "Butla", "Lampion", "Glut"]


def prop_path(world, kind):
    return "%s/World%d/%s" % (PROPS, world, kind)


def prop_name(world, kind):
    return "%s_W%d" % (kind, world)


def kinds_of(world):
    w = WORLDS[world]
    return [k for k in KINDS if (k != "Lampion" or w["lantern"]) and (k != "Glut" or w["goo"])]


# ---------------------------------------------------------------- art


def part(shape, role, color, **kw):
    d = {"shape": shape}
    d.update({k: (round(v, 3) if isinstance(v, float) else v) for k, v in kw.items()})
    d["role"] = role
    d["color"] = color
    return d


def rect(role, color, cx, cy, w, h, rot=0.0):
    kw = dict(center=[round(cx, 3), round(cy, 3)], size=[round(w, 3), round(h, 3)])
    if rot:
        kw["rotation"] = rot
    return part("rect", role, color, **kw)


def rrect(role, color, cx, cy, w, h, r):
    return part("roundrect", role, color, center=[round(cx, 3), round(cy, 3)],
                size=[round(w, 3), round(h, 3)], radius=r)


def circle(role, color, cx, cy, r):
    return part("circle", role, color, center=[round(cx, 3), round(cy, 3)], radius=r)


def poly(role, color, pts):
    return part("polygon", role, color, points=[[round(x, 3), round(y, 3)] for x, y in pts])


def art_crate(wood, dark):
    """A plank crate with a frame and cross bracing, 1 x 1 about its centre."""
    return [
        rect("wood", wood, 0, 0, 1, 1),
        rect("woodDark", dark, 0, 0.46, 1, 0.09), rect("woodDark", dark, 0, -0.46, 1, 0.09),
        rect("woodDark", dark, 0.46, 0, 0.09, 1), rect("woodDark", dark, -0.46, 0, 0.09, 1),
        rect("woodDark", dark, 0, 0, 1.2, 0.1, 45.0), rect("woodDark", dark, 0, 0, 1.2, 0.1, -45.0),
        rect("wood", "#d8a862", 0, 0.2, 0.82, 0.03), rect("wood", "#d8a862", 0, -0.2, 0.82, 0.03),
    ]


def art_plank(wood, dark):
    return [rect("wood", wood, 0, 0, 0.8, 0.16), rect("woodDark", dark, 0, -0.05, 0.8, 0.04),
            circle("woodDark", dark, -0.3, 0.01, 0.025), circle("woodDark", dark, 0.3, 0.01, 0.025)]


def art_tnt():
    """A red TNT crate with three sticks showing above it and a fuse, pivot at its foot."""
    red, dark = "#c8281e", "#7e1410"
    parts = [rect("tntStick", "#e04a30", x, 0.95, 0.2, 0.32) for x in (-0.25, 0, 0.25)]
    parts += [rect("tntStickTop", "#f0d0a0", x, 1.1, 0.2, 0.04) for x in (-0.25, 0, 0.25)]
    parts += [
        rect("tnt", red, 0, 0.42, 0.9, 0.84),
        rect("tntDark", dark, 0, 0.8, 0.9, 0.08), rect("tntDark", dark, 0, 0.04, 0.9, 0.08),
        rect("tntDark", dark, 0.41, 0.42, 0.08, 0.84), rect("tntDark", dark, -0.41, 0.42, 0.08, 0.84),
        rect("tntLabel", "#f4e6c8", 0, 0.42, 0.62, 0.3),
        # "TNT" in block letters on the label
        rect("tntText", dark, -0.18, 0.5, 0.14, 0.04), rect("tntText", dark, -0.18, 0.41, 0.04, 0.16),
        rect("tntText", dark, -0.03, 0.42, 0.03, 0.18), rect("tntText", dark, 0.05, 0.42, 0.03, 0.18),
        rect("tntText", dark, 0.01, 0.42, 0.1, 0.03, -58.0),
        rect("tntText", dark, 0.19, 0.5, 0.14, 0.04), rect("tntText", dark, 0.19, 0.41, 0.04, 0.16),
        poly("fuse", "#3a3030", [(0, 1.12), (0.04, 1.12), (0.2, 1.36), (0.16, 1.38)]),
    ]
    return parts


def art_balloon():
    return [poly("string", "#5a5a5a", [(0, 0), (0.03, 0), (0.03, 1.2), (0, 1.2)]),
            part("ellipse", "balloon", "#e84a8a", center=[0.015, 1.65], radii=[0.42, 0.52]),
            circle("balloonShine", "#ffb0d0", -0.13, 1.82, 0.09),
            poly("balloon", "#c03070", [(-0.06, 1.1), (0.09, 1.1), (0.015, 1.18)])]


def art_fence(paint):
    """A white picket fence, 2.4 wide, pivot at its foot centre."""
    parts = [rect("fence", paint, 0, 0.32, 2.4, 0.1), rect("fence", paint, 0, 0.66, 2.4, 0.1)]
    for i in range(7):
        x = -1.08 + i * 0.36
        parts.append(poly("fence", paint, [(x - 0.11, 0), (x + 0.11, 0), (x + 0.11, 0.82),
                                           (x, 0.98), (x - 0.11, 0.82)]))
        parts.append(rect("fenceShade", "#c8c8c0", x + 0.08, 0.41, 0.04, 0.8))
    return parts


def art_sign_post():
    return [rect("post", "#5a3a22", -0.7, 1.3, 0.14, 2.6), rect("post", "#5a3a22", -0.15, 2.45, 1.2, 0.1),
            rect("chain", "#3a3a3a", -0.45, 2.22, 0.03, 0.36), rect("chain", "#3a3a3a", 0.2, 2.22, 0.03, 0.36)]


def art_sign(paint):
    """A hanging shop sign with a painted frame and a boot on it."""
    return [rrect("sign", paint, -0.12, 1.8, 1.0, 0.62, 0.08),
            rrect("signFrame", "#f4e0b0", -0.12, 1.8, 0.86, 0.48, 0.05),
            rrect("sign", paint, -0.12, 1.8, 0.76, 0.38, 0.04),
            poly("signMark", "#f4e0b0", [(-0.3, 1.66), (0.12, 1.66), (0.12, 1.74), (-0.08, 1.76),
                                          (-0.1, 1.96), (-0.26, 1.96)])]


def art_awning(cloth, poles="#6a4a2a"):
    """A market stall's striped awning on two poles, 2 wide, pivot at its foot."""
    parts = [rect("pole", poles, -0.9, 0.9, 0.08, 1.8), rect("pole", poles, 0.9, 0.9, 0.08, 1.8),
             rect("counter", "#8a5a32", 0, 0.45, 1.9, 0.9), rect("counterTop", "#b07840", 0, 0.92, 2.0, 0.08)]
    for i in range(5):
        x0 = -1.05 + i * 0.42
        col = cloth if i % 2 == 0 else "#f4f0e8"
        parts.append(poly("awning", col, [(x0, 1.75), (x0 + 0.42, 1.75), (x0 + 0.42, 2.05), (x0, 2.05)]))
        parts.append(part("ellipse", "awning", col, center=[x0 + 0.21, 1.75], radii=[0.21, 0.12]))
    return parts


def art_surprise():
    gold, dark = "#f0c020", "#a07810"
    return art_crate(gold, dark)[:5] + [
        poly("mark", "#ffffff", [(-0.16, 0.2), (-0.16, 0.32), (0.0, 0.38), (0.16, 0.3), (0.16, 0.12),
                                 (0.04, 0.04), (0.04, -0.08), (-0.06, -0.08), (-0.06, 0.08), (0.06, 0.16),
                                 (0.06, 0.26), (0.0, 0.29), (-0.06, 0.26), (-0.06, 0.2)]),
        rect("mark", "#ffffff", -0.01, -0.22, 0.11, 0.11)]


def art_gas_can():
    red, dark = "#d83a2a", "#8a2016"
    return [rrect("can", red, 0, 0.42, 0.62, 0.84, 0.08),
            rect("canDark", dark, 0, 0.42, 0.62, 0.06), poly("canDark", dark, [(-0.2, 0.1), (0.2, 0.74),
                                                                                (0.14, 0.78), (-0.26, 0.14)]),
            rect("handle", dark, -0.06, 0.9, 0.34, 0.1), rect("spout", "#c0c0c0", 0.24, 0.9, 0.1, 0.16, -30.0),
            circle("warn", "#f4d03a", 0.12, 0.32, 0.1)]


def art_bottle():
    return [rrect("bottle", "#3a8ad0", 0, 0, 0.36, 0.66, 0.14), rect("bottleCap", "#c0c0c0", 0, 0.38, 0.14, 0.12),
            rect("bottleBand", "#f4f0e8", 0, 0.04, 0.36, 0.1), rect("bottleShine", "#8ac0f0", -0.1, 0.04, 0.05, 0.4)]


def art_sheet():
    return [poly("metal", "#b8b8c0", [(-0.3, -0.1), (0.28, -0.14), (0.3, 0.1), (-0.24, 0.12)])]


def art_lantern():
    return [rect("string", "#3a3030", 0, 0.5, 0.03, 0.4), rect("lanternCap", "#3a2a1a", 0, 0.3, 0.3, 0.08),
            part("ellipse", "lantern", "#e02a2a", center=[0, 0], radii=[0.3, 0.3]),
            rect("lanternRib", "#a01818", 0, 0, 0.04, 0.58), rect("lanternCap", "#3a2a1a", 0, -0.3, 0.22, 0.06),
            circle("lanternGlow", "#ffb060", -0.1, 0.08, 0.07)]


def art_goo():
    return [part("ellipse", "goo", "#5ad05a", center=[0, 0.28], radii=[0.5, 0.3]),
            part("ellipse", "gooShine", "#b0f0a0", center=[-0.18, 0.4], radii=[0.12, 0.06]),
            circle("gooBubble", "#3aa03a", 0.2, 0.3, 0.06)]


def art_safe():
    """A grey safe with a dial and a handle, 0.9 x 0.9 about its centre."""
    return [rrect("safe", "#7a7e86", 0, 0, 0.9, 0.9, 0.06), rrect("safeDoor", "#9a9ea8", 0, 0, 0.72, 0.72, 0.04),
            circle("dial", "#4a4e56", -0.08, 0.04, 0.18), circle("dialFace", "#d8d8d8", -0.08, 0.04, 0.13),
            rect("dialMark", "#4a4e56", -0.08, 0.12, 0.03, 0.08), rect("handle", "#4a4e56", 0.22, 0.04, 0.06, 0.3),
            rect("hinge", "#5a5e66", -0.36, 0.22, 0.05, 0.12), rect("hinge", "#5a5e66", -0.36, -0.22, 0.05, 0.12)]


def art_hole(seed):
    """A dark jagged hole with loose bricks at its rim, about 0.9 across."""
    import math
    import random
    rng = random.Random(seed)
    pts = []
    n = 11
    for i in range(n):
        a = 2 * math.pi * i / n
        r = (0.28 if i % 2 else 0.44) * rng.uniform(0.8, 1.15)
        pts.append((r * math.cos(a), r * 0.85 * math.sin(a)))
    inner = [(x * 0.62, y * 0.62) for x, y in pts]
    parts = [poly("holeRim", "#5a3a2a", pts), poly("hole", "#17110f", inner)]
    for k in range(3):
        a = 2 * math.pi * (k + rng.random() * 0.5) / 3
        parts.append(rect("brick", "#a85a3a", 0.42 * math.cos(a), 0.36 * math.sin(a), 0.22, 0.1,
                          round(math.degrees(a) + 90, 1)))
    return parts


def art_pane():
    return [rect("glass", "#a8d8f0", 0, 0, 0.6, 0.7), poly("glassShine", "#e8f6ff", [(-0.22, 0.3), (-0.1, 0.3),
                                                                                     (-0.26, 0.0), (-0.3, 0.0)])]


def art_window():
    return [rrect("windowFrame", "#fbf6ea", 0, 0, 0.8, 0.9, 0.06), rect("window", "#6ab4d8", 0, 0, 0.62, 0.72),
            rect("windowFrame", "#fbf6ea", 0, 0, 0.62, 0.06), rect("windowFrame", "#fbf6ea", 0, 0, 0.06, 0.72),
            rect("sill", "#c8b890", 0, -0.48, 0.92, 0.08)]


def art_shopfront(cloth, broken=False):
    """A ground-floor shop front 2.4 wide, pivot at its foot: a big window under a
    striped awning; broken, the window gapes and the awning hangs torn."""
    parts = [rect("shopFrame", "#6a4a2a", 0, 0.9, 2.4, 1.8)]
    if broken:
        parts += [poly("shopWindow", "#1a1a22", [(-1.0, 0.3), (0.5, 0.3), (0.62, 0.9), (0.4, 1.5), (-1.0, 1.5)]),
                  poly("glass", "#a8d8f0", [(0.5, 0.3), (0.8, 0.3), (0.8, 1.1), (0.62, 0.9)])]
        for i in range(3):
            x0 = -1.2 + i * 0.48
            col = cloth if i % 2 == 0 else "#f4f0e8"
            parts.append(poly("awning", col, [(x0, 1.85), (x0 + 0.48, 1.85), (x0 + 0.4, 1.45), (x0 - 0.04, 1.55)]))
        return parts
    parts += [rect("shopWindow", "#8ac8e8", -0.2, 0.9, 1.6, 1.2), rect("glassShine", "#d8f0ff", -0.6, 1.1, 0.12, 0.6, 20.0),
              rect("door", "#7a4a2b", 0.86, 0.7, 0.5, 1.4)]
    for i in range(5):
        x0 = -1.2 + i * 0.48
        col = cloth if i % 2 == 0 else "#f4f0e8"
        parts.append(poly("awning", col, [(x0, 1.85), (x0 + 0.48, 1.85), (x0 + 0.48, 2.2), (x0, 2.2)]))
        parts.append(part("ellipse", "awning", col, center=[x0 + 0.24, 1.85], radii=[0.24, 0.12]))
    return parts


def all_art():
    arts = {
        "prop_tnt": art_tnt(), "prop_balloon": art_balloon(), "prop_sign_post": art_sign_post(),
        "prop_surprise": art_surprise(), "prop_gas_can": art_gas_can(), "prop_bottle": art_bottle(),
        "prop_sheet": art_sheet(), "prop_lantern": art_lantern(), "prop_goo": art_goo(),
        "prop_safe": art_safe(), "prop_pane": art_pane(), "prop_window": art_window(),
        "prop_fence": art_fence("#f4f4ee"),
    }
    for i in range(3):
        arts["prop_hole_%d" % i] = art_hole(17 + i)
    for w, d in WORLDS.items():
        dark = "#6a4220"
        arts["prop_crate_%d" % w] = art_crate(d["wood"], dark)
        arts["prop_crate_dark_%d" % w] = art_crate("#8a5a2a", "#4a2a12")
        arts["prop_plank_%d" % w] = art_plank(d["wood"], dark)
        arts["prop_sign_%d" % w] = art_sign(d["paint"])
        for k, c in enumerate(d["cloth"]):
            arts["prop_awning_%d_%d" % (w, k)] = art_awning(c)
            arts["prop_shopfront_%d_%d" % (w, k)] = art_shopfront(c)
            arts["prop_shopfront_broken_%d_%d" % (w, k)] = art_shopfront(c, broken=True)
    return arts


# ---------------------------------------------------------------- objects


def sprite(art, order=100, layer=SORT, color="#ffffff"):
    return {"type": "VectorSprite", "art": art, "sortingLayer": layer, "sortingOrder": order,
            "color": color}


def box(size, offset=(0, 0), trigger=True):
    c = {"type": "BoxCollider2D", "isTrigger": trigger, "size": [round(size[0], 3), round(size[1], 3)]}
    if offset != (0, 0):
        c["offset"] = [round(offset[0], 3), round(offset[1], 3)]
    return c


def sound(name):
    return "Data/Sounds/" + name


def look(name, art, order=100, active=True, pos=(0, 0)):
    o = {"name": name, "components": [sprite(art, order)]}
    if pos != (0, 0):
        o["position"] = [pos[0], pos[1], 0]
    if not active:
        o["active"] = False
    return o


def pooled():
    return {"type": "ObiektMojejPooli"}


def sparks(root, name, pos, rate=10):
    """Fuse sparks that keep their real speed in slow motion."""
    return {"name": name, "position": [pos[0], pos[1], -0.1], "components": [
        {"type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": 5, "playOnAwake": True,
         "looping": True, "rateOverTime": rate, "duration": 1, "startLifetime": [0.15, 0.35],
         "startSpeed": [0.6, 1.6], "startSize": [0.05, 0.11], "startColor": {"min": "#fff08a", "max": "#ff8a20"},
         "particleShape": 1, "emitSpread": 120, "emitAngle": 90, "gravityModifier": 0.3,
         "maxParticles": 12, "randomSeed": 31},
        {"type": "UnscaledTimeParticle", "Part": {"ref": root + "/" + name}}]}


def piece_template(name, art, size, layer=DEBRIS):
    """A piece a prop throws: a small body on the debris layer that fades after 3 s."""
    return {"object": {
        "name": name, "layer": layer,
        "components": [
            {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "angularDrag": 0.5},
            box(size, trigger=False),
            {"type": "usunPoCzasie", "TimeToRemove": 3, "PoolName": "P",
             "SprajtDoMigania": [{"ref": name + "/Sprajt"}]},
            pooled(),
        ],
        "children": [look("Sprajt", art, 110)],
    }}


def plank_name(world):
    return "Deska_W%d" % world


def crate(world, name):
    w = WORLDS[world]
    corners = [(-0.3, 0.75, 20), (0.3, 0.75, -35), (-0.3, 0.25, 70), (0.3, 0.25, -10)]
    points = [{"name": "Kawalek_%d" % i, "position": [x, y, 0], "rotation": [0, 0, r]}
              for i, (x, y, r) in enumerate(corners)]
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [
            box((1, 1), (0, 0.5)),
            {"type": "ItemDoRozw", "PartikleDrewno": True, "RozwPrzezOdlamki": True,
             "JakiKolorPart": [0.8, 0.6, 0.4, 1],
             "ObiektToSpam": [PIECES + "/" + plank_name(world)] * 4,
             "PozToSpam": [{"ref": name + "/" + p["name"]} for p in points],
             "PozPartilke": [{"ref": name + "/Srodek"}], "KolPartikli": [[0.7, 0.5, 0.3, 1]],
             "Sounds": sound("Prop_Drewno")},
            pooled(),
        ],
        "children": [
            {"name": "Wyglad", "position": [0, 0.5, 0], "components": [{"type": "LosujIWlacz"}],
             "children": [look("Jasna", "prop_crate_%d" % world), look("Ciemna", "prop_crate_dark_%d" % world)]},
            {"name": "Srodek", "position": [0, 0.5, 0]},
        ] + points,
    }}


def fence(world, name):
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [box((2.4, 1.0), (0, 0.5)),
                       {"type": "plotek", "Sounds": ["Hit", "ground_hit_1", "ground_hit_2"]}, pooled()],
        "children": [look("Sprajt", "prop_fence", 95)],
    }}


def sign(world, name):
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [box((1.0, 0.7), (-0.12, 1.8)),
                       # No looks to swap: the whole sign goes, so that the pool hands it
                       # out whole again (a torn look would stay torn).
                       {"type": "RozwNaSkrawki", "AudioEv": sound("Prop_Drewno"), "MyKol": [0.9, 0.7, 0.5, 1]},
                       pooled()],
        "children": [look("Slup", "prop_sign_post", 96), look("Caly", "prop_sign_%d" % world, 97)],
    }}


def awning(world, name):
    looks = [look("Wyglad_%d" % k, "prop_awning_%d_%d" % (world, k), 96)
             for k in range(len(WORLDS[world]["cloth"]))]
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [box((2.0, 2.1), (0, 1.05)),
                       {"type": "RozwNaSkrawki", "AudioString": "Hit", "Lisie": False, "Dym": True,
                        "MyKol": [1, 1, 1, 1]},
                       pooled()],
        "children": [{"name": "Wyglad", "components": [{"type": "LosujIWlacz"}], "children": looks}],
    }}


def tnt(world, name, touchy=False):
    """A standing TNT crate; the touchy one floats on a balloon, where nothing rests
    against it, and goes off at any touch."""
    lift = 3.2 if touchy else 0.0
    children = [look("Sprajt", "prop_tnt", 100, pos=(0, lift)), sparks(name, "Iskry", (0.18, lift + 1.37))]
    if touchy:
        children.insert(0, look("Balon", "prop_balloon", 99, pos=(0.18, lift + 1.35)))
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [box((0.9, 0.9), (0, lift + 0.45)),
                       {"type": "Tnt", "Explo": sound("Prop_Tnt"), "myKolor": [0.8, 0.3, 0.2, 1],
                        "Iskry_": True, "SiezeOfExplo": 6, "ZabijaMnieWszystko": touchy},
                       pooled()],
        "children": children,
    }}


def surprise(world, name):
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [box((1, 1), (0, 0.5)), {"type": "HiddenSuprise", "AudioDzwiek": sound("Prop_Niespodzianka")},
                       pooled()],
        "children": [look("Sprajt", "prop_surprise", 100, pos=(0, 0.5))],
    }}


def gas_can(world, name):
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [
            box((0.7, 0.95), (0, 0.47)),
            {"type": "ItemDoRozw", "Wybuchowy": True, "SizeExpl": 6, "ExploPArtikle": True,
             "SoundsExplo": sound("Prop_Wybuch"), "Sounds": sound("Prop_Metal"),
             "JakiKolorPart": [0.8, 0.3, 0.2, 1],
             "ObiektToSpam": [PIECES + "/Blacha", PIECES + "/Blacha"],
             "PozToSpam": [{"ref": name + "/Kawalek_0"}, {"ref": name + "/Kawalek_1"}],
             "PozPartilke": [{"ref": name + "/Srodek"}], "KolPartikli": [[0.6, 0.6, 0.6, 1]]},
            pooled(),
        ],
        "children": [look("Sprajt", "prop_gas_can", 100), {"name": "Srodek", "position": [0, 0.45, 0]},
                     {"name": "Kawalek_0", "position": [-0.15, 0.6, 0], "rotation": [0, 0, 30]},
                     {"name": "Kawalek_1", "position": [0.15, 0.3, 0], "rotation": [0, 0, -60]}],
    }}


def bottle(world, name):
    """A loose gas bottle on the loose-body layer: the dragon can push it into a wall or a
    car, where it blows up."""
    return {"object": {
        "name": name, "layer": LOOSE,
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "mass": 0.6},
                       dict(box((0.36, 0.78), (0, 0.39), trigger=False), friction=1.0), pooled()],
        "children": [look("Sprajt", "prop_bottle", 100, pos=(0, 0.39)),
                     {"name": "Zapalnik", "layer": LOOSE, "position": [0, 0.39, 0],
                      "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": 0.42},
                                     {"type": "ExploOnTrig"}]}],
    }}


def lantern(world, name):
    """A red paper lantern hung over the street: it bursts at the first knock."""
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 0, "mass": 0.05,
                        "linearDrag": 2, "angularDrag": 2},
                       {"type": "CircleCollider2D", "radius": 0.3}, {"type": "OnKolizExplo"}, pooled()],
        "children": [look("Sprajt", "prop_lantern", 100)],
    }}


def goo(world, name):
    """A wobbling goo pod on the ground of the space base: a hard knock splashes it."""
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "mass": 0.3},
                       {"type": "CircleCollider2D", "radius": 0.3, "offset": [0, 0.3], "friction": 1.0},
                       {"type": "PryskajOdKolizji", "AudioPlusk": sound("Prop_Plusk"),
                        "DoSklaownia": {"ref": name + "/Sprajt"}},
                       pooled()],
        "children": [look("Sprajt", "prop_goo", 100)],
    }}


MAKERS = {"Skrzynia": crate, "Plotek": fence, "Szyld": sign, "Markiza": awning, "Tnt": tnt,
          "TntBalon": lambda w, n: tnt(w, n, touchy=True), "Niespodzianka": surprise,
          "Kanister": gas_can, "Butla": bottle, "Lampion": lantern, "Glut": goo}


# Drawn a little larger than life, so that they read at the run's zoom.
SCALES = {"Skrzynia": 1.25, "Tnt": 1.25, "Niespodzianka": 1.25, "Kanister": 1.3, "Butla": 1.2}


def prop_template(world, kind):
    t = MAKERS[kind](world, prop_name(world, kind))
    if kind in SCALES:
        t["object"]["scale"] = [SCALES[kind], SCALES[kind], 1]
    return t


def pieces_of(world, kind):
    """The piece templates a prop throws, as (path, name) for the warm-up list."""
    if kind == "Skrzynia":
        return [(PIECES + "/" + plank_name(world), plank_name(world))]
    if kind == "Kanister":
        return [(PIECES + "/Blacha", "Blacha")]
    return []


def shop_front_path(world, cloth):
    return "%s/Sklep_W%d_%d" % (FRONTS, world, cloth)


def shop_front(world, cloth):
    """A ground-floor shop front: intact, then smashed with its awning torn (it stands
    whole again whenever its building is shown again)."""
    name = "Sklep_W%d_%d" % (world, cloth)
    points = [{"name": "Kawalek_%d" % i, "position": [px, py, 0], "rotation": [0, 0, rot]}
              for i, (px, py, rot) in enumerate([(-0.8, 1.9, 10), (0.0, 2.0, -20), (0.8, 1.9, 35)])]
    return {"object": {
        "name": name, "layer": DEFAULT,
        "components": [
            box((SHOP_WIDTH, 2.2), (0, 1.1)),
            {"type": "ItemDoRozw", "PartikleDrewno": True, "JakiKolorPart": [0.8, 0.6, 0.4, 1],
             "PrzedIPoRozw": [{"ref": name + "/Caly"}, {"ref": name + "/Rozbity"}],
             "ObiektToSpam": [PIECES + "/" + plank_name(world)] * len(points),
             "PozToSpam": [{"ref": name + "/" + p["name"]} for p in points],
             "PozPartilke": [{"ref": name + "/Szyba"}], "KolPartikli": [[0.7, 0.85, 1, 1]],
             "Sounds": sound("Prop_Szklo")}],
        "children": [
            {"name": "Caly", "components": [sprite("prop_shopfront_%d_%d" % (world, cloth), 61, "Background")]},
            {"name": "Rozbity", "active": False,
             "components": [sprite("prop_shopfront_broken_%d_%d" % (world, cloth), 61, "Background")]},
            {"name": "Szyba", "position": [-0.2, 0.9, 0]},
        ] + points,
    }}


# ---------------------------------------------------------------- the run hub's templates


def decal():
    """The wall-scrap decal: a jagged hole in one of three looks, with a small trigger on
    the neutral layer that later bites read as already broken."""
    return {"object": {
        "name": "SVG_skrawek", "layer": NEUTRAL,
        "components": [box((0.5, 0.5)), {"type": "WallScrapDecal"}, pooled(),
                       {"type": "usunPoCzasie", "TimeToRemove": 20, "PoolName": "P"}],
        "children": [{"name": "Sprajt", "components": [
            {"type": "VectorSprite", "art": "prop_hole_0", "sortingLayer": "Background", "sortingOrder": 400},
            {"type": "skrawek", "SkrawekUI": {"ref": "SVG_skrawek/Sprajt"},
             "TablicaIdSprajtow": ["prop_hole_0", "prop_hole_1", "prop_hole_2"]}]}],
    }}


def mark():
    return {"object": {"name": "Kasownik", "components": [
        {"type": "Kaswonik", "AfallBrick": sound("AudioBrick"), "AudioGass": sound("Prop_Szklo"),
         "maska": "Bricks|Buildings", "maska2": "BricksPlain", "MaskaRozw": "Neutral"}]}}


def safe():
    return {"object": {
        "name": "SejfBOnus", "layer": LOOSE,
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "mass": 2},
                       box((0.9, 0.9), trigger=False),
                       {"type": "SejfBonus", "AudioStart": sound("Prop_SejfStart"),
                        "AudioNagroda": sound("Prop_SejfNagroda"), "MegaCoinZst": "Prefabs/MegaCoin",
                        "Kol": {"ref": "SejfBOnus"}},
                       pooled()],
        "children": [look("Sprajt", "prop_safe", 120)],
    }}


# ---------------------------------------------------------------- sounds


SOUNDS = {
    "Prop_Drewno": (["Hit", "ground_hit_1", "ground_hit_2"], (0.85, 1.2)),
    "Prop_Metal": (["metal_hit_1", "metal_hit_2"], (0.9, 1.15)),
    "Prop_Szklo": (["brick_break_2", "brick_break_1"], (1.2, 1.5)),
    "Prop_Wybuch": (["Explosion", "EXPL1"], (0.9, 1.1)),
    "Prop_Tnt": (["explo2", "Exp2"], (0.9, 1.1)),
    "Prop_Niespodzianka": (["collect_item_11"], (1, 1)),
    "Prop_SejfStart": (["mechanical_001"], (1, 1)),
    "Prop_SejfNagroda": (["Cash"], (1, 1)),
    "Prop_Plusk": (["Splash"], (0.9, 1.2)),
}


def sound_event(clips, pitch):
    return {"type": "SimpleAudioEvent", "clips": clips, "volume": {"minValue": 1, "maxValue": 1},
            "pitch": {"minValue": pitch[0], "maxValue": pitch[1]}}


# ---------------------------------------------------------------- output


def write(path, obj, compact_parts=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact_parts:
            lines = ",\n".join("    " + json.dumps(p, separators=(", ", ": ")) for p in obj["parts"])
            f.write('{\n  "parts": [\n' + lines + "\n  ]\n}\n")
        else:
            json.dump(obj, f, indent=1, ensure_ascii=False)
            f.write("\n")


def write_fittings_fixture():
    """A town house's front with its fittings, as the building generator gets them, for
    the props' tests (tests/world/data/fittings_house.json)."""
    import random
    import building_fittings
    house = {"object": {"name": "Budynek1_W0", "children": [
        {"name": "KontenerBudynku",
         "children": building_fittings.fittings(0, "Budynek1", 4.5, 5.5, random.Random(1))}]}}
    write(os.path.join(ROOT, "tests", "world", "data", "fittings_house.json"), house)


def res(path):
    return os.path.join(RESOURCES, path + ".json")


def main():
    for name, parts in all_art().items():
        write(os.path.join(ART, name + ".json"), {"parts": parts}, compact_parts=True)
    n = 0
    for world in WORLDS:
        for kind in kinds_of(world):
            write(res(prop_path(world, kind)), prop_template(world, kind))
            n += 1
        write(res(PIECES + "/" + plank_name(world)),
              piece_template(plank_name(world), "prop_plank_%d" % world, (0.8, 0.16)))
    for world, w in WORLDS.items():
        for cloth in range(len(w["cloth"])):
            write(res(shop_front_path(world, cloth)), shop_front(world, cloth))
    write(res(PIECES + "/Blacha"), piece_template("Blacha", "prop_sheet", (0.5, 0.22)))
    write(res("P/SVG_skrawek"), decal())
    write(res("P/Kasownik"), mark())
    write(res("P/SejfBOnus"), safe())
    for name, (clips, pitch) in SOUNDS.items():
        write(res("Data/Sounds/" + name), sound_event(clips, pitch))
    write_fittings_fixture()
    print("%d props written" % n)


if __name__ == "__main__":
    main()
