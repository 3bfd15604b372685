"""What a segment holds to collect: spawn points for the pooled yellow coin sets (pool
"C"), the blue-coin rows (pool "BL", under the ground where the dragon digs and over
its jumps) and now and then a coin pack. The templates come from
tools/make_pickup_templates.py; make_segment_scenes.py calls `place` once per segment.

The sets are pooled rather than written into the segment, so that a parked segment
placed again gets whole sets back, counted from zero.
"""
import random
import zlib

from make_pickup_templates import BLUE_ROWS, COIN_SETS, MEGA_COIN

# Rows of blue coins per segment by kind, and how deep under the surface the dug rows lie.
BLUE_PER_KIND = {"L": (5, 7), "T": (6, 8), "X": (5, 6)}
DUG_DEPTH = 1.8
SURFACE = 0.7
JUMP_HEIGHT = 2.5
MEGA_CHANCE = 0.3


def r2(v):
    return round(v, 2)


def point(name, pool, template_name, path, x, y):
    return {"name": name, "position": [r2(x), r2(y), 0],
            "components": [{"type": "SpamPoint", "PoolName": pool, "NamePref": template_name,
                            "SciezkaPref": path}]}


def spread(rng, n, lo, hi, gap):
    xs = []
    for _ in range(n * 10):
        if len(xs) == n:
            break
        x = rng.uniform(lo, hi)
        if all(abs(x - o) >= gap for o in xs):
            xs.append(x)
    return sorted(xs)


def place(name, kind, length, top, height_at, coin_count, spam_refs, used):
    """The "Monety" content object of segment `name`; its spawn points join `spam_refs`
    (references within the segment) and their templates `used` (the warm-up list)."""
    rng = random.Random(zlib.crc32((name + "/pickups").encode("utf-8")))
    points = []

    def add(pname, pool, tname, path, x, y):
        points.append(point(pname, pool, tname, path, x, y))
        spam_refs.append({"ref": name + "/Kontener/Monety/" + pname})
        if path not in [u[0] for u in used]:
            used.append((path, tname, pool))

    for i, x in enumerate(spread(rng, coin_count, 2, length - 16, 16)):
        tname = rng.choice(COIN_SETS)[0]
        add("ZestawMonet_%d" % i, "C", tname, "Prefabs/" + tname, x, height_at(top, x))
    lo, hi = BLUE_PER_KIND[kind]
    for i, x in enumerate(spread(rng, rng.randint(lo, hi), 4, length - 14, 12)):
        tname, _, _, shape = rng.choice(BLUE_ROWS)
        if shape == "arc":
            dy = JUMP_HEIGHT
        else:
            dy = rng.choice([-DUG_DEPTH, SURFACE])
        y = height_at(top, x) + dy
        add("Niebieskie_%d" % i, "BL", tname, "Prefabs/" + tname, x, y)
    if rng.random() < MEGA_CHANCE:
        x = rng.uniform(10, length - 10)
        add("MegaCoin_0", "C", "MegaCoin", MEGA_COIN, x, height_at(top, x) + 2)
    return {"name": "Monety", "children": points}
