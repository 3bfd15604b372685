#!/usr/bin/env python3
"""Writes the town's physical props: the art (assets/art/), the tree's sway clips
(assets/anim/clips/Tree*.json), their sound events (assets/resources/Data/Sounds/) and
the templates the segments use (assets/resources/A_Pref/Fizyka/):

  - killer items on the debris layer, pooled in "P": a round barrel, a red explosive
    barrel that smokes, a boulder; each knocks sparks off what it hits;
  - Most: a plank bridge span, planks welded to the world with break strengths, each
    with its broken look, laid on top of a MostKont holder in a segment;
  - PluskWody: the splash a pond throws up, pooled in "P".

Trees, signs, ponds, landmarks and disposal zones are written into the segments
themselves by tools/segment_fixtures.py, from the art and clips made here.

Run from the repository root: python3 tools/make_physical_props.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
ART = os.path.join(ROOT, "assets", "art")
CLIPS = os.path.join(ROOT, "assets", "anim", "clips")
RESOURCES = os.path.join(ROOT, "assets", "resources")

DEBRIS_LAYER = 9
FOLDER = "A_Pref/Fizyka"

# Killer items: template name -> look, collider radius, explosive, smoke, stone tint.
KILLERS = {
    "KillerBeczka": dict(art="killer_barrel", radius=0.5, wybuchowy=False, smoke=False, sound="AudioMetal",
                   tint="#8a5a32"),
    "KillerBeczkaWyb": dict(art="killer_barrel_red", radius=0.5, wybuchowy=True, smoke=True,
                            sound="AudioMetal", tint="#c23b22"),
    "KillerGlaz": dict(art="killer_boulder", radius=0.65, wybuchowy=False, smoke=False, sound="AudioGround",
                 tint="#8c8a86"),
}
# The bridge: planks across a 10-unit dip, each held to the world.
BRIDGE_SPAN = 10.0
PLANKS = 6
PLANK_THICK = 0.28
PLANK_BREAK_FORCE = 40.0  # newtons: several times a plank's weight, far below a dragon's blow
PLANK_BREAK_TORQUE = 30.0


def killer_path(name):
    return FOLDER + "/" + name


BRIDGE = FOLDER + "/Most"
SPLASH = FOLDER + "/PluskWody"


def r3(v):
    return round(v, 3)


# ---------------------------------------------------------------- art


def circle(c, r, role, color):
    return {"shape": "circle", "center": c, "radius": r, "role": role, "color": color}


def rect(c, size, role, color):
    return {"shape": "rect", "center": c, "size": size, "role": role, "color": color}


def rrect(c, size, radius, role, color):
    return {"shape": "roundrect", "center": c, "size": size, "radius": radius, "role": role,
            "color": color}


def ellipse(c, radii, role, color, rotation=0.0):
    return {"shape": "ellipse", "center": c, "radii": radii, "rotation": rotation, "role": role,
            "color": color}


def poly(points, role, color):
    return {"shape": "polygon", "points": [[r3(x), r3(y)] for x, y in points], "role": role,
            "color": color}


def barrel(body, hoop, shade):
    """A round barrel seen from its end: staves, two hoops, a bung."""
    return [circle([0, 0], 0.5, "hoop", hoop),
            circle([0, 0], 0.43, "wood", body),
            rect([0, 0], [0.86, 0.06], "stave", shade),
            rect([0, 0.2], [0.8, 0.05], "stave", shade),
            rect([0, -0.2], [0.8, 0.05], "stave", shade),
            circle([0, 0], 0.3, "hoop", hoop),
            circle([0, 0], 0.25, "wood", body),
            circle([0.12, 0.1], 0.06, "bung", shade)]


def boulder():
    pts = [(math.cos(a) * r, math.sin(a) * r * 0.9)
           for a, r in zip([i * math.pi / 4 for i in range(8)],
                           [0.66, 0.6, 0.68, 0.62, 0.66, 0.58, 0.64, 0.6])]
    return [poly(pts, "stone", "#8c8a86"),
            poly([(-0.35, 0.2), (-0.1, 0.42), (0.2, 0.38), (-0.05, 0.2)], "stoneLight", "#aeaca7"),
            poly([(0.1, -0.15), (0.45, -0.05), (0.35, -0.35)], "stoneShade", "#6c6a66")]


def tree_trunk():
    """Trunk and bare branches, from its foot at the origin up."""
    bark = "#6b4423"
    return [poly([(-0.28, 0), (0.28, 0), (0.16, 2.6), (-0.16, 2.6)], "bark", bark),
            poly([(0.05, 1.8), (0.9, 2.7), (0.8, 2.8), (-0.05, 2.0)], "bark", bark),
            poly([(-0.05, 2.1), (-0.85, 2.9), (-0.75, 3.0), (0.05, 2.3)], "bark", bark),
            poly([(-0.1, 2.5), (0.1, 2.5), (0.05, 3.3), (-0.05, 3.3)], "bark", bark),
            rect([0.06, 1.0], [0.08, 0.6], "barkShade", "#4f3118")]


def tree_crown():
    """The leafy crown: overlapping round clumps, lighter on top."""
    leaf, light, dark = "#3f8f2f", "#62b347", "#2c6b22"
    return [circle([0, 3.0], 1.2, "leafDark", dark),
            circle([-0.9, 2.6], 0.85, "leaf", leaf),
            circle([0.95, 2.7], 0.9, "leaf", leaf),
            circle([0, 3.6], 0.95, "leaf", leaf),
            circle([-0.35, 3.9], 0.5, "leafLight", light),
            circle([0.5, 3.3], 0.45, "leafLight", light)]


def plank(broken=False):
    """One bridge plank with its rail post and a length of rail above it."""
    wood, dark, rail = "#a0703c", "#7a5128", "#6b4423"
    w = BRIDGE_SPAN / PLANKS - 0.06
    if broken:
        return [poly([(-w / 2, -0.14), (-0.05, -0.14), (0.08, 0.02), (-0.1, 0.14), (-w / 2, 0.14)],
                     "wood", wood),
                poly([(0.15, -0.14), (w / 2, -0.14), (w / 2, 0.14), (0.1, 0.14), (0.25, 0.0)],
                     "wood", dark)]
    return [rect([0, 0], [w, PLANK_THICK], "wood", wood),
            rect([0, -0.08], [w, 0.06], "woodShade", dark),
            rect([-w / 2 + 0.1, 0.55], [0.1, 0.85], "rail", rail),
            rect([0, 0.9], [w, 0.08], "rail", rail),
            rect([0, 0.55], [w, 0.05], "rail", rail)]


def hanging_sign():
    """A shop sign hung from its top edge at the origin."""
    return [rrect([0, -0.75], [1.6, 0.9], 0.1, "board", "#c8914a"),
            rrect([0, -0.75], [1.4, 0.7], 0.08, "boardFace", "#e8c27a"),
            rect([0, -0.75], [0.9, 0.12], "letters", "#7a3b1e")]


def sign_post():
    """The post with its arm that the sign hangs from, by two chains at x 0.6 and 1.8."""
    wood = "#5a3a1e"
    return [rect([0, 1.7], [0.2, 3.4], "post", wood),
            rect([0.95, 3.25], [2.1, 0.14], "post", wood),
            poly([(0.1, 2.6), (0.18, 2.6), (0.7, 3.2), (0.55, 3.2)], "post", wood)]


def chain():
    """A chain link strip one unit long, centred, for LiniaSkal to stretch."""
    return [rect([0, 0], [0.07, 1.0], "chain", "#55575c")]


def tipping_sign():
    """A road sign on a pole, its foot at the origin."""
    return [rect([0, 0.9], [0.12, 1.8], "pole", "#9a9aa0"),
            rrect([0, 2.1], [1.1, 0.8], 0.12, "sign", "#f0c020"),
            rrect([0, 2.1], [0.95, 0.65], 0.1, "signFace", "#2d2d2d"),
            poly([(-0.25, 1.95), (0.25, 1.95), (0, 2.3)], "arrow", "#f0c020")]


def pond():
    """A pond seen from the side: a flat blue oval with a light rim, centred."""
    return [ellipse([0, 0], [2.2, 0.32], "bank", "#6b5a3a"),
            ellipse([0, 0.02], [2.0, 0.24], "water", "#2f7fd0"),
            ellipse([-0.5, 0.08], [0.7, 0.06], "waterLight", "#8cc8ff"),
            ellipse([0.9, 0.0], [0.35, 0.04], "waterLight", "#8cc8ff")]


def splash():
    drops = [(-0.4, 0.5, 0.12), (0.0, 0.8, 0.15), (0.45, 0.55, 0.11), (-0.15, 0.35, 0.09),
             (0.25, 0.3, 0.08)]
    return [circle([x, y], r, "drop", "#8cc8ff") for x, y, r in drops]


def windmill_tower():
    """A tall windmill tower, its foot at the origin; the hub sits at (0, 9)."""
    return [poly([(-1.3, 0), (1.3, 0), (0.6, 9), (-0.6, 9)], "tower", "#d8cdb8"),
            poly([(-0.7, 9), (0.7, 9), (0, 10.2)], "roof", "#8a3b2a"),
            rect([0, 1.0], [0.7, 2.0], "door", "#5a3a1e"),
            rect([0, 5.0], [0.5, 0.7], "window", "#3a4a6a")]


def windmill_blades():
    parts = [circle([0, 0], 0.35, "hub", "#5a3a1e")]
    for k in range(4):
        a = k * math.pi / 2
        c, s = math.cos(a), math.sin(a)
        quad = [(0.2, -0.15), (4.0, -0.45), (4.0, 0.45), (0.2, 0.15)]
        parts.append(poly([(x * c - y * s, x * s + y * c) for x, y in quad], "sail", "#efe6d2"))
    return parts


def radar_tower():
    return [poly([(-0.9, 0), (0.9, 0), (0.3, 8.5), (-0.3, 8.5)], "tower", "#7a86a8"),
            rect([0, 4], [1.2, 0.12], "strut", "#5a6488"),
            rect([0, 2], [1.5, 0.12], "strut", "#5a6488"),
            rect([0, 6], [0.9, 0.12], "strut", "#5a6488")]


def radar_dish():
    return [ellipse([0, 0], [1.8, 0.45], "dish", "#c8d4ff"),
            ellipse([0, 0.1], [1.5, 0.3], "dishFace", "#9aa6c8"),
            rect([0, 0.6], [0.08, 1.0], "mast", "#5a6488"),
            circle([0, 1.1], 0.12, "tip", "#ff5050")]


ART_SETS = {
    "killer_barrel": barrel("#8a5a32", "#4a4a50", "#6b4423"),
    "killer_barrel_red": barrel("#c23b22", "#3a3a40", "#8a2414"),
    "killer_boulder": boulder(),
    "tree_trunk": tree_trunk(),
    "tree_crown": tree_crown(),
    "bridge_plank": plank(),
    "bridge_plank_broken": plank(True),
    "swing_sign": hanging_sign(),
    "swing_sign_post": sign_post(),
    "swing_chain": chain(),
    "tip_sign": tipping_sign(),
    "pond": pond(),
    "pond_splash": splash(),
    "windmill_tower": windmill_tower(),
    "windmill_blades": windmill_blades(),
    "radar_tower": radar_tower(),
    "radar_dish": radar_dish(),
}

# ---------------------------------------------------------------- clips


def sway_clip(keys, length, loop):
    return {"length": length, "loop": loop,
            "curves": [{"path": "Pien", "property": "localEulerAngles.z",
                        "keys": [[r3(t), r3(v)] for t, v in keys]}]}


CLIP_SETS = {
    # A slow breeze, back where it started after each cycle.
    "TreeIdle": sway_clip([(0, 0), (0.75, 2), (1.5, 0), (2.25, -2), (3, 0)], 3, True),
    # Pushed over to the right (clockwise) and rocking back.
    "TreeRight": sway_clip([(0, 0), (0.2, -14), (0.45, 6), (0.7, -3), (1, 0)], 1, False),
    "TreeLeft": sway_clip([(0, 0), (0.2, 14), (0.45, -6), (0.7, 3), (1, 0)], 1, False),
}

# ---------------------------------------------------------------- sound events

SOUNDS = {
    "Drzewo_AudioPuch": ["WHOOSH_", "WHOOSH_2"],
    "Plusk_AudioPlusk": ["Splash"],
    "Deska_Dzwiek": ["brick_break_1", "brick_break_2"],
    "Szyld_Dzwiek": ["metal_hit_1", "metal_hit_2"],
}


def sound_event(clips):
    return {"type": "SimpleAudioEvent", "clips": clips,
            "volume": {"minValue": 1, "maxValue": 1},
            "pitch": {"minValue": 0.89, "maxValue": 1.22}}


def sound_path(name):
    return "Data/Sounds/" + name


# ---------------------------------------------------------------- templates


def sprite(art, layer="Foreground", order=0, color="#ffffff"):
    return {"type": "VectorSprite", "art": art, "sortingLayer": layer, "sortingOrder": order,
            "color": color}


def killer_template(name, k):
    comps = [
        {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1, "mass": 3},
        {"type": "CircleCollider2D", "radius": k["radius"]},
        sprite(k["art"], "Default", 40),
        {"type": "KillerItem", "AudioEvents": sound_path(k["sound"]), "Rig": {"ref": name},
         "MyKolor": k["tint"], "Wybuchowy": k["wybuchowy"], "PartKamienie": k["wybuchowy"],
         "SizeExpl": 6 if k["wybuchowy"] else 0, "Smoke": k["smoke"], "JakDlugoSmoke": 3,
         "IskryOnKoll": True},
        {"type": "OnCollisionPart", "Iskry": True},
        {"type": "ObiektMojejPooli"},
    ]
    return {"object": {"name": name, "layer": DEBRIS_LAYER, "components": comps}}


def bridge_template():
    """The span: planks side by side across the dip, the deck's top at y = 0 of the span,
    from x = 0 to BRIDGE_SPAN."""
    w = BRIDGE_SPAN / PLANKS
    planks = []
    for i in range(PLANKS):
        n = "Deska_%d" % i
        p = "Most/" + n
        planks.append({
            "name": n,
            "position": [r3(w * (i + 0.5)), r3(-PLANK_THICK / 2), 0],
            "components": [
                {"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 1},
                {"type": "BoxCollider2D", "size": [r3(w - 0.06), PLANK_THICK]},
                {"type": "FixedJoint2D", "breakForce": PLANK_BREAK_FORCE,
                 "breakTorque": PLANK_BREAK_TORQUE},
                sprite("bridge_plank", "Default", 30),
                {"type": "OnJointBreak", "MostSkr": {"ref": "Most"},
                 "MeshRend": {"ref": p},
                 "Rozw": {"ref": p + "/Rozw"},
                 "Dzwiek": sound_path("Deska_Dzwiek"),
                 "KolStart": {"ref": p},
                 "KolRozw": {"ref": p + "/Rozw"},
                 "WoodPart": True, "MojKolor": "#a0703c", "PozPart": {"ref": p}},
            ],
            # The broken look with its smaller collider, shown when the weld gives; it
            # lies on the neutral layer, so a fallen plank rests on the ground but never
            # holds up a dragon that fell into the dip.
            "children": [{"name": "Rozw", "active": False, "layer": 8,
                          "components": [sprite("bridge_plank_broken", "Default", 30),
                                         {"type": "BoxCollider2D",
                                          "size": [r3(w * 0.5), r3(PLANK_THICK * 0.7)]}]}],
        })
    return {"object": {"name": "Most", "components": [{"type": "Most"}], "children": planks}}


def splash_template():
    return {"object": {
        "name": "PluskWody",
        "components": [{"type": "usunPoCzasie", "TimeToRemove": 0.6, "PoolName": "P"},
                       {"type": "ObiektMojejPooli"}],
        "children": [{"name": "Krople", "components": [sprite("pond_splash", "Effects", 5)]}],
    }}


# ---------------------------------------------------------------- output


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    for name, parts in ART_SETS.items():
        write(os.path.join(ART, name + ".json"), {"parts": parts})
    for name, clip in CLIP_SETS.items():
        write(os.path.join(CLIPS, name + ".json"), clip)
    for name, clips in SOUNDS.items():
        write(os.path.join(RESOURCES, sound_path(name) + ".json"), sound_event(clips))
    for name, k in KILLERS.items():
        write(os.path.join(RESOURCES, killer_path(name) + ".json"), killer_template(name, k))
    write(os.path.join(RESOURCES, BRIDGE + ".json"), bridge_template())
    write(os.path.join(RESOURCES, SPLASH + ".json"), splash_template())
    print("%d art sets, %d clips, %d killer items, the bridge and the splash written"
          % (len(ART_SETS), len(CLIP_SETS), len(KILLERS)))


if __name__ == "__main__":
    main()
