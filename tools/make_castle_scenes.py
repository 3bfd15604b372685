#!/usr/bin/env python3
"""Writes the castle segments, assets/scenes/<w>_Z_<c>.json, one per world w (0..3) and
castle c (0..5), the names LewelMenager's castle lists ask for, and the castles'
towers, assets/resources/Wieze/Wieza_<w>_<c>.json (the names of LewelMenager's tower
lists ZamkiSwiat0..3).

Each castle segment is the same small set, tinted by world: the castle with its
blocking collider and its tower (bulb, hole, princess), solid ground on layer 13 at
height 0 from end to end (so the run's first segment joins it), the menu camera's
point, the logo holder with the start buttons' anchor and the settings buttons' point.
It places itself at the world end when it loads in menu mode, or when a conquest
streams it during a run.

A tower is one parametric figure: taller with the castle index, tinted by world.

Run from the repository root: python3 tools/make_castle_scenes.py
"""
import os

from make_segment_scenes import ground, write
from segment_hazards import theme_ground

WORLDS = 4
CASTLES = 6
# Sky-facing tint of the castle per world, so the menus of the worlds tell apart.
CASTLE_TINT = ["#ffffff", "#f2d9b0", "#c9d8ff", "#f5e3a0"]
SCALE = 1.6  # the castle art is drawn 7 units high; the menu frames one of about 11
LENGTH = 60  # how far the world end moves on past the castle segment
CASTLE_X = 20
TOWER_X = 5.5  # the tower stands at the castle's right, in the castle's own units
CASTLE_COLLIDER_LAYER = 11
BULB = "#ffe65a"


def tower_name(world, castle):
    return "Wieza_%d_%d" % (world, castle)


def circle(r, n=10):
    import math
    verts = [[0, 0]] + [[round(r * math.cos(2 * math.pi * i / n), 3),
                         round(r * math.sin(2 * math.pi * i / n), 3)] for i in range(n)]
    tris = []
    for i in range(n):
        tris += [0, 1 + i, 1 + (i + 1) % n]
    return verts, tris


def tower_template(world, castle):
    """The tower: the art, the bulb on top, the hole the dragon bursts out of and the
    princess at the window."""
    h = 1.0 + 0.06 * castle
    name = tower_name(world, castle)
    bulb_v, bulb_t = circle(0.45)
    hole_v, hole_t = circle(0.7)
    return {"object": {
        "name": name,
        "scale": [1, round(h, 2), 1],
        "components": [
            {"type": "Wieza", "Zarowka": ref(name, "Zarowka"), "Dziura": ref(name, "Dziura"),
             "Ksiezniczka": ref(name, "Ksiezniczka"),
             "KsiezWwiezySkr": ref(name, "KsiezWwiezy")},
            {"type": "VectorSprite", "art": "tower", "color": CASTLE_TINT[world],
             "sortingLayer": "Background", "sortingOrder": 1},
        ],
        "children": [
            {"name": "Zarowka", "position": [0, 7.5, 0], "components": [
                {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 3,
                 "color": BULB, "vertices": bulb_v, "triangles": bulb_t}],
             "children": [bulb_halo()]},
            {"name": "Dziura", "position": [0, 2, 0], "active": False, "components": [
                {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 2,
                 "color": "#2a1a10", "vertices": hole_v, "triangles": hole_t}]},
            {"name": "Ksiezniczka", "position": [0, 4.6, 0], "components": [
                {"type": "VectorSprite", "art": "princess", "sortingLayer": "Background",
                 "sortingOrder": 2}]},
        ] + balcony_princess(),
    }}


BALCONY = [1.7, 3.9]  # beside the tower's wall, below the window


def bulb_halo():
    """A soft glow around the tower's bulb, so it reads as lit from afar."""
    halo_v, halo_t = circle(0.85, 16)
    return {"name": "Halo", "position": [0, 0, 0.01], "components": [
        {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 2,
         "color": "#fff6a055", "vertices": halo_v, "triangles": halo_t}]}


def balcony_princess():
    """The princess on her small stone balcony, who runs into the tower as a run starts."""
    slab = [[-0.7, -0.12], [0.7, -0.12], [0.7, 0.12], [-0.7, 0.12]]
    rail, rail_t = [], []
    for x0, y0, x1, y1 in [(-0.7, 0.42, 0.7, 0.5), (-0.68, 0.12, -0.6, 0.42),
                           (-0.04, 0.12, 0.04, 0.42), (0.6, 0.12, 0.68, 0.42)]:
        b = len(rail)
        rail += [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]
        rail_t += [b, b + 1, b + 2, b, b + 2, b + 3]
    return [
        {"name": "BalkonikDoRoz", "position": [BALCONY[0], BALCONY[1] - 0.45, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": 1},
            {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 2,
             "color": "#9a958c", "vertices": slab, "triangles": [0, 1, 2, 0, 2, 3]}],
         "children": [{"name": "Barierka", "components": [
             {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 2,
              "color": "#b4afa5", "vertices": rail, "triangles": rail_t}]}]},
        {"name": "KsiezWwiezy", "position": [BALCONY[0], BALCONY[1], 0], "scale": [0.5, 0.5, 1],
         "components": [
             {"type": "VectorSprite", "art": "princess", "sortingLayer": "Background",
              "sortingOrder": 3},
             {"type": "Animator", "controller": "Ksiezniczka"},
             {"type": "KsiezWwiezy"}]},
    ]


def ground_body(world):
    """The solid ground under the whole segment, from a little before it to its end,
    flat at height 0 and drawn as the run's segments draw theirs, so the first of them
    joins it without a step or a seam."""
    return theme_ground(ground(world, [(-8.0, 0.0), (float(LENGTH), 0.0)]))


def ref(root, path):
    return {"ref": root + "/" + path}


def castle_scene(world, castle):
    name = "%d_Z_%d" % (world, castle)
    return {
        "objects": [
            {
                "name": name,
                "components": [
                    {
                        "type": "Lewel",
                        "ScenName": name,
                        "JestZamek": True,
                        "KoniecPoz": [LENGTH, 0, 0],
                        "Kontener": ref(name, "Kontener"),
                        "KamCel1": ref(name, "KamCel1"),
                        "PodLogoBtn": ref(name, "LogoKont/PodLogoBtn"),
                        "Logo": ref(name, "LogoKont/Logo"),
                    }
                ],
                "children": [
                    {
                        "name": "Kontener",
                        "children": [
                            {
                                "name": "Zamek",
                                "position": [CASTLE_X, 0, 0],
                                "scale": [SCALE, SCALE, 1],
                                "components": [
                                    {
                                        "type": "zamek",
                                        "Koliderrr": ref(name, "Kontener/Zamek/Koliderrr"),
                                        "WiezaSkr": ref(name, "Kontener/Zamek/Wieza"),
                                    },
                                    {
                                        "type": "VectorSprite",
                                        "art": "castle",
                                        "color": CASTLE_TINT[world],
                                        "sortingLayer": "Background",
                                    },
                                ],
                                "children": [
                                    {
                                        "name": "Koliderrr",
                                        "layer": CASTLE_COLLIDER_LAYER,
                                        "components": [
                                            {"type": "BoxCollider2D", "size": [7, 6.5],
                                             "offset": [0, 3.3]}
                                        ],
                                    },
                                    {
                                        "template": "Wieze/" + tower_name(world, castle),
                                        "name": "Wieza",
                                        "position": [TOWER_X, 0, 0.1],
                                    },
                                ],
                            },
                            ground_body(world),
                        ],
                    },
                    {"name": "KamCel1", "position": [CASTLE_X, 7.5, 0]},
                    {"name": "SetingsKont", "position": [CASTLE_X - 10, 6, 0]},
                    {
                        "name": "LogoKont",
                        "position": [CASTLE_X - 0.5, 12.5, 0],
                        "components": [{"type": "kontLogo", "SetingsKont": ref(name, "SetingsKont")}],
                        "children": [
                            {"name": "Logo"},
                            {"name": "PodLogoBtn", "position": [0, -2.5, 0]},
                        ],
                    },
                ],
            }
        ]
    }


def main():
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for w in range(WORLDS):
        for c in range(CASTLES):
            write(os.path.join(assets, "resources", "Wieze", tower_name(w, c) + ".json"),
                  tower_template(w, c))
            write(os.path.join(assets, "scenes", "%d_Z_%d.json" % (w, c)), castle_scene(w, c))


if __name__ == "__main__":
    main()
