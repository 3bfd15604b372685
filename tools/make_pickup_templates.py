#!/usr/bin/env python3
"""Writes what the dragon collects and what it opens: the pickup templates
("PickUp/" + the pickup kind of every store item that comes in crates), the crates, the
pooled coin sets and blue-coin rows the segments place, the coin pack, their vector
art, their sound events, and the collector and lava-boost parts of every dragon
template (the dragon templates are otherwise hand-made: only the children and fields
named here are rewritten).

    python3 tools/make_pickup_templates.py [--root DIR]

Layers: coins and pickups sit on the coin layer (20), so they rest on the ground and
meet the dragon; the collector sits on the dragon's second layer (18), which meets coins
but no enemy, so a magnet-wide collector never reaches an enemy's contact rules.
"""
import argparse
import sys
import json
import math
import os

COIN_LAYER = 20
COLLECTOR_LAYER = 18
# Where a coin would be buried: ground (13, 30) and buildings (14).
COIN_MASK = "Ground|Ground2|Buildings"
KOL_NORM = 0.9  # the collector's radius without a magnet

# Pickup kind -> (store item stem, art, hovers). The dragon pickups hover ahead of the
# dragon; every other kind pops out and tumbles.
PICKUPS = {
    "ExtraLife": ("ExtraLife", "pu_heart", False),
    "Gun1": ("Gun1", "pu_gun", False),
    "Gun2": ("Gun2", "pu_gun", False),
    "Gun3": ("Gun3", "pu_gun", False),
    "Gun4": ("Gun4", "pu_gun", False),
    "Gun5": ("Gun5", "pu_gun", False),
    "Gun6": ("Gun6", "pu_gun", False),
    "Gun7": ("Gun7", "pu_gun", False),
    "Magnes": ("Magnes", "pu_magnet", False),
    "Bubble": ("Bubble", "pu_bubble", False),
    "20_Coins": ("Coins20", "pu_bag", False),
    "Medal": ("Medal", "pu_medal", False),
    "Palec": ("Palec", "pu_finger", True),
    "Tsunami": ("Tsunami", "pu_wave", True),
    "Godzilla": ("Godzilla", "pu_giant", True),
}
# A tint per gun, so the seven guns are told apart.
GUN_TINTS = ["#ffffff", "#9be07a", "#ffb347", "#8fd3ff", "#ff8fb1", "#ff6a3d", "#d8a0ff"]

# Coin-set arcs: (name, coins, span, peak). The sets stand on a spawn point at ground
# level, so every arc starts 1.5 above it.
COIN_SETS = [
    ("ZestawMonet_Luk", 7, 10.0, 5.0),
    ("ZestawMonet_Niski", 6, 8.0, 2.5),
    ("ZestawMonet_Wysoki", 8, 12.0, 7.0),
    ("ZestawMonet_Dlugi", 9, 15.0, 5.5),
    ("ZestawMonet_Krotki", 5, 6.0, 3.5),
    # Low runs over the surface, for a dragon that runs along it.
    ("ZestawMonet_Bieg", 6, 7.0, 0.3),
    ("ZestawMonet_Garb", 6, 8.0, 1.2),
]
# Blue-coin rows: (name, coins, spacing, shape). Flat and wavy rows lie under the ground
# where the dragon digs or just over the surface it runs along, arcs over a jump.
BLUE_ROWS = [
    ("BlueRow_Plaski", 10, 1.1, "flat"),
    ("BlueRow_Fala", 10, 1.1, "wave"),
    ("BlueRow_Luk", 9, 1.3, "arc"),
]
MEGA_COIN = "Prefabs/MegaCoin"
MEGA_COINS = 12

DRAGONS = ["SmokCzerwony", "SmokMetal", "SmokCzarny", "Palec", "Tsunami", "Godzilla"]
# The normal tint of the dragon's tunnel disc, and the boost's.
BOOST_TINT = "#ff5a1a"

SOUND_EVENTS = {
    "ZebranaMoneta": (["coin_1", "coin_2", "coin_3"], 0.95, 1.1),
    "PickUpUderzenie": (["ground_hit_1", "ground_hit_2"], 1.1, 1.3),
    "SkrzyniaRozbita": (["brick_break_1", "brick_break_2"], 0.9, 1.1),
    "LawaStart": (["shield_up_001"], 1, 1),
    "LawaKoniec": (["explo2"], 0.9, 1),
    "BubbleBombel": (["pickup_bubble"], 0.9, 1.2),
}


def r2(v):
    return round(v, 2)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- art


def circle(c, r, role, color):
    return {"shape": "circle", "center": list(c), "radius": r, "role": role, "color": color}


def poly(points, role, color):
    return {"shape": "polygon", "points": [[r2(x), r2(y)] for x, y in points], "role": role,
            "color": color}


def rect(c, size, role, color, radius=None):
    d = {"shape": "roundrect" if radius else "rect", "center": list(c), "size": list(size),
         "role": role, "color": color}
    if radius:
        d["radius"] = radius
    return d


def ring(cx, cy, r_out, r_in, a0, a1, n=14):
    """A thick arc from angle a0 to a1 (degrees) as one polygon."""
    outer = [(cx + r_out * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
              cy + r_out * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    inner = [(cx + r_in * math.cos(math.radians(a1 - (a1 - a0) * i / n)),
              cy + r_in * math.sin(math.radians(a1 - (a1 - a0) * i / n))) for i in range(n + 1)]
    return outer + inner


def star(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(90 + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def art():
    heart = [(0, -0.45)] + [(0.42 * math.sin(t) ** 3 * 1.1,
                             0.33 * math.cos(t) - 0.13 * math.cos(2 * t) - 0.05 * math.cos(3 * t)
                             - 0.02 * math.cos(4 * t) + 0.05)
                            for t in [i * math.pi / 12 for i in range(1, 24)]]
    parts = {
        "coin_blue": [
            poly([(0, 0.38), (0.3, 0.1), (0.2, -0.3), (-0.2, -0.3), (-0.3, 0.1)], "gemRim",
                 "#1f4f9c"),
            poly([(0, 0.28), (0.2, 0.08), (0.13, -0.2), (-0.13, -0.2), (-0.2, 0.08)], "gem",
                 "#5fb0ff"),
            poly([(-0.1, 0.16), (0.0, 0.24), (-0.04, 0.06)], "gemShine", "#e0f2ff"),
        ],
        "pu_glow": [circle((0, 0), 0.62, "pickupGlow", "#fff6c8"),
                    circle((0, 0), 0.52, "pickupBack", "#3a2f5a")],
        "pu_heart": [poly(heart, "heart", "#e8283c"),
                     circle((-0.14, 0.14), 0.07, "heartShine", "#ffb0b8")],
        "pu_magnet": [poly(ring(0, 0.02, 0.4, 0.2, 180, 360), "magnet", "#d8262e"),
                      rect((-0.3, 0.12), (0.2, 0.24), "magnetTip", "#d8dce4"),
                      rect((0.3, 0.12), (0.2, 0.24), "magnetTip", "#d8dce4")],
        "pu_bubble": [circle((0, 0), 0.42, "bubble", "#9fe2ff"),
                      circle((0, 0), 0.36, "bubbleIn", "#d8f4ff"),
                      circle((-0.14, 0.15), 0.08, "bubbleShine", "#ffffff")],
        "pu_medal": [poly([(-0.22, 0.45), (-0.05, 0.45), (0.05, 0.05), (-0.1, 0.05)], "ribbon",
                          "#2f6fd8"),
                     poly([(0.22, 0.45), (0.05, 0.45), (-0.05, 0.05), (0.1, 0.05)], "ribbon2",
                          "#d83a3a"),
                     circle((0, -0.12), 0.28, "medalRim", "#c7861a"),
                     circle((0, -0.12), 0.22, "medal", "#f7c93e"),
                     poly(star(0, -0.12, 0.15, 0.07), "medalStar", "#fff4b8")],
        "pu_gun": [rect((0.02, 0.08), (0.7, 0.2), "gun", "#3a3f4a", 0.05),
                   poly([(-0.25, 0.0), (-0.05, 0.0), (-0.12, -0.35), (-0.3, -0.35)], "gunGrip",
                        "#5a4030"),
                   rect((0.33, 0.12), (0.12, 0.08), "gunTip", "#d8dce4")],
        "pu_bag": [circle((0, -0.1), 0.33, "bag", "#b07a3a"),
                   poly([(-0.12, 0.2), (0.12, 0.2), (0.2, 0.36), (-0.2, 0.36)], "bagTop",
                        "#8a5a28"),
                   circle((0, -0.1), 0.17, "coinRim", "#d8921a"),
                   circle((0, -0.1), 0.12, "coin", "#f7c93e")],
        "pu_finger": [rect((0.02, -0.15), (0.32, 0.4), "skin", "#f2c49b", 0.08),
                      rect((0.0, 0.2), (0.12, 0.42), "skin", "#f2c49b", 0.05),
                      poly([(0.25, 0.45), (0.12, 0.15), (0.22, 0.15), (0.1, -0.1), (0.35, 0.22),
                            (0.25, 0.22), (0.38, 0.45)], "bolt", "#ffe23a")],
        "pu_wave": [poly([(-0.45, -0.35), (-0.45, 0.0), (-0.2, 0.3), (0.1, 0.4), (0.35, 0.25),
                          (0.15, 0.15), (0.0, 0.0), (0.45, -0.1), (0.45, -0.35)], "wave",
                         "#2a8ad8"),
                    poly([(-0.3, 0.05), (-0.12, 0.25), (0.08, 0.3), (-0.05, 0.15)], "waveFoam",
                         "#d8f4ff")],
        "pu_giant": [poly([(-0.4, -0.3), (-0.35, 0.15), (-0.1, 0.35), (0.3, 0.3), (0.45, 0.05),
                           (0.2, -0.05), (0.35, -0.3)], "giantHead", "#3f7a3a"),
                     poly([(-0.3, 0.25), (-0.2, 0.48), (-0.1, 0.3)], "giantSpike", "#d8d04a"),
                     circle((0.1, 0.12), 0.07, "giantEye", "#ffe23a"),
                     poly([(0.2, -0.12), (0.42, -0.2), (0.3, -0.28)], "giantTooth", "#ffffff")],
        "crate": [rect((0, 0), (1.2, 1.2), "plankDark", "#7a4a1e"),
                  rect((0, 0), (1.0, 1.0), "plank", "#b9803f"),
                  poly([(-0.5, -0.38), (-0.38, -0.5), (0.5, 0.38), (0.38, 0.5)], "plankDark",
                       "#7a4a1e"),
                  circle((0, 0), 0.3, "crateBadge", "#fff2c0"),
                  poly([(-0.12, 0.12), (-0.06, 0.2), (0.08, 0.2), (0.14, 0.1), (0.02, 0.0),
                        (0.02, -0.06), (-0.04, -0.06), (-0.04, 0.03), (0.07, 0.11),
                        (0.04, 0.14), (-0.04, 0.14), (-0.06, 0.1)], "crateMark", "#c0302a"),
                  circle((-0.01, -0.15), 0.04, "crateMark", "#c0302a")],
        "crate_space": [rect((0, 0), (1.0, 1.3), "capsule", "#c8d4ff", 0.45),
                        rect((0, 0.18), (0.5, 0.36), "capsuleWindow", "#3e4670", 0.15),
                        poly([(-0.5, -0.45), (-0.7, -0.7), (-0.3, -0.6)], "capsuleFin",
                             "#e04040"),
                        poly([(0.5, -0.45), (0.7, -0.7), (0.3, -0.6)], "capsuleFin",
                             "#e04040"),
                        circle((0, -0.3), 0.12, "crateMark", "#ffe23a")],
        "bubble_field": [circle((0, 0), 1.0, "bubbleField", "#9fe2ff60"),
                         circle((-0.4, 0.45), 0.15, "bubbleShine", "#ffffffa0")],
        "bubble_figure": [rect((0, -0.1), (0.36, 0.5), "zombieShirt", "#6a8a4a", 0.08),
                          circle((0, 0.3), 0.18, "zombieSkin", "#9ac07a"),
                          circle((0.07, 0.33), 0.04, "zombieEye", "#ffffff")],
        "gold_drop": [circle((0, 0), 0.25, "goldRim", "#c7861a"),
                      circle((0, 0), 0.18, "gold", "#f7c93e"),
                      circle((-0.06, 0.07), 0.05, "goldShine", "#fff4b8")],
        "lava_mask": [circle((0, 0), 1.0, "lavaGlow", "#ff7a1a"),
                      circle((0, 0), 0.78, "lavaCore", "#ffb13a")],
    }
    parts.update(weapon_art())
    return parts


def weapon_art():
    """The weapons, the lightning and the giant, drawn facing right."""
    return {
        "rocket": [poly([(-0.5, -0.12), (0.3, -0.12), (0.55, 0), (0.3, 0.12), (-0.5, 0.12)],
                        "rocketBody", "#d8dce4"),
                   poly([(0.3, -0.12), (0.55, 0), (0.3, 0.12)], "rocketNose", "#d8262e"),
                   poly([(-0.5, 0.12), (-0.65, 0.3), (-0.3, 0.12)], "rocketFin", "#d8262e"),
                   poly([(-0.5, -0.12), (-0.65, -0.3), (-0.3, -0.12)], "rocketFin", "#d8262e"),
                   poly([(-0.5, -0.08), (-0.85, 0), (-0.5, 0.08)], "rocketFlame", "#ffb13a")],
        "laser_eye": [circle((0, 0), 0.4, "eyeRim", "#3a3f4a"),
                      circle((0, 0), 0.3, "eye", "#ff3030"),
                      circle((0, 0), 0.12, "eyeCore", "#fff0f0")],
        "laser_mark": [poly(ring(0, 0, 0.45, 0.35, 10, 350, 20), "markRing", "#ff3030"),
                       rect((0, 0), (0.1, 0.9), "markCross", "#ff3030"),
                       rect((0, 0), (0.9, 0.1), "markCross", "#ff3030")],
        "staff": [rect((0, 0), (1.6, 0.1), "staffRod", "#c7861a", 0.04),
                  circle((0.85, 0), 0.16, "staffHead", "#f7c93e"),
                  poly([(0.78, 0.1), (0.95, 0.32), (0.92, 0.1)], "staffWing", "#2f8ad8"),
                  poly([(0.78, -0.1), (0.95, -0.32), (0.92, -0.1)], "staffWing", "#2f8ad8"),
                  circle((0.85, 0), 0.07, "staffGem", "#d8262e")],
        "gel_ball": [circle((0, 0), 0.35, "gel", "#3fd84a"),
                     circle((0, 0), 0.27, "gelIn", "#8af08f"),
                     circle((-0.1, 0.1), 0.07, "gelShine", "#e8ffe8")],
        "gel_drop": [circle((0, 0), 0.14, "gel", "#3fd84a"),
                     circle((-0.04, 0.04), 0.04, "gelShine", "#e8ffe8")],
        "bolt": [poly([(0.1, 25), (0.5, 25), (0.05, 6), (0.45, 6), (-0.3, -1), (0.0, 4.5),
                       (-0.35, 4.5)], "bolt", "#fff36a"),
                 poly([(0.2, 24), (0.35, 24), (0.02, 7), (0.25, 7), (-0.1, 2), (0.0, 5.5),
                       (-0.15, 5.5)], "boltCore", "#ffffff")],
        "finger_dragon": [rect((0, 0), (1.0, 0.5), "skin", "#f2c49b", 0.2),
                          rect((0.55, 0.05), (0.55, 0.22), "skin", "#f2c49b", 0.1),
                          rect((0.75, 0.08), (0.14, 0.14), "nail", "#ffd8c8", 0.05),
                          poly([(-0.2, 0.35), (0.0, 0.75), (0.15, 0.3)], "wing", "#e2b23a"),
                          poly([(0.05, 0.1), (-0.15, -0.15), (0.0, -0.15), (-0.2, -0.45),
                                (0.15, -0.05), (0.0, -0.05), (0.15, 0.1)], "bolt", "#ffe23a")],
        "giant_body": [poly([(-1.4, -0.6), (-1.2, 0.6), (-0.4, 1.2), (0.8, 1.0), (1.1, 0.2),
                             (0.8, -0.9), (-0.6, -1.0)], "giantBody", "#3f7a3a"),
                       poly([(-0.6, -0.7), (0.6, -0.7), (0.5, 0.3), (-0.4, 0.4)], "giantBelly",
                            "#a8c870"),
                       poly([(-1.4, -0.4), (-2.8, -1.2), (-1.2, 0.2)], "giantTail", "#3f7a3a")],
        "giant_neck": [poly([(-0.3, -0.2), (0.3, -0.35), (2.1, 0.7), (2.9, 0.95), (2.8, 1.45),
                             (2.2, 1.55), (0.3, 0.45)], "giantNeck", "#3f7a3a")]
                      + [poly([(x, 0.45 + 0.58 * (x - 0.3)), (x + 0.12, 0.95 + 0.58 * (x - 0.3)),
                               (x + 0.3, 0.45 + 0.58 * (x + 0.3 - 0.3))], "giantSpike", "#d8d04a")
                         for x in (0.4, 0.9, 1.4)]
                      + [circle((2.55, 1.3), 0.1, "giantEye", "#ffe23a"),
                         poly([(2.5, 0.9), (2.85, 0.98), (2.68, 0.8)], "giantTooth", "#ffffff")],
        "giant_leg": [rect((0, -0.7), (0.55, 1.5), "giantLeg", "#35672f", 0.2),
                      rect((0.2, -1.45), (0.9, 0.3), "giantFoot", "#2c5527", 0.1)],
        "giant_gun": [rect((0.2, 0), (1.6, 0.3), "gun", "#3a3f4a", 0.06),
                      rect((1.1, 0), (0.3, 0.4), "gunTip", "#d8dce4", 0.05),
                      rect((-0.3, -0.2), (0.5, 0.4), "gunMount", "#5a4030", 0.08)],
    }


def art_file(parts):
    return {"parts": parts}


# ---------------------------------------------------------------- templates


def sprite(name, art_name, order=20, color="#ffffff", layer="Foreground"):
    return {"name": name, "components": [{"type": "VectorSprite", "art": art_name,
                                          "sortingLayer": layer, "sortingOrder": order,
                                          "color": color}]}


def pickup(kind, stem, art_name, hovers, tint):
    root = "PU_" + kind
    item = {"type": "CzymJestem", "Item": "Data/Items/" + stem}
    children = [sprite("Blask", "pu_glow", 19), sprite("Obraz", art_name, 20, tint)]
    if hovers:
        children.append({"name": "Blysk", "components": [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": True,
            "startLifetime": 0.5, "startSpeed": 1, "startSize": 0.18, "startColor": "#fff6a0",
            "rateOverTime": 12, "maxParticles": 12, "emitSpread": 360, "emitAngle": 90,
            "sortingLayer": "Effects", "sortingOrder": 2}]})
        comps = [
            {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.5, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
            item,
            {"type": "PowerUpFly", "SpeedY": 6, "GroundLayer": "Ground|Ground2",
             "Part": {"ref": root + "/Blysk"}, "MyKol": {"ref": root}},
        ]
        tag = "PickFly"
    else:
        comps = [
            {"type": "Rigidbody2D", "gravityScale": 1, "mass": 1.5, "angularDrag": 0.5},
            {"type": "CircleCollider2D", "radius": 0.55},
            item,
            {"type": "PickUp", "Czekaj": 0.1, "Force": 10,
             "AudioKolizji": "Data/Sounds/PickUpUderzenie"},
        ]
        tag = "A"
    return {"object": {"name": root, "tag": tag, "layer": COIN_LAYER, "components": comps,
                       "children": children}}


def crate(name, art_name, kolor, item=None, physics=False):
    czym = {"type": "CzymJestem"}
    if item:
        czym["Item"] = item
    comps = [czym, {"type": "Skrzynia", "DZwiekRozw": "Data/Sounds/SkrzyniaRozbita",
                    "Kolor": kolor}]
    obj = {"name": name, "layer": 0, "children": [sprite("Sprajt", art_name, 150,
                                                          layer="Default")]}
    if physics:
        comps = [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1},
                 {"type": "BoxCollider2D", "size": [1, 1]},
                 {"type": "BoxCollider2D", "size": [1.4, 1.4], "isTrigger": True},
                 {"type": "usunPoCzasie", "TimeToRemove": 15, "PoolName": "P",
                  "SprajtDoMigania": [{"ref": name + "/Sprajt"}]}] + comps
        obj["children"][0]["scale"] = [0.85, 0.85, 1]
    else:
        # The crate points stand a few units up: the crate drops onto the ground, where
        # a running dragon meets it.
        comps = [{"type": "Rigidbody2D", "gravityScale": 1, "mass": 3, "freezeRotation": True},
                 {"type": "BoxCollider2D", "size": [1.1, 1.1]},
                 {"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": True}] + comps
    obj["components"] = comps
    return {"object": obj}


def coin(name, art_name, tag, zestaw=None, blue=False):
    comps = [{"type": "CircleCollider2D", "isTrigger": True, "radius": 0.35},
             {"type": "VectorSprite", "art": art_name, "sortingLayer": "Foreground"}]
    c = {"type": "Coin"}
    if zestaw:
        c["ZestawMonetYellow"] = {"ref": zestaw}
    if blue:
        c["Blue"] = True
    comps.append(c)
    return {"name": name, "tag": tag, "layer": COIN_LAYER, "components": comps}


def arc_points(n, span, peak):
    """Arcs start 1.5 above the point; the low runs start just over the surface."""
    base = 0.7 if peak < 2 else 1.5
    pts = []
    for j in range(n):
        t = j / (n - 1)
        pts.append((span * t, base + peak * 4 * t * (1 - t)))
    return pts


def coin_set(name, n, span, peak):
    kids = []
    for j, (x, y) in enumerate(arc_points(n, span, peak)):
        k = coin("Moneta_%d" % j, "coin", "C", zestaw=name)
        k["position"] = [r2(x), r2(y), 0]
        kids.append(k)
    refs = [{"ref": "%s/%s" % (name, k["name"])} for k in kids]
    return {"object": {"name": name, "components": [
        {"type": "ZestMonet", "Coinss": refs},
        {"type": "CheckCoin", "Coins": refs, "Maska": COIN_MASK},
    ], "children": kids}}


def blue_row(name, n, step, shape):
    kids = []
    for j in range(n):
        x = j * step
        if shape == "flat":
            y = 0.0
        elif shape == "wave":
            y = 0.6 * math.sin(j * math.pi / 3)
        else:
            t = j / (n - 1)
            y = 4.5 * 4 * t * (1 - t)
        k = coin("Niebieska_%d" % j, "coin_blue", "B", blue=True)
        k["position"] = [r2(x), r2(y), 0]
        kids.append(k)
    return {"object": {"name": name, "children": kids}}


def mega_coin():
    kids = []
    for j in range(MEGA_COINS):
        a = j * 2.4
        rr = 0.35 * math.sqrt(j + 1)
        k = coin("Moneta_%d" % j, "coin", "C")
        k["position"] = [r2(rr * math.cos(a)), r2(0.8 + rr * math.sin(a)), 0]
        kids.append(k)
    name = "MegaCoin"
    return {"object": {"name": name, "components": [
        {"type": "MegaCoin", "Zest": [{"ref": "%s/%s" % (name, k["name"])} for k in kids]},
    ], "children": kids}}


def bubble_bomb():
    """The bubble field of the "Bubble" pickup: a growing trigger on the default layer,
    which meets enemies, drones and small things."""
    return {"object": {"name": "BubbleBomb", "components": [
        {"type": "Rigidbody2D", "bodyType": 1},
        {"type": "CircleCollider2D", "radius": 1.0, "isTrigger": True},
        {"type": "BubbleBom", "StartSize": 0.1, "EndSize": 3, "BubleZPref": "P/BubbleZ",
         "BubbleAudio": "Data/Sounds/BubbleBombel"},
    ], "children": [dict(sprite("Pole", "bubble_field", 40, layer="Effects"))]}}


def bubble():
    """The bubble an enemy turns into: an enemy itself (the princess may shoot it), but
    one the bubble field passes over."""
    return {"object": {"name": "BubbleZ", "layer": 15, "tag": "E", "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.5, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.7, "isTrigger": True},
        {"type": "EnemyLife", "JestemBomblem": True},
        {"type": "BubbleZ", "Bombel": {"ref": "BubbleZ/Bombel"}},
    ], "children": [{"name": "Bombel", "children": [
        sprite("Postac", "bubble_figure", 30, layer="Characters"),
        sprite("Banka", "pu_bubble", 31, "#ffffffc0", layer="Characters"),
    ]}]}}


def medal_bomb():
    return {"object": {"name": "MedalBomb", "components": [
        {"type": "medalBomb", "GoldPoisk": "P/ZlotyPocisk", "AuioStart": "collect_item_12"},
    ], "children": [dict(sprite("Medal", "pu_medal", 60, layer="Effects"), scale=[1.6, 1.6, 1])]}}


def gold_shot():
    """The medal's gold shot: a falling gold drop on the debris layer, which meets the
    ground, buildings and vehicles."""
    return {"object": {"name": "ZlotyPocisk", "layer": 9, "components": [
        {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.3},
        {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "ZlotyPocisk", "Wielkosc": 2},
    ], "children": [sprite("Kropla", "gold_drop", 45, layer="Effects")]}}


MALY_SMOK = "Dragons/MalySmok"


def small_dragon():
    """One of the Tsunami dragon's small dragons: a red dragon's engine tuning on a small
    body, a short tail of three segments that trail it."""
    name = "MalySmok"
    tail = []
    for i in range(3):
        target = name if i == 0 else "%s/Ogon%d" % (name, i - 1)
        seg = dict(sprite("Ogon%d" % i, "dragon_tail", 9 - i, "#d8342c", layer="Characters"),
                   position=[-0.35 * (i + 1), 0, 0], scale=[0.45 - 0.08 * i, 0.45 - 0.08 * i, 1])
        seg["components"].append({"type": "DrOgon2", "target": {"ref": target}, "Moznik": 0.7})
        tail.append(seg)
    return {"object": {"name": name, "layer": 19, "tag": "D", "components": [
        {"type": "Rigidbody2D", "mass": 2.0, "gravityScale": 3.0, "linearDrag": 0.2,
         "angularDrag": 5},
        {"type": "CircleCollider2D", "radius": 0.3, "friction": 0.1},
        {"type": "PlumMaska"},  # slime and goo can stain the small dragons too
        {"type": "DragEngin", "Speed": 30, "MaxSpeedX": 22, "MaxSpeedY": 30, "MinSpeedX": 8,
         "Force_PodZiemia_Nurkuj_True": -1, "myKol": {"ref": name},
         "myKol2": {"ref": name + "/Kol2"}, "PartikleGround": {"ref": name + "/Pyl"}},
        {"type": "DragonMini", "Ogon_": [{"ref": "%s/Ogon%d" % (name, i)} for i in range(3)]},
        {"type": "przecinaBud", "myKol": {"ref": name}},
    ], "children": [
        {"name": "Kol2", "layer": 18, "components": [{"type": "CircleCollider2D", "radius": 0.3}]},
        dict(sprite("Glowa", "dragon_head", 10, "#d8342c", layer="Characters"),
             scale=[0.5, 0.5, 1]),
        {"name": "Pyl", "components": [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": True,
            "startLifetime": 0.3, "startSpeed": 3, "startSize": 0.15, "startColor": "#6b4224",
            "gravityModifier": 1, "rateOverTime": 20, "maxParticles": 20, "emitSpread": 120,
            "emitAngle": 90, "sortingLayer": "Effects", "sortingOrder": 1}]},
    ] + tail}}


# ---------------------------------------------------------------- weapons

DEBRIS_LAYER = 9  # meets the ground, buildings and vehicles
WEAPON_SOUNDS = {
    "LaskaUderzenie": (["ground_hit_1", "ground_hit_2"], 0.8, 1.0),
    "LaskaTrafienie": (["metal_impact_1", "metal_impact_2"], 0.9, 1.1),
    "PiorunGrzmot": (["Explosion", "EXPL1"], 0.9, 1.1),
    "GodzillaBoom": (["Exp2", "explo2"], 0.7, 0.85),
    "GodzillaKrok": (["ground_hit_1", "ground_hit_2"], 0.6, 0.75),
}


def particles(color, size, rate, life=0.5, speed=2.0, gravity=0.0, loop=True):
    return {"type": "ParticleSystem", "playOnAwake": False, "looping": loop,
            "startLifetime": life, "startSpeed": speed, "startSize": size, "startColor": color,
            "gravityModifier": gravity, "rateOverTime": rate, "maxParticles": max(rate, 8),
            "emitSpread": 60, "emitAngle": 180, "sortingLayer": "Effects", "sortingOrder": 4}


def rocket():
    """The homing rocket: it bursts like a gold shot on what it hits."""
    name = "Rakieta"
    return {"object": {"name": name, "layer": DEBRIS_LAYER, "components": [
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.4, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.25},
        {"type": "RakietaNaprow", "Speed": 20, "speedAngle": 0.5, "Primien": 10, "period": 0.1,
         "Wrogowie": "Enemies", "PartSmoke": {"ref": name + "/Dym"},
         "PartFire": {"ref": name + "/Ogien"}, "PrzeyspAudio": "SPACE_WARP_"},
        {"type": "ZlotyPocisk", "Wielkosc": 3},
    ], "children": [
        sprite("Obraz", "rocket", 46, layer="Effects"),
        dict({"name": "Dym", "components": [particles("#c8c8c8", 0.3, 30)]},
             position=[-0.6, 0, 0]),
        dict({"name": "Ogien", "components": [particles("#ff9a2a", 0.35, 40, 0.25, 4)]},
             position=[-0.6, 0, 0]),
    ]}}


def laser():
    """The laser eye: it works where it is put, for as long as it is on."""
    name = "LaserSmok"
    return {"object": {"name": name, "components": [
        {"type": "laserSmok", "LineRenderr": {"ref": name + "/Promien"},
         "MaskaEnemy": "Enemies|Ground|Ground2|Buildings", "AudioFire": "beep_zap_fun_03",
         "Cel": {"ref": name + "/Cel"}, "CelOko": {"ref": name + "/Blask"}},
    ], "children": [
        sprite("Oko", "laser_eye", 47, layer="Effects"),
        dict(sprite("Blask", "pu_glow", 46, "#ff6060a0", layer="Effects"), scale=[0.9, 0.9, 1]),
        sprite("Cel", "laser_mark", 48, layer="Effects"),
        {"name": "Promien", "components": [{
            "type": "LineRenderer", "sortingLayer": "Effects", "sortingOrder": 45,
            "useWorldSpace": True, "startWidth": 0.25, "endWidth": 0.12,
            "startColor": "#ff3030", "endColor": "#ffb0b0", "positions": []}]},
    ]}}


def staff():
    """The thrown staff and its lava crack: the crack's edge is solid ground for loose
    things; its ground line and lava line are drawn over it."""
    name = "LaskaEgipt"

    def line(n, order, width, color):
        return {"name": n, "components": [{
            "type": "LineRenderer", "sortingLayer": "Foreground", "sortingOrder": order,
            "useWorldSpace": True, "startWidth": width, "endWidth": width * 0.4,
            "startColor": color, "endColor": color, "positions": []}]}

    return {"object": {"name": name, "layer": DEBRIS_LAYER, "components": [
        {"type": "Rigidbody2D", "gravityScale": 2, "mass": 0.5},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
        {"type": "LaskaEgipt", "ZiemiaLineR": {"ref": name + "/Ziemia"},
         "LawaLineR": {"ref": name + "/Lawa"}, "MyEdgeKol": {"ref": name + "/Szczelina"},
         "Part": {"ref": name + "/Iskry"}, "Rig": {"ref": name},
         "TrailSmoke": {"ref": name + "/Dym"},
         "AudioHitGround": "Data/Sounds/LaskaUderzenie",
         "AudioHit": "Data/Sounds/LaskaTrafienie"},
    ], "children": [
        sprite("Obraz", "staff", 44, layer="Effects"),
        {"name": "Szczelina", "layer": 13, "components": [{"type": "EdgeCollider2D"}]},
        line("Ziemia", 30, 0.7, "#2b1a10"),
        line("Lawa", 31, 0.35, "#ff7a1a"),
        {"name": "Iskry", "components": [particles("#ff9a2a", 0.2, 30, 0.6, 3, 1)]},
        {"name": "Dym", "components": [{"type": "TrailRenderer", "time": 0.5, "startWidth": 0.4,
                                        "endWidth": 0.05, "startColor": "#8af08f",
                                        "endColor": "#8af08f00"}]},
    ]}}


def gel_ball():
    name = "ZelowaKulka"
    return {"object": {"name": name, "layer": DEBRIS_LAYER, "components": [
        {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.4},
        {"type": "CircleCollider2D", "radius": 0.35},
        {"type": "ZelowaKulka", "MiniKulka": "P/MiniKulka", "AudioStart": "whoos_small",
         "AudioKol": "Splash"},
    ], "children": [sprite("Obraz", "gel_ball", 44, layer="Effects")]}}


def mini_gel_ball():
    """A small gel ball: it bounces about and goes once it comes to rest."""
    return {"object": {"name": "MiniKulka", "layer": DEBRIS_LAYER, "components": [
        {"type": "Rigidbody2D", "gravityScale": 1, "mass": 0.1},
        {"type": "CircleCollider2D", "radius": 0.14, "bounciness": 0.5},
        {"type": "UsunGdySieNieRusza", "Rig": {"ref": "MiniKulka"}},
    ], "children": [sprite("Obraz", "gel_drop", 43, layer="Effects")]}}


def lightning():
    name = "Piorun"
    return {"object": {"name": name, "components": [
        {"type": "Piorun", "PArt": {"ref": name + "/Iskry"}, "Trail": {"ref": name + "/Blyskawica"},
         "Explo": "Data/Sounds/PiorunGrzmot", "AuioBum": "zarowkaBOm"},
    ], "children": [
        {"name": "Blyskawica", "children": [sprite("Obraz", "bolt", 60, layer="Effects")]},
        {"name": "Iskry", "components": [particles("#fff36a", 0.25, 40, 0.4, 5, 0, False)]},
    ]}}


def weapons_demo_scene():
    """A street with a row of targets where the four weapons go off in turn."""
    return {"objects": [
        {"name": "Main Camera", "position": [6, 3, -10], "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographicSize": 8, "backgroundColor": "#2a2440"}]},
        {"name": "Ulica", "layer": 13, "position": [0, -5, 0], "components": [
            {"type": "BoxCollider2D", "size": [200, 10]},
            {"type": "MeshRenderer2D", "sortingLayer": "Foreground", "color": "#3b2414",
             "vertices": [[-100, -5], [100, -5], [100, 5], [-100, 5]],
             "triangles": [0, 1, 2, 0, 2, 3]}]},
        {"name": "Master", "components": [{"type": "Master"}]},
        {"name": "LewelMenager", "components": [{"type": "LewelMenager"}]},
        {"name": "PokazBroni", "components": [{"type": "PokazBroni", "Odstep": 3}]},
    ]}


def sound_event(clips, lo, hi):
    return {"type": "SimpleAudioEvent", "clips": clips, "volume": {"minValue": 1, "maxValue": 1},
            "pitch": {"minValue": lo, "maxValue": hi}}


# ---------------------------------------------------------------- dragons


def collector_child(root):
    return {
        "name": "Zbieracz",
        "layer": COLLECTOR_LAYER,
        "components": [
            {"type": "CircleCollider2D", "radius": KOL_NORM, "isTrigger": True},
            {"type": "Zbieracz", "KolNorm": KOL_NORM, "CircKol": {"ref": root + "/Zbieracz"},
             "ZebranaMoneta": "Data/Sounds/ZebranaMoneta",
             "PartMagnez": {"ref": root + "/Zbieracz/MagnesBlask"},
             "AudioMagnesStart": "pickup_magnet", "AudioMagnesFinish": "whoossmall2"},
        ],
        "children": [{"name": "MagnesBlask", "components": [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": True,
            "startLifetime": 0.6, "startSpeed": 2.5, "startSize": 0.3, "startColor": "#9fe8ff",
            "rateOverTime": 40, "maxParticles": 40, "emitSpread": 360, "emitAngle": 90,
            "simulationSpace": 1, "sortingLayer": "Effects", "sortingOrder": 3}]}],
    }


def patch_dragon(path):
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    o = d["object"]
    root = o["name"]
    kids = [c for c in o.get("children", []) if c["name"] != "Zbieracz"]
    normal = "#3b2414"
    for c in kids:
        if c["name"] == "MaskaKolka":
            for comp in c["components"]:
                normal = comp.get("color", normal)
        if c["name"] == "LawaBoostSprajty":
            c["components"] = [
                {"type": "AudioSource", "clip": "DigLoop", "loop": True, "mute": True,
                 "playOnAwake": False, "volume": 0.6},
                {"type": "LawaBoost", "Czas": 10, "MaxSpeed": 20,
                 "Audio": {"ref": root + "/LawaBoostSprajty"},
                 "AudioBUp": "Data/Sounds/LawaStart", "AudioBDown": "Data/Sounds/LawaKoniec",
                 "KolorTrBoost": [BOOST_TINT], "KolorTrNormal": [normal]},
            ]
        if c["name"] == "Maska":
            c["children"] = [dict(sprite("LawaBlask", "lava_mask", -1, layer="Characters"),
                                  position=[0, 0, 0.2])]
    kids.append(collector_child(root))
    o["children"] = kids
    if root == "Tsunami":
        for comp in o["components"]:
            if comp["type"] == "Player":
                comp["PrefabMalySmok"] = MALY_SMOK
    if root == "Palec":
        make_finger_dragon(o)
    if root == "Godzilla":
        make_giant(o)
    if root == "SmokCzarny":
        make_black_legs(o)
    write(path, d)


LEGS = [("LP", -0.25, 0.15, 9), ("RP", 0.3, 0.15, 13), ("LB", -0.55, 0.0, 8), ("RB", -0.05, 0.0, 12)]


def make_black_legs(o):
    """Four short legs under the black dragon's belly, with a foot each that shows while
    it stands on the ground."""
    root = o["name"]
    n = root + "/Nogi"
    legs = []
    for name, x, y, order in LEGS:
        legs.append(dict({"name": name, "components": [
            {"type": "VectorSprite", "art": "giant_leg", "sortingLayer": "Player",
             "sortingOrder": order, "color": "#2a2a34"}], "children": [
            dict(sprite("Stopa", "gold_drop", order + 1, "#1a1a20", layer="Player"),
                 position=[0.2, -1.45, 0], scale=[1.6, 0.8, 1])]},
            position=[x, y, 0], scale=[0.3, 0.3, 1]))
    nogi = dict({"name": "Nogi", "components": [
        {"type": "Animator", "controller": "BlackLegs"},
        {"type": "ObslugaSpine", "SkelAnim": {"ref": n}, "PartDym": {"ref": n + "/Kurz"},
         "ZiemiaLayer": "Ground|Ground2|Buildings", "DragonSkr": {"ref": root},
         "StopyGrounded": [{"ref": "%s/%s/Stopa" % (n, l[0])} for l in LEGS]},
        {"type": "CzarnySmokF", "AudioStopa": "Data/Sounds/GodzillaKrok",
         "DragCZarSkr": {"ref": n}}],
        "children": legs + [{"name": "Kurz", "components": [
            particles("#8a6a4a", 0.25, 20, 0.5, 1.5, 0.2)]}]}, position=[0, -0.3, 0])
    o["children"] = [c for c in o["children"] if c["name"] != "Nogi"] + [nogi]


def black_legs_animation():
    run = {"length": 0.5, "loop": True, "curves": [
        {"path": l[0], "property": "localEulerAngles.z",
         "keys": [[0, 30 * sign], [0.25, -30 * sign], [0.5, 30 * sign]]}
        for l, sign in zip(LEGS, (1, -1, -1, 1))],
        "events": [{"time": t, "function": f} for t, f in
                   ((0.0, "LPstopa"), (0.12, "RBstopa"), (0.25, "RPstopa"), (0.37, "LBstopa"))]}
    idle = {"length": 1.0, "loop": True, "curves": [
        {"path": l[0], "property": "localEulerAngles.z", "keys": [[0, 0], [1, 0]]}
        for l in LEGS]}
    controller = {"parameters": [{"name": "Stoi", "type": "bool", "default": True},
                                 {"name": "Biegnie", "type": "bool", "default": False}],
                  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Stoi",
                              "states": [{"name": "Stoi", "clip": "BlackLegsIdle"},
                                         {"name": "Biegnie", "clip": "BlackLegsRun"}],
                              "transitions": [
                                  {"from": "Stoi", "to": "Biegnie", "duration": 0.1,
                                   "conditions": [{"parameter": "Biegnie", "mode": "if"}]},
                                  {"from": "Biegnie", "to": "Stoi", "duration": 0.2,
                                   "conditions": [{"parameter": "Biegnie", "mode": "ifNot"}]}]}]}
    return run, idle, controller


def companion(kind):
    """The two companions of the demo scene: one with its own engine, pulled back to the
    player, and one that hovers around the player."""
    d = small_dragon()
    o = d["object"]
    o["name"] = kind
    text = json.dumps(d).replace('"MalySmok', '"' + kind)
    d = json.loads(text)
    o = d["object"]
    if kind == "DragonChild":
        o["components"] = [c for c in o["components"] if c["type"] != "DragonMini"]
        o["components"].append({"type": "DragonChild"})
    else:
        o["components"] = [c for c in o["components"]
                           if c["type"] not in ("DragonMini", "DragEngin", "przecinaBud")]
        for c in o["components"]:
            if c["type"] == "Rigidbody2D":
                c.update({"gravityScale": 0, "freezeRotation": True})
        o["components"].append({"type": "DragonMini2", "Moznik": 0.7})
    return d


def child(o, name):
    return next((c for c in o.get("children", []) if c["name"] == name), None)


def swap_mover(o, mover):
    """The special dragons move by their own controller in place of the dive."""
    o["components"] = [c for c in o["components"] if c["type"] not in ("Dragon", mover["type"])]
    at = next(i for i, c in enumerate(o["components"]) if c["type"] == "Player")
    o["components"].insert(at, mover)


def make_finger_dragon(o):
    root = o["name"]
    for c in o["components"]:
        if c["type"] == "Rigidbody2D":
            c["gravityScale"] = 0
            c["freezeRotation"] = True
    swap_mover(o, {"type": "Dragon_Finger", "LayerCOmozBZiemia": "Ground|Ground2|Buildings",
                   "OgonKoniec": {"ref": root + "/Ogon3"}, "Rig": {"ref": root},
                   "Piorun_": "P/Piorun"})
    triger = child(o, "Triger")
    if not any(c["type"] == "BombaFinger" for c in triger["components"]):
        triger["components"].append({"type": "BombaFinger"})
    glowa = child(child(o, "Kontener"), "Glowa")
    glowa["components"][0]["art"] = "finger_dragon"


def make_giant(o):
    """A tall two-legged dragon with a long neck and a gun on its back: the neck and the
    gun turn on the back bone; the legs walk by their own animation, whose footsteps
    call the giant's step entries."""
    root = o["name"]
    k = root + "/Kontener/"
    for c in o["components"]:
        if c["type"] == "Rigidbody2D":
            c.update({"mass": 8.0, "gravityScale": 3.0, "freezeRotation": True})
        if c["type"] == "CircleCollider2D":
            c["radius"] = 1.5
        for field in ("MySprajts", "Sprajty", "ListaSprajtow"):
            if field in c:
                c[field] = [{"ref": k + "Kregoslup/Glowa"} if r.get("ref") == k + "Glowa" else r
                            for r in c[field]]
    swap_mover(o, {
        "type": "Godzilla", "Rig": {"ref": root}, "WeaponSoind": "gun_6",
        "LayersGround": "Ground|Ground2|Buildings", "Pivot": {"ref": root + "/Pivot"},
        "BoneKregoslup": {"ref": k + "Kregoslup"}, "Anim": {"ref": k + "Nogi"},
        "GunCelBone": {"ref": k + "Kregoslup/Dzialo"},
        "BoomOZiemie": "Data/Sounds/GodzillaBoom", "MaxAngle": 50, "MinAngle": 10,
        "period": 0.1, "PartGun": {"ref": k + "Kregoslup/Dzialo/Pociski"},
        "PartMuzze": {"ref": k + "Kregoslup/Dzialo/Blysk"}, "MyKol": {"ref": root}})
    kont = child(o, "Kontener")
    kids = [c for c in kont["children"] if c["name"] not in ("Glowa", "Kregoslup", "Nogi")]
    for c in kids:
        if c["name"] == "Skrzydlo":
            c.update({"position": [0, 0.4, 0.02], "scale": [1, 1, 1]})
            c["components"][0]["art"] = "giant_body"
        if c["name"] == "Ksiezniczka":
            c["position"] = [-0.5, 1.55, 0.01]
    gun_fx = [
        dict({"name": "Pociski", "components": [dict(particles("#ffe23a", 0.18, 0, 0.5, 30),
                                                     emitAngle=0, emitSpread=6)]},
             position=[1.2, 0, 0]),
        dict({"name": "Blysk", "components": [dict(particles("#fff6c8", 0.6, 0, 0.08, 1),
                                                   emitAngle=0)]},
             position=[1.3, 0, 0]),
    ]
    kids.append(dict({"name": "Kregoslup", "children": [
        dict(sprite("Glowa", "giant_neck", 12, layer="Player"), position=[0, 0, 0]),
        dict({"name": "Dzialo", "components": [
            {"type": "VectorSprite", "art": "giant_gun", "sortingLayer": "Player",
             "sortingOrder": 13}], "children": gun_fx}, position=[0.47, -0.33, 0]),
    ]}, position=[0.5, 0.9, 0]))
    legs = []
    for side, x, order in (("LNoga", -0.45, 6), ("RNoga", 0.35, 14)):
        legs.append(dict({"name": side, "components": [
            {"type": "VectorSprite", "art": "giant_leg", "sortingLayer": "Player",
             "sortingOrder": order},
            {"type": "FixNogi", "Noga": side}]}, position=[x, -0.1, 0]))
    kids.append({"name": "Nogi", "components": [
        {"type": "Animator", "controller": "Giant"},
        {"type": "GodzilAnim", "RStopaTrans": {"ref": k + "Nogi/RNoga"},
         "LStopaTrans": {"ref": k + "Nogi/LNoga"}, "AudioStopa": "Data/Sounds/GodzillaKrok",
         "GodzillaSkr": {"ref": root}}], "children": legs})
    kont["children"] = kids
    o["children"] = [c for c in o["children"] if c["name"] != "Pivot"]
    o["children"].append({"name": "Pivot", "position": [0, -1.4, 0]})


def giant_animation():
    """The giant's legs: a walk whose footfalls call its step entries, and a jump pose."""
    walk = {"length": 0.8, "loop": True, "curves": [
        {"path": "LNoga", "property": "localEulerAngles.z",
         "keys": [[0, 25], [0.4, -25], [0.8, 25]]},
        {"path": "RNoga", "property": "localEulerAngles.z",
         "keys": [[0, -25], [0.4, 25], [0.8, -25]]},
    ], "events": [{"time": 0.0, "function": "Rstopa"}, {"time": 0.4, "function": "Lstopa"}]}
    jump = {"length": 0.3, "loop": False, "curves": [
        {"path": "LNoga", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, 35]]},
        {"path": "RNoga", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, -20]]},
    ]}
    controller = {"parameters": [{"name": "Jump", "type": "bool", "default": False}],
                  "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Walk",
                              "states": [{"name": "Walk", "clip": "GiantWalk"},
                                         {"name": "Jump", "clip": "GiantJump"}],
                              "transitions": [
                                  {"from": "Walk", "to": "Jump", "duration": 0.1,
                                   "conditions": [{"parameter": "Jump", "mode": "if"}]},
                                  {"from": "Jump", "to": "Walk", "duration": 0.15,
                                   "conditions": [{"parameter": "Jump", "mode": "ifNot"}]}]}]}
    return walk, jump, controller


def finger_hint_window():
    """The finger dragon's hint: it opens with the game paused, so its button unpauses."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_results_screens as screens
    w = screens.window("WinTutFinger", "TutFingerTitle", "TutFingerText", size=(640, 420))
    for kont in w["object"]["children"]:
        for c in kont.get("children", []):
            if c["name"] == "BtnOk":
                c["components"] = [x for x in c["components"] if x["type"] != "BtnZamknijOkno"]
                c["components"].append({"type": "btnPauzaOff"})
    return w


# ---------------------------------------------------------------- output


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = ap.parse_args()
    res = os.path.join(args.root, "assets", "resources")
    for name, parts in art().items():
        write(os.path.join(args.root, "assets", "art", name + ".json"), art_file(parts))
    for kind, (stem, art_name, hovers) in PICKUPS.items():
        tint = GUN_TINTS[int(kind[3:]) - 1] if kind.startswith("Gun") else "#ffffff"
        write(os.path.join(res, "PickUp", kind + ".json"),
              pickup(kind, stem, art_name, hovers, tint))
    write(os.path.join(res, "PickUp", "SkrzynkaRig.json"),
          crate("SkrzynkaRig", "crate", [0.72, 0.5, 0.25, 1]))
    write(os.path.join(res, "PickUp", "SkrzynkaRigSpace.json"),
          crate("SkrzynkaRigSpace", "crate_space", [0.78, 0.83, 1, 1]))
    write(os.path.join(res, "P", "SkrzyniaRig.json"),
          crate("SkrzyniaRig", "crate", [0.72, 0.5, 0.25, 1], item="Data/Items/Coins20",
                physics=True))
    for name, n, span, peak in COIN_SETS:
        write(os.path.join(res, "Prefabs", name + ".json"), coin_set(name, n, span, peak))
    for name, n, step, shape in BLUE_ROWS:
        write(os.path.join(res, "Prefabs", name + ".json"), blue_row(name, n, step, shape))
    write(os.path.join(res, MEGA_COIN + ".json"), mega_coin())
    write(os.path.join(res, "BubbleBomb.json"), bubble_bomb())
    write(os.path.join(res, "P", "BubbleZ.json"), bubble())
    write(os.path.join(res, "MedalBomb.json"), medal_bomb())
    write(os.path.join(res, MALY_SMOK + ".json"), small_dragon())
    write(os.path.join(res, "P", "ZlotyPocisk.json"), gold_shot())
    write(os.path.join(res, "Rakieta.json"), rocket())
    write(os.path.join(res, "LaserSmok.json"), laser())
    write(os.path.join(res, "LaskaEgipt.json"), staff())
    write(os.path.join(res, "ZelowaKulka.json"), gel_ball())
    write(os.path.join(res, "P", "MiniKulka.json"), mini_gel_ball())
    write(os.path.join(res, "P", "Piorun.json"), lightning())
    walk, jump, controller = giant_animation()
    anim = os.path.join(args.root, "assets", "anim")
    write(os.path.join(anim, "clips", "GiantWalk.json"), walk)
    write(os.path.join(anim, "clips", "GiantJump.json"), jump)
    write(os.path.join(anim, "controllers", "Giant.json"), controller)
    write(os.path.join(res, "Menu", "WinTutFinger.json"), finger_hint_window())
    write(os.path.join(args.root, "assets", "scenes", "WeaponsDemo.json"), weapons_demo_scene())
    run, idle, controller = black_legs_animation()
    write(os.path.join(anim, "clips", "BlackLegsRun.json"), run)
    write(os.path.join(anim, "clips", "BlackLegsIdle.json"), idle)
    write(os.path.join(anim, "controllers", "BlackLegs.json"), controller)
    for kind in ("DragonChild", "DragonMini2"):
        write(os.path.join(res, "Dragons", kind + ".json"), companion(kind))
    for name, (clips, lo, hi) in WEAPON_SOUNDS.items():
        write(os.path.join(res, "Data", "Sounds", name + ".json"), sound_event(clips, lo, hi))
    for name, (clips, lo, hi) in SOUND_EVENTS.items():
        write(os.path.join(res, "Data", "Sounds", name + ".json"), sound_event(clips, lo, hi))
    for dragon in DRAGONS:
        p = os.path.join(res, "Dragons", dragon + ".json")
        if os.path.exists(p):
            patch_dragon(p)
    print("%d pickups, 3 crates, %d coin sets, %d blue rows written" %
          (len(PICKUPS), len(COIN_SETS), len(BLUE_ROWS)))


if __name__ == "__main__":
    main()
