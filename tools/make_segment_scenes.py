#!/usr/bin/env python3
"""Writes the run's level segments, assets/scenes/<w>_<L|T|X>_<n>[_G|_BOSS].json, every
name the level catalogue can hand out (tools/segment_names.json, the same lists as
LewelMenager builds in code), and the warm-up list of the templates they use,
assets/resources/Data/ScenyLeweli.json.

A segment is described by its world (ground colours, which points it may carry), its
kind letter (L flatter and quieter, T hillier and busier, X the boss-spawn or special
chase piece), its variant and its number, which seeds everything else: the length, the
ground profile, the buildings, the coin arcs and the spawn points. Later content
(props, hazards, vehicles) is added by extending WORLDS and KINDS, not by editing the
output.

Every segment:
  - a root named after the scene with a Lewel (ScenName, KoniecPoz with z = 0, the
    references below); the root is the start anchor and the content runs from local
    x = 0 to KoniecPoz.x;
  - Kontener (authored hidden: a parked segment shows nothing) holding all content:
    the ground (a filled outline on layer 13 whose top is at y = 0 at the start and
    KoniecPoz.y at the end, so that neighbours join), the background planes, the
    spawn points, the coin sets and the hidden triggers (TrigBud).

Run from the repository root: python3 tools/make_segment_scenes.py
"""
import json
import math
import os
import random
import re
import zlib

import make_building_templates
import segment_fixtures
import segment_props
import segment_hazards
import segment_enemy_zones
import segment_pickups
import segment_turrets
import segment_vehicles

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
SCENES = os.path.join(ROOT, "assets", "scenes")
RESOURCES = os.path.join(ROOT, "assets", "resources")

GROUND_LAYER = 13
COIN_LAYER = 20
DEPTH = 30.0  # how far the ground reaches below its top: the dragon digs through it
# How far the ground is drawn: below the collider by more than the camera ever frames
# under its centre (the run's zoom to fit shows up to about 19 units below a dragon
# deep in the ground), so a camera following the dragon down to the bottom of the
# ground still sees ground, never sky, below it.
DRAWN_DEPTH = DEPTH + 30.0
STEP = 6.0  # spacing of the ground outline's top points

# Per world: ground colours, building tints and which points the segments may carry.
WORLDS = {
    0: dict(grass="#5fae3b", dirt="#8a5a32", deep="#4e321c", plan="#6f8fb0",
            buildings=[("Budynek1", "#ffffff"), ("Budynek2", "#f3dcc6"), ("Budynek3", "#e4d4f0")],
            flyers=True),
    1: dict(grass="#c9a55a", dirt="#a8703e", deep="#5c3a1e", plan="#c79a6a",
            buildings=[("Saloon", "#e8c89a"), ("Sklep", "#d8b080")], flyers=False),
    2: dict(grass="#9aa6c8", dirt="#585a7a", deep="#2c2d44", plan="#3e4670",
            buildings=[("Baza", "#c8d4ff"), ("Kopula", "#a8b8e8")], flyers=False),
    3: dict(grass="#e6c77a", dirt="#c39a5a", deep="#6e5130", plan="#d9b77a",
            buildings=[("Dom", "#f4dfa8"), ("Swiatynia", "#e8c888")], flyers=False),
}

# Per kind: length range, hill height, how the end height may move, counts of points.
KINDS = {
    "L": dict(length=(60, 100), hills=(0.4, 1.4), rise=[0, 0, 0, 1, -1], zombies=(1, 3),
              buildings=(2, 4), coins=(1, 3), crates=(0, 1), flyers=(0, 1), planes=(0, 1)),
    "T": dict(length=(70, 120), hills=(1.5, 3.5), rise=[0, 1, -1, 2, -2], zombies=(2, 4),
              buildings=(3, 5), coins=(2, 3), crates=(0, 1), flyers=(0, 2), planes=(0, 2)),
    "X": dict(length=(80, 100), hills=(0.3, 1.0), rise=[0], zombies=(1, 2), buildings=(1, 3),
              coins=(1, 2), crates=(1, 1), flyers=(0, 1), planes=(1, 1)),
}
# The chase variants of world 0 carry a little more, the easy ones a little less.
VARIANT_EXTRA = {"": 0, "_G": -1, "_BOSS": 1}
# The boss-spawn segments: the distant tower of the next castle, the boss spawner and
# the trigger that starts the fight.
BOSS_SPAWN = {"0_X_0", "1_X_0"}
# Coin templates: yellow ("C") and blue ("B") coins on the coin layer.
COIN = "Prefabs/Coin"
COIN_BLUE = "Prefabs/CoinBlue"

NAME = re.compile(r"^([0-3])_([LTX])_(\d+)(_G|_BOSS)?$")


def r2(v):
    return round(v, 2)


def ref(root, path):
    return {"ref": root + "/" + path}


building_path = make_building_templates.building_path
building_name = make_building_templates.building_name


def catalogue_names():
    with open(os.path.join(HERE, "segment_names.json"), encoding="utf-8") as f:
        cat = json.load(f)
    names = []
    for w in cat["worlds"]:
        for key in ("easy", "hard", "boss", "chase"):
            for n in w[key]:
                if n not in names:
                    names.append(n)
    return names


# ---------------------------------------------------------------- ground


def profile(rng, length, rise, kind):
    """Top points (x, y) from (0, 0) to (length, rise): a ramp plus sine hills that are
    zero at both ends, so the joins are exact."""
    lo, hi = KINDS[kind]["hills"]
    hills = [(rng.randint(1, 3), rng.uniform(lo, hi) * rng.choice([1, -1])) for _ in range(2)]
    n = max(4, int(round(length / STEP)))
    pts = []
    for i in range(n + 1):
        x = length * i / n
        y = rise * x / length
        for k, a in hills:
            y += a * math.sin(math.pi * k * x / length) * 0.5
        pts.append((r2(x), r2(y)))
    pts[0] = (0.0, 0.0)
    pts[-1] = (r2(length), r2(rise))
    return pts


def height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return top[-1][1]


def strip_mesh(top, bottom=None, below=0.0):
    """A strip under the top line, down to a flat `bottom` or `below` under the top:
    quads between neighbouring points."""
    verts, tris = [], []
    for x, y in top:
        verts += [[x, y], [x, r2(bottom if bottom is not None else y - below)]]
    for i in range(len(top) - 1):
        a = 2 * i
        tris += [a, a + 1, a + 3, a, a + 3, a + 2]
    return verts, tris


def ground(world, top):
    w = WORLDS[world]
    outline = [[x, y] for x, y in top] + [[top[-1][0], -DEPTH], [top[0][0], -DEPTH]]
    fill_v, fill_t = strip_mesh(top, bottom=-DRAWN_DEPTH)
    edge_v, edge_t = strip_mesh(top, below=0.35)
    return {
        "name": "Teren",
        "layer": GROUND_LAYER,
        "components": [
            {"type": "PolygonCollider2D", "points": outline},
            # The fill shades from the dirt under the grass to the deep ground.
            {"type": "MeshRenderer2D", "sortingLayer": "Ground", "sortingOrder": 0,
             "vertices": fill_v, "triangles": fill_t,
             "materialColors": [{"name": "_ColorBot", "color": w["deep"]},
                                {"name": "_ColorMid", "color": w["dirt"]},
                                {"name": "_ColorTop", "color": w["dirt"]}]},
        ],
        "children": [
            {"name": "Trawa", "layer": GROUND_LAYER, "components": [
                {"type": "MeshRenderer2D", "sortingLayer": "Ground", "sortingOrder": 1,
                 "color": w["grass"], "vertices": edge_v, "triangles": edge_t}]},
        ],
    }


# ---------------------------------------------------------------- content


def spread(rng, count, length, margin=6.0, gap=8.0):
    """`count` x positions inside the segment, at least `gap` apart where they fit."""
    xs = []
    for _ in range(count * 8):
        if len(xs) == count:
            break
        x = rng.uniform(margin, length - margin)
        if all(abs(x - o) >= gap for o in xs):
            xs.append(r2(x))
    return sorted(xs)


def count(rng, rng_range, extra=0):
    lo, hi = rng_range
    return max(0, rng.randint(lo, hi) + extra)


def coin_set(rng, index, top, x0):
    """Coins along a jump arc starting at x0; one in four sets has a blue coin."""
    n = rng.randint(5, 8)
    span = rng.uniform(8, 14)
    peak = rng.uniform(4, 7)
    blue = rng.random() < 0.25
    coins = []
    for j in range(n):
        t = j / (n - 1)
        x = x0 + span * t
        y = height_at(top, x) + 1.5 + peak * 4 * t * (1 - t)
        is_blue = blue and j == n // 2
        coins.append({"template": COIN_BLUE if is_blue else COIN,
                      "position": [r2(x - x0), r2(y), 0]})
    return {"name": "ZestawMonet_%d" % index, "position": [r2(x0), 0, 0], "children": coins}


def marker(name, comp, x, y):
    return {"name": name, "position": [r2(x), r2(y), 0], "components": [{"type": comp}]}


def plane(world, index, length, rng):
    """A far skyline strip: a few blocks in the world's backdrop colour."""
    c = WORLDS[world]["plan"]
    verts, cols, tris = [], [], []
    x = -10.0
    while x < length + 10:
        w = rng.uniform(4, 9)
        h = rng.uniform(3, 9)
        a = len(verts)
        verts += [[r2(x), 0], [r2(x + w), 0], [r2(x + w), r2(h)], [r2(x), r2(h)]]
        cols += [c] * 4
        tris += [a, a + 1, a + 2, a, a + 2, a + 3]
        x += w + rng.uniform(0, 2)
    return {
        "name": "Plan_%d" % index,
        "position": [0, 2 + 3 * index, 8 + 4 * index],
        "components": [{"type": "MeshRenderer2D", "sortingLayer": "Plan3",
                        "sortingOrder": -index, "vertices": verts, "colors": cols,
                        "triangles": tris}],
    }


def segment(name):
    m = NAME.match(name)
    if not m:
        raise SystemExit("not a segment name: " + name)
    world, kind, number, variant = int(m.group(1)), m.group(2), int(m.group(3)), m.group(4) or ""
    rng = random.Random(zlib.crc32(name.encode("utf-8")))
    k = KINDS[kind]
    extra = VARIANT_EXTRA[variant]
    length = float(rng.randint(*k["length"]))
    rise = float(rng.choice(k["rise"]))
    top = profile(rng, length, rise, kind)
    boss = name in BOSS_SPAWN

    content = [ground(world, top)]
    planes = [plane(world, i, length, rng) for i in range(count(rng, k["planes"]))]
    content += planes

    points, spam_refs, used = [], [], []
    for i, x in enumerate(spread(rng, count(rng, k["buildings"], extra), length, gap=9)):
        bkind, _ = rng.choice(WORLDS[world]["buildings"])
        pname = "Bud_%d" % i
        points.append({
            "name": pname,
            "position": [x, r2(height_at(top, x) - 0.4), 1],
            "components": [{"type": "SpamPoint", "PoolName": "B",
                            "NamePref": building_name(world, bkind),
                            "SciezkaPref": building_path(world, bkind)}],
        })
        spam_refs.append(ref(name, "Kontener/Punkty/" + pname))
        if building_path(world, bkind) not in [u[0] for u in used]:
            used.append((building_path(world, bkind), building_name(world, bkind), "B"))
    for i, x in enumerate(spread(rng, count(rng, k["zombies"], extra), length, gap=5)):
        points.append(marker("ZombieSpamer_%d" % i, "ZombieSpamer", x, height_at(top, x) + 1))
    if WORLDS[world]["flyers"]:
        for i, x in enumerate(spread(rng, count(rng, k["flyers"]), length, gap=10)):
            points.append(marker("LatajaceSpamer_%d" % i, "LatajaceSpamer", x,
                                 height_at(top, x) + 8))
    for i, x in enumerate(spread(rng, count(rng, k["crates"]), length)):
        points.append(marker("SpamPowerUp_%d" % i, "SpamPowerUp", x, height_at(top, x) + 4))
    busy = []
    if kind == "T" or variant == "_BOSS":
        x = r2(length * 0.8)
        points.append(marker("JezdzikSpamer", "JezdzikSpamer", x, height_at(top, x) + 0.5))
        busy.append(x)
    street, street_used = segment_props.props(
        world, kind, top, length, random.Random(zlib.crc32((name + "/props").encode("utf-8"))),
        [p["position"][0] for p in points if p["name"].startswith("Bud_")], busy)
    points += street
    racers, racers_used = segment_vehicles.spawners(
        name, world, kind, length, top, height_at, [p["position"][0] for p in street])
    points += racers
    used += [u for u in racers_used if u not in used]
    spam_refs += [ref(name, "Kontener/Punkty/" + p["name"]) for p in street]
    used += [u for u in street_used if u not in used]
    content.append({"name": "Punkty", "children": points})

    content.append(segment_pickups.place(name, kind, length, top, height_at,
                                         count(rng, k["coins"]), spam_refs, used))

    trig_x = r2(length * 0.5)
    content.append({
        "name": "TrigBud_0",
        "active": False,
        "position": [trig_x, r2(height_at(top, trig_x) + 3), 0],
        "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [2, 6]}],
    })
    segment_fixtures.add(name, world, kind, top, length, content, points, spam_refs, used, ground)
    # last: it themes the ground as the fixtures left it and keeps clear of everything
    segment_hazards.dress(name, world, kind, top, length, content, used)
    segment_turrets.place(name, world, kind, top, length, content, used)
    segment_enemy_zones.place(content)

    lewel = {
        "type": "Lewel",
        "ScenName": name,
        "KoniecPoz": [length, rise, 0],
        "Kontener": ref(name, "Kontener"),
        "PlanParalax": [ref(name, "Kontener/" + p["name"]) for p in planes],
        "SpamPLista": spam_refs,
        "TrigBud": [ref(name, "Kontener/TrigBud_0")],
        "JestZamek": False,
        "BossSpam": boss,
    }
    if boss:
        x = r2(length - 10)
        content.append({"name": "BossKontZamek", "position": [x, r2(height_at(top, x) + 12), 20]})
        content.append({"name": "BossSpamer",
                        "position": [r2(length * 0.3), r2(height_at(top, length * 0.3) + 2), 0],
                        "components": [{"type": "BossSpamer", "Odl": 6}]})
        content.append({
            "name": "bossFightWykrywacz",
            "position": [r2(length * 0.5), r2(height_at(top, length * 0.5) + 5), 0],
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [2, 20]},
                           {"type": "bossFightWykrywacz"}],
        })
        lewel["BossKontZamek"] = ref(name, "Kontener/BossKontZamek")

    scene = {"objects": [{
        "name": name,
        "components": [lewel],
        "children": [{"name": "Kontener", "active": False, "children": content}],
    }]}
    return scene, used


# ---------------------------------------------------------------- stand-in templates


def coin_template(tag, tint):
    return {"object": {
        "name": "Coin",
        "tag": tag,
        "layer": COIN_LAYER,
        "components": [
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.35},
            {"type": "VectorSprite", "art": "coin", "sortingLayer": "Foreground", "color": tint},
        ],
    }}


# ---------------------------------------------------------------- output


def compact(obj, indent=0, width=100):
    """JSON that keeps short values on one line and fills long lists of numbers or
    points into lines: readable, and small enough for 266 files."""
    one = json.dumps(obj, ensure_ascii=False, separators=(", ", ": "))
    if len(one) + indent <= width:
        return one
    pad = " " * (indent + 1)
    if isinstance(obj, list) and all(not isinstance(v, dict) for v in obj):
        items = [json.dumps(v, separators=(", ", ": ")) for v in obj]
        lines, line = [], ""
        for it in items:
            if line and len(pad) + len(line) + len(it) + 2 > width:
                lines.append(line + ",")
                line = ""
            line = it if not line else line + ", " + it
        lines.append(line)
        return "[\n" + "\n".join(pad + l for l in lines) + "\n" + " " * indent + "]"
    if isinstance(obj, list):
        body = ",\n".join(pad + compact(v, indent + 1, width) for v in obj)
        return "[\n" + body + "\n" + " " * indent + "]"
    body = ",\n".join(pad + json.dumps(k) + ": " + compact(v, indent + 1, width)
                      for k, v in obj.items())
    return "{\n" + body + "\n" + " " * indent + "}"


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(compact(obj))
        f.write("\n")


def main():
    names = catalogue_names()
    scen_info = {"type": "MyScenClaas", "ListaScenName": [], "MyScenInfList": []}
    for name in names:
        scene, used = segment(name)
        write(os.path.join(SCENES, name + ".json"), scene)
        scen_info["ListaScenName"].append(name)
        scen_info["MyScenInfList"].append({
            "ScenName": name,
            "ListaPrefSciez": [u[0] for u in used],
            "ListaPrefName": [u[1] for u in used],
            "ListaPrefPool": [u[2] for u in used],
        })
    for world, w in WORLDS.items():
        for kind, _ in w["buildings"]:
            if kind not in make_building_templates.KINDS[world]:
                raise SystemExit("no building template for %s in world %d" % (kind, world))
    make_building_templates.write_all(write)
    for path, tag, tint in ((COIN, "C", "#ffffff"), (COIN_BLUE, "B", "#7fb0ff")):
        write(os.path.join(RESOURCES, path + ".json"), coin_template(tag, tint))
    write(os.path.join(RESOURCES, "Data", "ScenyLeweli.json"), scen_info)
    print("%d segments written" % len(names))


if __name__ == "__main__":
    main()
