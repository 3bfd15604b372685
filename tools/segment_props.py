#!/usr/bin/env python3
"""Street props for the run's segments: crates, fences, signs, awnings, TNT, surprise
crates, gas cans and loose gas bottles standing on the ground between the buildings, red
lanterns hung over the street and goo pods on the space base, each through a spawn point
of the world pool "P" (tools/make_prop_templates.py writes the templates).

    props(world, kind, top, length, rng, building_xs, busy_xs) -> (points, used)

`top` is the ground's top outline as (x, y) points, `building_xs` where the segment's
buildings stand and `busy_xs` other places to keep free (a racer's start). `points` are
the spawn-point objects for the segment's point list, `used` the (path, name, pool)
entries of the warm-up list, the pieces the props throw included.

Loose bodies and the touchy TNT keep well away from the buildings: a gas bottle that
rests against a wall blows up at once.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_prop_templates as templates  # noqa: E402

# How many props a segment of each kind carries.
COUNTS = {"L": (4, 7), "T": (6, 9), "X": (3, 5)}

# Kind: weight, clearance from a building's centre, height above the ground.
PLACING = {
    "Skrzynia": (3.0, 3.4, 0.0),
    "Plotek": (2.0, 4.0, 0.0),
    "Szyld": (1.0, 3.6, 0.0),
    "Markiza": (1.0, 4.0, 0.0),
    "Tnt": (1.2, 3.4, 0.0),
    "TntBalon": (0.5, 4.5, 0.0),
    "Niespodzianka": (0.5, 3.4, 0.0),
    "Kanister": (1.2, 3.4, 0.0),
    "Butla": (0.8, 6.0, 0.05),
    "Lampion": (1.0, 5.5, 6.0),
    "Glut": (1.5, 5.0, 0.05),
}
# Loose and touchy things stay this far from the segment's ends (a neighbour's building
# may stand just beyond) and from its busy places.
LOOSE = {"Butla", "TntBalon", "Lampion", "Glut"}
END_MARGIN = 4.0
BUSY_CLEARANCE = 6.0
GAP = 2.6  # between two props on the ground
LOOSE_GAP = 3.6  # between a loose body and any other prop
FLAT = 0.06  # the steepest ground a loose body is set down on, so that it stays put
# The run hub's templates that props spawn, as (path, name). Not the safe, which sounds
# when it is spawned, nor the wall-scrap decal, which counts itself: the warm-up spawns
# each template once.
HUB_TEMPLATES = [("P/Kasownik", "Kasownik"), ("Prefabs/MegaCoin", "MegaCoin")]


def r2(v):
    return round(v, 2)


def height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return top[-1][1]


def pick_kind(rng, kinds):
    total = sum(PLACING[k][0] for k in kinds)
    v = rng.uniform(0, total)
    for k in kinds:
        v -= PLACING[k][0]
        if v <= 0:
            return k
    return kinds[-1]


def slope(top, x):
    return abs(height_at(top, x + 0.5) - height_at(top, x - 0.5))


def fits(kind, x, top, length, building_xs, busy_xs, taken):
    clear = PLACING[kind][1]
    if any(abs(x - b) < clear for b in building_xs):
        return False
    hung = PLACING[kind][2] > 1
    if kind in LOOSE:
        if x < END_MARGIN or x > length - END_MARGIN:
            return False
        if any(abs(x - b) < BUSY_CLEARANCE for b in busy_xs):
            return False
        if not hung and slope(top, x) > FLAT:
            return False
    for o, h, loose in taken:
        gap = LOOSE_GAP if (loose or kind in LOOSE) and not (hung or h) else GAP
        if h == hung and abs(x - o) < gap:
            return False
    return True


def props(world, kind, top, length, rng, building_xs, busy_xs=()):
    kinds = templates.kinds_of(world)
    lo, hi = COUNTS[kind]
    want = rng.randint(lo, hi)
    taken, points, used = [], [], []
    for _ in range(want * 12):
        if len(points) == want:
            break
        k = pick_kind(rng, kinds)
        x = r2(rng.uniform(2.0, length - 2.0))
        if not fits(k, x, top, length, building_xs, busy_xs, taken):
            continue
        lift = PLACING[k][2]
        taken.append((x, lift > 1, k in LOOSE))
        path, name = templates.prop_path(world, k), templates.prop_name(world, k)
        points.append({
            "name": "Rekwizyt_%d" % len(points),
            "position": [x, r2(height_at(top, x) + lift), 0.5],
            "components": [{"type": "SpamPoint", "PoolName": "P", "NamePref": name,
                            "SciezkaPref": path}],
        })
        for entry in [(path, name)] + templates.pieces_of(world, k):
            if entry + ("P",) not in used:
                used.append(entry + ("P",))
    # What breaking props spawn, and the planks the buildings' shop fronts throw, are
    # warmed with every segment.
    for entry in [(templates.PIECES + "/" + templates.plank_name(world), templates.plank_name(world))] \
            + HUB_TEMPLATES:
        if entry + ("P",) not in used:
            used.append(entry + ("P",))
    return points, used
