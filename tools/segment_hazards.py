"""The colour theme and the hazards of a run segment, for make_segment_scenes.py.

`dress(name, world, kind, top, length, content, used)` changes a segment's content in
place:
  - the ground (`Teren`) carries a TereinKolor and is drawn in neutral shades, so that the
    theme's fill and edge colours show; the segment's own skyline strips carry a
    KolorPlan1 of plane 2 and are drawn white, so that they take the far city colour;
  - world 0 and 1 segments get street lamps whose glass takes the window light and whose
    halo is a glow (off by day);
  - about one hard segment in three (one easy one in four) of worlds 0 and 2 gets hazards: world 0 a pit of
    toxic slime and leaking barrels, world 2 a blue planet, an orange planet and a lava
    pit (templates of tools/make_hazard_templates.py);
and appends to `used` the pooled templates the hazards spawn, for the warm-up list.

Everything here draws from its own random stream, seeded by the segment's name, so the
rest of the segment stays as it was.
"""
import math
import random
import zlib

FOLDER = "A_Pref/Hazardy/"
PUDDLE = (FOLDER + "PlamaLawaPref", "PlamaLawaPref", "P")
WHITE = "#ffffff"


def r2(v):
    return round(v, 2)


def _height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            t = 0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return top[-1][1]


def theme_ground(ground):
    """The ground in the theme's fill and edge colours (the castle's ground as well)."""
    ground["components"].append({"type": "TereinKolor"})
    for c in ground["components"]:
        if c.get("type") == "MeshRenderer2D":
            # Light at the top, darker deep down: the theme's fill colour does the rest.
            c["materialColors"] = [{"name": "_ColorBot", "color": "#5a5a5a"},
                                   {"name": "_ColorMid", "color": "#e6e6e6"},
                                   {"name": "_ColorTop", "color": WHITE}]
    for child in ground.get("children", []):
        for c in child["components"]:
            if c.get("type") == "MeshRenderer2D":
                c["color"] = WHITE
    return ground


def _theme_strip(name, strip):
    for c in strip["components"]:
        if c.get("type") == "MeshRenderer2D":
            c["colors"] = [WHITE] * len(c.get("colors", []))
    strip["components"].append({"type": "KolorPlan1", "KtoryPlan": 2,
                                 "City": [{"ref": name + "/Kontener/" + strip["name"]}]})


def _free_spots(rng, length, taken, count, width, margin=10.0):
    """`count` x positions at least `width` clear of `taken` and of each other."""
    spots = []
    for _ in range(count * 20):
        if len(spots) == count:
            break
        x = rng.uniform(margin, length - margin)
        if all(abs(x - o) >= width for o in taken + spots):
            spots.append(r2(x))
    return sorted(spots)


def _lamp(name, root, x, y):
    path = root + "/Kontener/Latarnie/" + name
    post = [[-0.08, 0], [0.08, 0], [0.08, 3.2], [-0.08, 3.2]]
    arm = [[-0.08, 3.1], [0.6, 3.1], [0.6, 3.22], [-0.08, 3.22]]
    glass = [[0.4, 2.75], [0.8, 2.75], [0.72, 3.1], [0.48, 3.1]]
    halo_v = [[0.6, 2.9]] + [[r2(0.6 + 1.4 * math.cos(a * math.pi / 8)),
                              r2(2.9 + 1.2 * math.sin(a * math.pi / 8))] for a in range(16)]
    halo_t = []
    for i in range(16):
        halo_t += [0, 1 + i, 1 + (i + 1) % 16]

    def quad(v, color, order):
        return {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": order,
                "color": color, "vertices": v, "triangles": [0, 1, 2, 0, 2, 3]}

    return {"name": name, "position": [r2(x), r2(y), 1], "components": [
        quad(post, "#3a3a44", 60)], "children": [
        {"name": "Ramie", "components": [quad(arm, "#3a3a44", 60)]},
        {"name": "Szklo", "components": [quad(glass, WHITE, 61),
                                         {"type": "PodajLight", "MojSprajt": {"ref": path + "/Szklo"}}]},
        {"name": "Poswiata", "components": [
            {"type": "MeshRenderer2D", "sortingLayer": "Background", "sortingOrder": 62,
             "vertices": halo_v, "triangles": halo_t,
             "colors": ["#ffffffff"] + ["#ffffff00"] * 16},
            {"type": "PodajGlow", "MojSprajt": {"ref": path + "/Poswiata"}}]},
    ]}


def _hazard(template, x, y, index):
    return {"name": "Zagrozenie_%d" % index, "position": [r2(x), r2(y), 0],
            "children": [{"template": FOLDER + template}]}


def dress(name, world, kind, top, length, content, used):
    rng = random.Random(zlib.crc32(("theme/" + name).encode("utf-8")))
    for obj in content:
        if obj.get("name") == "Teren":
            theme_ground(obj)
        elif obj.get("name", "").startswith("Plan_"):
            _theme_strip(name, obj)

    # what stands on the ground: the pits and barrels keep clear of all of it, the
    # planets hanging high up only of the buildings
    taken, ground_taken = [], []
    for obj in content:
        if obj.get("name") == "Punkty":
            taken += [p["position"][0] for p in obj["children"] if p["name"].startswith("Bud_")]
            ground_taken += [p["position"][0] for p in obj["children"]
                             if p["name"].startswith(("Rekwizyt_", "KillerItem_"))]
        elif obj.get("name") == "Fizyka":
            ground_taken += [f["position"][0] for f in obj["children"]
                             if "position" in f and not f["name"].startswith("Kil9Item")]
    ground_taken += taken

    if world in (0, 1):
        lamps = [_lamp("Latarnia_%d" % i, name, x, _height_at(top, x) - 0.1)
                 for i, x in enumerate(_free_spots(rng, length, ground_taken, rng.randint(1, 2), 4.0))]
        taken += [l["position"][0] for l in lamps]
        ground_taken += [l["position"][0] for l in lamps]
        content.append({"name": "Latarnie", "children": lamps})

    # About one hard segment in three, and one easy one in four, since a short run never
    # gets past the easy ones; world 2's planets hang high and cost the dragon little, so
    # they come in every other easy one.
    chance = 1 / 3 if kind == "T" else (1 / 2 if world == 2 else 1 / 4)
    if world not in (0, 2) or kind == "X" or rng.random() >= chance:
        return
    hazards = []
    if world == 0:
        for x in _free_spots(rng, length, ground_taken, 1, 9.0):
            hazards.append(_hazard("KwasDol", x, _height_at(top, x), len(hazards)))
            ground_taken.append(x)
        for x in _free_spots(rng, length, ground_taken, rng.randint(1, 2), 5.0):
            hazards.append(_hazard("BeczkaToks", x, _height_at(top, x) - 0.05, len(hazards)))
            ground_taken.append(x)
        if any("BeczkaToks" in h["children"][0]["template"] for h in hazards) and PUDDLE not in used:
            used.append(PUDDLE)
    else:
        planets = _free_spots(rng, length, taken, 2, 9.0)
        for x, what, lift in zip(planets, ("NiebieskaPlaneta", "PomaranczowaPlaneta"), (6.5, 9.0)):
            hazards.append(_hazard(what, x, _height_at(top, x) + lift, len(hazards)))
        for x in _free_spots(rng, length, ground_taken, 1, 9.0):
            hazards.append(_hazard("LawaDol", x, _height_at(top, x), len(hazards)))
    content.append({"name": "Zagrozenia", "children": hazards})
