#!/usr/bin/env python3
"""The breakable fittings of a building's front: panes of glass that shatter, windows
that break (and now and then drop the safe) and a ground-floor shop front that shows a
smashed look once broken and stands whole again when the building is shown again.

    fittings(world, kind, width, height, rng) -> [object, ...]

gives child objects in the generators' object format, placed in the building's
container, whose origin is the building's foot at its horizontal centre (x right, y up,
world units). `rng` is the building's own random.Random, so the fittings follow its seed.
The art comes from tools/make_prop_templates.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_prop_templates as props  # noqa: E402

GLASS_LAYER = 11    # erasable cells and glass: the dragon's body meets it
FITTING_LAYER = 0   # windows and shop fronts: met by the dragon and loose bodies

FLOOR = 1.3          # storey height
FIRST_WINDOW = 2.3   # the centre of the first row of windows above the shop
WINDOW = (0.8, 0.9)  # a window's size


def r2(v):
    return round(v, 2)


def pane(name, x, y):
    return {"name": name, "layer": GLASS_LAYER, "position": [r2(x), r2(y), -0.05],
            "components": [props.box((0.6, 0.7)), {"type": "glass"},
                           props.sprite("prop_pane", 60, "Background")]}


def window(name, x, y):
    # The window's collider is made a trigger when it is created (ItemTriger with Okno).
    return {"name": name, "layer": FITTING_LAYER, "position": [r2(x), r2(y), -0.05],
            "components": [props.box(WINDOW, trigger=False),
                           {"type": "ItemTriger", "Okno": True, "PartikleSkrawki": True,
                            "PartikleIskry": True, "Ilosc": 8, "MyKolor": [0.7, 0.85, 1, 1],
                            "Sounds": props.sound("Prop_Szklo")},
                           props.sprite("prop_window", 60, "Background")]}


def shop_front(world, name, x, width, rng):
    """The shop front's template (its looks and piece points inside it), scaled down to
    fit a narrow building."""
    cloth = rng.randrange(len(props.WORLDS[world]["cloth"]))
    s = r2(min(1.0, width / props.SHOP_WIDTH))
    return {"name": name, "template": props.shop_front_path(world, cloth),
            "position": [r2(x), 0, -0.05], "scale": [s, s, 1]}


def fittings(world, kind, width, height, rng):
    """The fittings of one building of `kind` in `world`, `width` by `height` units (every
    kind of house gets the same sorts of fittings for now)."""
    out = []
    shop_w = min(props.SHOP_WIDTH, width * 0.7)
    out.append(shop_front(world, "Sklep", -width * 0.5 + shop_w * 0.5 + 0.2, shop_w, rng))
    cols = max(1, int((width - 0.6) // 1.4))
    xs = [(-width / 2) + (i + 0.5) * width / cols for i in range(cols)]
    rows = []
    y = FIRST_WINDOW
    while y + WINDOW[1] / 2 < height - 0.6:
        rows.append(y)
        y += FLOOR
    windows = 0
    for j, wy in enumerate(rows):
        for i, wx in enumerate(xs):
            # A few windows break (and may drop the safe); the rest are plain panes.
            if windows < 3 and rng.random() < 0.45:
                out.append(window("Okno_%d_%d" % (j, i), wx, wy))
                windows += 1
            else:
                out.append(pane("Szyba_%d_%d" % (j, i), wx, wy))
    return out
