"""The physical fixtures of a segment, written into the segment itself (they set
themselves back when their segment is shown again): trees, signs swinging on posts,
tipping signs, ponds (worlds 0 and 3), a tall landmark that draws the camera, a bridge
over a dip in some hard segments, disposal zones under the ground and in each dip, and
spawn points of pool "P" for the killer items on the surface.

make_segment_scenes.py calls add() once per segment. Its draws come from a generator
seeded by the segment's name plus "/fixtures", so the rest of the segment's content
stays as it was.
"""
import math
import random
import zlib

import make_physical_props as props

# Per world: how many of each fixture a segment may carry, and the landmark it uses.
WORLD_FIXTURES = {
    0: dict(trees=(1, 3), swings=(0, 1), tips=(0, 1), ponds=(0, 1), landmark="windmill",
            leaf="#ffffff"),
    1: dict(trees=(0, 1), swings=(1, 2), tips=(0, 1), ponds=(0, 0), landmark="windmill",
            leaf="#d8c070"),
    2: dict(trees=(0, 0), swings=(0, 1), tips=(1, 2), ponds=(0, 0), landmark="radar",
            leaf="#ffffff"),
    3: dict(trees=(1, 2), swings=(0, 1), tips=(0, 1), ponds=(0, 1), landmark="windmill",
            leaf="#e0d080"),
}
KILLERS = {"L": (0, 1), "T": (1, 2), "X": (0, 1)}
BRIDGE_CHANCE = {"T": 0.5}  # only the hard, hilly segments get a bridge
LANDMARK_CHANCE = 0.35
DIP_DEPTH = 1.2
DIP_WALL = 3.5  # how far in from each edge the dip reaches its bottom: a slope a dragon
# that fell through a broken bridge can run up again
UNDER_GROUND = 4.0  # the bottom zone's half height, under the ground's collider


def r2(v):
    return round(v, 2)


def height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return top[-1][1]


class Spots:
    """Free stretches of the surface: nothing placed within `gap` of what is there."""

    def __init__(self, rng, length, taken):
        self.rng, self.length, self.taken = rng, length, list(taken)

    def pick(self, half_width, margin=8.0, tries=30):
        for _ in range(tries):
            x = self.rng.uniform(margin + half_width, self.length - margin - half_width)
            if all(abs(x - t) >= half_width + w for t, w in self.taken):
                self.taken.append((x, half_width))
                return r2(x)
        return None


def sprite(art, layer="Background", order=0, color="#ffffff"):
    return {"type": "VectorSprite", "art": art, "sortingLayer": layer, "sortingOrder": order,
            "color": color}


def trigger(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": [r2(size[0]), r2(size[1])],
            "offset": [r2(offset[0]), r2(offset[1])]}


# ---------------------------------------------------------------- fixtures


def tree(base, i, x, y, leaf):
    """Trunk with its crown; the crown (the leaves) goes when the tree is stripped.
    `base` is the path of the fixtures' folder within the scene."""
    n = "Drzewo_%d" % i
    path = base + n
    return {
        "name": n, "position": [x, r2(y), 2],
        "components": [
            trigger((2.4, 4.4), (0, 2.4)),
            {"type": "Animation", "clip": "TreeIdle", "clips": ["TreeIdle", "TreeRight", "TreeLeft"],
             "playAutomatically": False},
            {"type": "Tree", "Anim": {"ref": path}, "DowWyl": [{"ref": path + "/Pien/Korona"}],
             "MojKolor": leaf, "AudioPuch": props.sound_path("Drzewo_AudioPuch"),
             "PozPart": {"ref": path + "/Pien/Korona/PozPart"}},
        ],
        "children": [{"name": "Pien", "components": [sprite("tree_trunk", order=3)], "children": [
            {"name": "Korona", "components": [sprite("tree_crown", order=4)], "children": [
                {"name": "PozPart", "position": [0, 3.1, 0]}]}]}],
    }


def swing(base, i, x, y, rng):
    """A post with an arm; the sign hangs from the arm's tip on two chains."""
    n = "Szyld_%d" % i
    path = base + n
    sign = path + "/Tabliczka"
    chains = []
    for k, dx in enumerate((-0.6, 0.6)):
        cn = "Lancuch_%d" % k
        chains.append({"name": cn, "components": [
            sprite("swing_chain", order=5),
            {"type": "LiniaSkal", "Zlacze1": {"ref": path + "/Ramie_%d" % k},
             "Zlacze2": {"ref": sign + "/Ucho_%d" % k}, "factor": 1}]})
    return {
        "name": n, "position": [x, r2(y), 2],
        "components": [sprite("swing_sign_post", order=4)],
        "children": [
            {"name": "Ramie_0", "position": [0.6, 3.18, 0]},
            {"name": "Ramie_1", "position": [1.8, 3.18, 0]},
            {"name": "Tabliczka", "position": [1.2, 2.7, 0],
             "components": [{"type": "Bujak", "MinAngle": -rng.randint(8, 14),
                             "MaxAngle": rng.randint(8, 14), "speed": r2(rng.uniform(0.9, 1.5))}],
             "children": [{"name": "Deska", "position": [0, 0.1, 0],
                           "components": [sprite("swing_sign", order=6)]},
                          {"name": "Ucho_0", "position": [-0.6, -0.2, 0]},
                          {"name": "Ucho_1", "position": [0.6, -0.2, 0]}]},
        ] + chains,
    }


def tip(i, x, y):
    """A road sign that tips over when something runs into it."""
    return {
        "name": "Znak_%d" % i, "position": [x, r2(y), 1.5],
        "components": [trigger((1.2, 2.6), (0, 1.3)),
                       sprite("tip_sign", "Default", 20),
                       {"type": "BujakT", "Dzwiek": props.sound_path("Szyld_Dzwiek")}],
    }


def pond(i, x, y):
    """A pond lying on the ground; what drops into it splashes."""
    return {
        "name": "Staw_%d" % i, "position": [x, r2(y + 0.05), 1],
        "components": [trigger((4.0, 0.8), (0, 0.1)), sprite("pond", "Default", 10),
                       {"type": "Plusk", "AudioPlusk": props.sound_path("Plusk_AudioPlusk"),
                        "PluskObj": props.SPLASH}],
    }


def landmark(x, y, kind):
    """A tall windmill or radar mast whose turning top draws the camera as the dragon
    passes under it."""
    if kind == "windmill":
        tower, top, top_at, speed = "windmill_tower", "windmill_blades", 9.0, -40
    else:
        tower, top, top_at, speed = "radar_tower", "radar_dish", 8.7, 60
    return {
        "name": "Punkt_widokowy", "position": [x, r2(y), 4],
        "components": [sprite(tower, order=1)],
        "children": [
            {"name": "Smiglo", "position": [0, top_at, -0.1],
             "components": [sprite(top, order=2), {"type": "roateZ", "speed": speed}]},
            {"name": "KameraCel", "position": [0, 6, 0],
             "components": [trigger((6, 16)), {"type": "TrigerKameraCel"}]},
        ],
    }


def disposal(name, x, y, w, h):
    return {"name": name, "position": [r2(x), r2(y), 0],
            "components": [trigger((w, h)), {"type": "Kil9Item", "ZabijakZomb": True}]}


def killer_point(i, x, y, rng):
    name = rng.choice(["KillerBeczka", "KillerBeczka", "KillerGlaz", "KillerBeczkaWyb"])
    return name, {
        "name": "KillerItem_%d" % i, "position": [x, r2(y), 0],
        "components": [{"type": "SpamPoint", "PoolName": "P", "NamePref": name,
                        "SciezkaPref": props.killer_path(name)}],
    }


# ---------------------------------------------------------------- the dip and bridge


def dig_dip(top, x0):
    """The top line with a dip of the bridge's width from x0; returns the new line and
    the dip's edge heights and bottom."""
    x1 = x0 + props.BRIDGE_SPAN
    h0, h1 = height_at(top, x0), height_at(top, x1)
    bottom = min(h0, h1) - DIP_DEPTH
    dug = [p for p in top if p[0] < x0 - 0.5]
    dug += [(r2(x0), r2(h0)), (r2(x0 + DIP_WALL), r2(bottom)), (r2(x1 - DIP_WALL), r2(bottom)),
            (r2(x1), r2(h1))]
    dug += [p for p in top if p[0] > x1 + 0.5]
    return dug, h0, h1, bottom


def bridge(x0, h0, h1):
    angle = math.degrees(math.atan2(h1 - h0, props.BRIDGE_SPAN))
    return {
        "name": "MostKont", "position": [r2(x0), r2(h0 + 0.02), 1], "rotation": [0, 0, r2(angle)],
        "components": [{"type": "MostKont", "PrefabMostu": props.BRIDGE}],
        "children": [{"name": "Most", "template": props.BRIDGE}],
    }


# ---------------------------------------------------------------- the segment


def level_spot(spots, top, tries=8):
    """A spot for a loose barrel or boulder: on level ground, so that it stays where it
    was put until something knocks it, and far enough from its neighbours that it
    cannot roll into one by itself."""
    for _ in range(tries):
        x = spots.pick(2.0)
        if x is None:
            return None
        if abs(height_at(top, x + 1.5) - height_at(top, x - 1.5)) < 0.2:
            return x
    return None


def add(name, world, kind, top, length, content, points, spam_refs, used, ground):
    """Adds the fixtures to one segment: `content` is its container's list (the ground
    first), `points` its spawn points, `spam_refs` and `used` the lists the level and the
    warm-up read; `ground(world, top)` rebuilds the ground when a dip is dug."""
    rng = random.Random(zlib.crc32((name + "/fixtures").encode("utf-8")))
    f = WORLD_FIXTURES[world]
    taken = [(p["position"][0], 3.5) for p in points if p["name"].startswith("Bud_")]
    # the street props stand on the ground as it is: no dip or fixture goes under them
    taken += [(p["position"][0], 3.0) for p in points if p["name"].startswith("Rekwizyt_")]
    spots = Spots(rng, length, taken)
    fixtures = []
    base = name + "/Kontener/Fizyka/"

    if rng.random() < BRIDGE_CHANCE.get(kind, 0):
        x = spots.pick(props.BRIDGE_SPAN / 2 + 3)
        if x is not None:
            x0 = r2(x - props.BRIDGE_SPAN / 2)
            dug, h0, h1, bottom = dig_dip(top, x0)
            top[:] = dug
            content[0] = ground(world, top)
            fixtures.append(bridge(x0, h0, h1))
            fixtures.append(disposal("Kil9Item_Dolek", x0 + props.BRIDGE_SPAN / 2, bottom + 0.4,
                                     props.BRIDGE_SPAN - 2 * DIP_WALL, 0.8))

    lo, hi = f["trees"]
    for i in range(rng.randint(lo, hi)):
        x = spots.pick(1.5)
        if x is not None:
            fixtures.append(tree(base, i, x, height_at(top, x) - 0.1, f["leaf"]))
    lo, hi = f["swings"]
    for i in range(rng.randint(lo, hi)):
        x = spots.pick(1.5)
        if x is not None:
            fixtures.append(swing(base, i, x, height_at(top, x) - 0.1, rng))
    lo, hi = f["tips"]
    for i in range(rng.randint(lo, hi)):
        x = spots.pick(0.8)
        if x is not None:
            fixtures.append(tip(i, x, height_at(top, x) - 0.05))
    lo, hi = f["ponds"]
    for i in range(rng.randint(lo, hi)):
        x = spots.pick(2.5)
        if x is not None:
            fixtures.append(pond(i, x, height_at(top, x)))
    if rng.random() < LANDMARK_CHANCE:
        x = spots.pick(2.0)
        if x is not None:
            fixtures.append(landmark(x, height_at(top, x) - 0.2, f["landmark"]))

    outline = content[0]["components"][0]["points"]
    floor = min(y for _, y in outline)
    fixtures.append(disposal("Kil9Item_Dno", length / 2, floor - UNDER_GROUND, length + 20,
                             2 * UNDER_GROUND))
    content.append({"name": "Fizyka", "children": fixtures})

    lo, hi = KILLERS[kind]
    for i in range(rng.randint(lo, hi)):
        x = level_spot(spots, top)
        if x is None:
            continue
        tname, point = killer_point(i, x, height_at(top, x) + 0.8, rng)
        points.append(point)
        spam_refs.append({"ref": name + "/Kontener/Punkty/" + point["name"]})
        path = props.killer_path(tname)
        if path not in [u[0] for u in used]:
            used.append((path, tname, "P"))
    if any(c["name"].startswith("Staw_") for c in fixtures) and props.SPLASH not in [u[0] for u in used]:
        used.append((props.SPLASH, "PluskWody", "P"))
