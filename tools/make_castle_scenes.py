#!/usr/bin/env python3
"""Writes the castle segments shown behind the main menu, assets/scenes/<w>_Z_<c>.json,
one per world w (0..3) and castle c (0..5), the names LewelMenager's castle lists ask for.

Each is the same small set for now: the castle on a strip of ground, the menu camera's
point, the logo holder with the start buttons' anchor and the settings buttons' point.
The segment places itself at the world end when it loads in menu mode.

Run from the repository root: python3 tools/make_castle_scenes.py
"""
import json
import os

WORLDS = 4
CASTLES = 6
# Sky-facing tint of the castle per world, so the menus of the worlds tell apart.
CASTLE_TINT = ["#ffffff", "#f2d9b0", "#c9d8ff", "#f5e3a0"]
SCALE = 1.6  # the castle art is drawn 7 units high; the menu frames one of about 11
LENGTH = 60  # how far the world end moves on past the castle segment
CASTLE_X = 20


def ref(root, path):
    return {"ref": root + "/" + path}


def GroundXs():
    """Tile centres from just before the segment to just past its end."""
    step = 4 * SCALE  # a ground tile is 4 units wide
    xs, x = [], -8.0
    while x <= LENGTH + 8:
        xs.append(round(x, 2))
        x += step
    return xs


def castle_scene(world, castle):
    name = "%d_Z_%d" % (world, castle)
    ground = [
        {
            "name": "Ground %d" % i,
            "position": [x, 0, 0],
            "scale": [SCALE, SCALE, 1],
            "components": [{"type": "VectorSprite", "art": "ground", "sortingLayer": "Ground"}],
        }
        for i, x in enumerate(GroundXs())
    ]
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
                                    {"type": "zamek"},
                                    {
                                        "type": "VectorSprite",
                                        "art": "castle",
                                        "color": CASTLE_TINT[world],
                                        "sortingLayer": "Background",
                                    },
                                ],
                            }
                        ]
                        + ground,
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
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scenes")
    for w in range(WORLDS):
        for c in range(CASTLES):
            path = os.path.join(root, "%d_Z_%d.json" % (w, c))
            with open(path, "w", encoding="utf-8") as f:
                json.dump(castle_scene(w, c), f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
