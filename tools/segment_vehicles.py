"""Racers for the world-0 segments: a delayed spawner (`SpamObiekt`) of the zombie
sedan at a point of the road, on a random stream of its own so that nothing else in the
segment moves. The spawner holds racers to one at a time, so a car waiting ahead is
never joined by another.

make_segment_scenes.py calls `spawners`; run that script, not this one.
"""
import random
import zlib

SEDAN = ("A_Pref/Scigacze/World0/CarRunZOMBIE", "CarRunZOMBIE", "P")
# Per kind: the chance of a racer and where along the segment it waits.
CHANCE = {"L": 0.6, "T": 0.8}


CLEAR = 5.0  # units kept free of street props either side of the waiting car


def spawners(name, world, kind, length, top, height_at, taken=()):
    """The spawner points of segment `name` and the templates they use; the car waits
    clear of the points at `taken` (the street's props), so it knocks none over."""
    if world != 0 or kind not in CHANCE:
        return [], []
    rng = random.Random(zlib.crc32((name + "/vehicles").encode("utf-8")))
    if rng.random() >= CHANCE[kind]:
        return [], []
    for _ in range(12):
        x = round(length * rng.uniform(0.25, 0.7), 2)
        if all(abs(x - t) >= CLEAR for t in taken):
            break
    else:
        return [], []
    point = {"name": "SpamObiekt_0", "position": [x, round(height_at(top, x) + 0.2, 2), 0],
             "components": [{"type": "SpamObiekt", "Obiekt": SEDAN[0],
                             "TimeOpoz": round(rng.uniform(0, 2), 2)}]}
    return [point], [SEDAN]
