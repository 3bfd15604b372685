"""The turrets, shooters, mines and touch hazards of a run segment, for
make_segment_scenes.py (templates of tools/make_turret_templates.py).

`place(name, world, kind, top, length, content, used)` appends a group "Wieze" to the
segment's content and the pooled templates the pieces shoot to `used` (the warm-up list).
Per world, each kind comes with a chance per segment and a number; the hard segments
(T) carry more than the easy ones (L), the special ones (X) none:

  world 0   rocket launchers (hard segments only), mines (in the easy ones only in
            their second half), rock piles, goo puddles, barrels and crates;
  world 1   wooden barricades, barrels and crates, a weaving-bomb launcher (T only);
  world 2   robot guns, rocket launchers, mines and drones (those three in hard segments
            only), plasma blobs, goo puddles, crates and slime jars;
  world 3   pharaoh heads, floor spikes, swinging blades, barrels and crates, a
            weaving-bomb launcher (T only).

Each kind draws from its own random stream, seeded by the segment's and the kind's
names, so adding a kind leaves the others and the rest of the segment where they were.
Pieces keep clear of the props, fixtures and hazards already standing.
"""
import random
import zlib

FOLDER = "A_Pref/Wieze/"

# kind: (template, height above the ground, clear width, chance in T, chance in L, most)
KINDS = {
    "wyrzutnia": ("Wyrzutnia", 0.0, 6.0, 0.6, 0.4, 1),
    "mina": ("Mina", 0.62, 4.0, 0.9, 0.8, 3),
    "kamienie": ("Kamienie", 0.0, 4.0, 0.4, 0.2, 1),
    "glut": ("Glut", 0.0, 4.0, 0.4, 0.2, 1),
    "beczka": ("Beczka", 0.0, 2.0, 0.6, 0.5, 2),
    "skrzynia": ("Skrzynia", 0.0, 2.0, 0.5, 0.4, 1),
    "sloik": ("Sloik", 0.0, 2.0, 0.5, 0.4, 2),
    "barykada": ("Barykada", 0.0, 4.0, 0.6, 0.45, 2),
    "robot": ("Robot", 0.0, 5.0, 0.6, 0.45, 1),
    "dron": ("Dron", 7.0, 6.0, 0.6, 0.4, 2),
    "plazma": ("PlazmaKula", 3.0, 4.0, 0.5, 0.35, 2),
    "glowa": ("Glowa", 0.6, 6.0, 0.7, 0.5, 1),
    "kolce": ("Kolce", 0.0, 6.0, 0.6, 0.4, 2),
    "ostrze": ("Ostrze", 8.0, 5.0, 0.4, 0.25, 1),
    "bomby": ("WyrzutniaBomb", 6.0, 0.0, 1.0, 0.0, 1),
}

WORLDS = {
    0: ["wyrzutnia", "mina", "kamienie", "glut", "beczka", "skrzynia"],
    1: ["barykada", "beczka", "skrzynia", "bomby"],
    2: ["robot", "wyrzutnia", "mina", "dron", "plazma", "glut", "skrzynia", "sloik"],
    3: ["glowa", "kolce", "ostrze", "beczka", "skrzynia", "bomby"],
}

# What the pieces shoot, spawned from the world pool at run time.
SHOTS = {
    "wyrzutnia": ["Rakieta"], "mina": ["Odlamek"], "robot": ["Plazma"],
    "glowa": ["Strzala", "StrzalaWbita"], "bomby": ["Bomba"],
}


def r2(v):
    return round(v, 2)


def _height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return top[-1][1]


# Pieces with a body of their own would be thrown out of a building's walls: they keep
# this far from a building's middle.
SOLID = {"mina": 7.5}


def _buildings(content):
    return [c["position"][0] for obj in content if obj.get("name") == "Punkty"
            for c in obj.get("children", []) if c["name"].startswith("Bud_")]


def _taken(content):
    """What stands on the ground: props, fixtures, hazards and lamps. The buildings stand
    behind, so a piece without a body may stand before one."""
    xs = []
    for obj in content:
        for child in obj.get("children", []):
            pos = child.get("position")
            if not pos:
                continue
            if obj.get("name") in ("Fizyka", "Zagrozenia", "Latarnie") or (
                    obj.get("name") == "Punkty"
                    and child["name"].startswith(("Rekwizyt_", "KillerItem_"))):
                xs.append(pos[0])
    return xs


def _spots(rng, length, taken, count, width, ok=lambda x: True, margin=12.0):
    spots = []
    for _ in range(count * 30):
        if len(spots) == count:
            break
        x = rng.uniform(margin, length - margin)
        if ok(x) and all(abs(x - o) >= width for o in taken + spots):
            spots.append(r2(x))
    return sorted(spots)


# The easy segments: none of these kinds (None), or only beyond that share of the
# segment. Where a new player starts, nothing blows up close by.
QUIET = {0: {"wyrzutnia": None, "mina": 0.5, "kamienie": 0.5, "glut": 0.5},
         2: {"wyrzutnia": None, "mina": None, "dron": None}}


def place(name, world, kind, top, length, content, used):
    if kind == "X" or world not in WORLDS:
        return
    taken = _taken(content)
    buildings = _buildings(content)
    pieces = []
    for what in WORLDS[world]:
        quiet = QUIET.get(world, {}) if kind == "L" else {}
        if what in quiet and quiet[what] is None:
            continue
        template, lift, width, p_hard, p_easy, most = KINDS[what]
        rng = random.Random(zlib.crc32(("turrets/%s/%s" % (name, what)).encode("utf-8")))
        if rng.random() >= (p_hard if kind == "T" else p_easy):
            continue
        count = rng.randint(1, most)
        def ok(x, what=what, quiet=quiet):
            return (x >= length * quiet.get(what, 0)
                    and all(abs(x - b) >= SOLID.get(what, 0) for b in buildings))

        for x in _spots(rng, length, taken if width else [], count, width / 2 + 1.5, ok):
            pieces.append({"name": "%s_%d" % (template, len(pieces)),
                           "position": [x, r2(_height_at(top, x) + lift), 0],
                           "children": [{"template": FOLDER + template}]})
            if width:
                taken.append(x)
        for shot in SHOTS.get(what, []):
            entry = (FOLDER + shot, shot, "P")
            if entry not in used:
                used.append(entry)
    if pieces:
        content.append({"name": "Wieze", "children": pieces})
