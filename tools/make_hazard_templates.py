#!/usr/bin/env python3
"""Writes the hazards the segments carry, assets/resources/A_Pref/Hazardy/<name>.json:

  KwasDol / LawaDol     a pit of green toxic slime / orange lava sunk into the ground: a
                        buoyant surface, the deadly trigger on the poison layer (22) and a
                        stain for the dragon (PlamaMaz_Kwas / PlamaMaz_Lawa);
  BeczkaToks            a leaking toxic barrel dripping glowing droplets that leave
                        puddles (PlamaLawaPref) where they land on ground or buildings;
  NiebieskaPlaneta      a blue planet whose crackling electric ring pulses on and off;
  PomaranczowaPlaneta   an orange planet throwing red beams to the ground below and above.

The pits, barrels and planets stand in the segments (tools/segment_hazards.py places
them); the stains and the puddle are spawned at run time. Run from the repository root:
python3 tools/make_hazard_templates.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "assets", "resources")

FOLDER = "A_Pref/Hazardy/"
POISON_LAYER = 22
GROUND_MASK = (1 << 13) | (1 << 30)
DROP_MASK = (1 << 13) | (1 << 14)
SLIME = "#7cff3a"
LAVA = "#ff8a1c"


def r2(v):
    return round(v, 2)


def fan(cx, cy, rx, ry, n=20, wobble=None):
    """A filled ellipse as a fan; `wobble(i)` scales the rim point i (splats, craters)."""
    verts = [[r2(cx), r2(cy)]]
    for i in range(n):
        a = 2 * math.pi * i / n
        k = wobble(i) if wobble else 1.0
        verts.append([r2(cx + rx * k * math.cos(a)), r2(cy + ry * k * math.sin(a))])
    tris = []
    for i in range(n):
        tris += [0, 1 + i, 1 + (i + 1) % n]
    return verts, tris


def half_fan(cx, cy, rx, ry, n=16):
    """The lower half of an ellipse: the basin of a pit, its top edge at cy."""
    verts = [[r2(cx), r2(cy)]]
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        verts.append([r2(cx + rx * math.cos(a)), r2(cy + ry * math.sin(a))])
    tris = []
    for i in range(n):
        tris += [0, 1 + i, 2 + i]
    return verts, tris


def mesh(verts, tris, color, layer="Ground", order=3, colors=None):
    m = {"type": "MeshRenderer2D", "sortingLayer": layer, "sortingOrder": order, "color": color,
         "vertices": verts, "triangles": tris}
    if colors:
        m["colors"] = colors
    return m


def ref(root, path):
    return {"ref": root + "/" + path}


def stain(name, color):
    splat = lambda i: 1.0 if i % 2 == 0 else 0.55
    v, t = fan(0, 0, 1, 1, 14, splat)
    return {"object": {"name": name, "components": [mesh(v, t, color, "Player", 30)]}}


def puddle():
    v, t = fan(0, 0, 0.6, 0.18, 16)
    glow = ["#ffffffff"] + ["#ffffff80"] * 16
    return {"object": {
        "name": "PlamaLawaPref",
        "layer": POISON_LAYER,
        "components": [
            mesh(v, t, SLIME + "e0", "Background", 40, glow),
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 0.36]},
            {"type": "LawaPlama", "Sprajt": {"ref": "PlamaLawaPref"}, "Kol": {"ref": "PlamaLawaPref"},
             "LifeTime": 2},
        ],
    }}


def pit(name, color, stain_path, width=7.0):
    """The pit's top (the fluid's surface) is at the object's origin, on the ground line."""
    basin_v, basin_t = half_fan(0, 0.05, width / 2 + 0.5, 2.6)
    fluid_v, fluid_t = half_fan(0, 0, width / 2, 2.1)
    rim = []
    for sx in (-1, 1):
        v, t = fan(sx * (width / 2 + 0.3), 0.1, 0.9, 0.45, 12)
        rim.append({"name": "Brzeg_%d" % (sx + 1), "components": [mesh(v, t, "#5a4a3a", "Ground", 4)]})
    bubbles = []
    for k, (bx, by, br) in enumerate(((-1.6, -0.4, 0.28), (0.4, -0.8, 0.2), (1.9, -0.3, 0.24))):
        v, t = fan(bx, by, br, br, 10)
        bubbles.append({"name": "Babel_%d" % k, "components": [mesh(v, t, "#ffffffa0", "Ground", 5)]})
    return {"object": {
        "name": name,
        "layer": POISON_LAYER,
        "components": [
            mesh(basin_v, basin_t, "#2e2620", "Ground", 2),
            # The deadly part reaches from the surface down into the basin.
            {"type": "BoxCollider2D", "isTrigger": True, "size": [width, 3.0], "offset": [0, -1.2]},
            {"type": "BuoyancyEffector2D", "surfaceLevel": 0, "density": 2},
            {"type": "FluidKiller", "surface": ref(name, "Powierzchnia"),
             "EffectorWody": {"ref": name}, "PlamaMaz": stain_path},
            {"type": "FluidOffset"},
            {"type": "fluidUpdate", "Speed": 5, "MaterialFuluid": ref(name, "Ciecz")},
        ],
        "children": [
            {"name": "Ciecz", "components": [mesh(fluid_v, fluid_t, color, "Ground", 3)]},
            {"name": "Powierzchnia", "position": [0, 0, 0]},
        ] + rim + bubbles,
    }}


def barrel():
    body = [[-0.55, 0], [0.55, 0], [0.6, 0.7], [0.55, 1.4], [-0.55, 1.4], [-0.6, 0.7]]
    stripe = [[-0.6, 0.55], [0.6, 0.55], [0.6, 0.85], [-0.6, 0.85]]
    sign_v, sign_t = fan(0, 0.7, 0.22, 0.22, 3)
    drops = {
        "type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": 5, "playOnAwake": True,
        "looping": True, "rateOverTime": 2.5, "simulationSpace": 1, "startLifetime": [2.5, 3.5],
        "startSpeed": [0.3, 1.2], "startSize": [0.14, 0.22],
        "startColor": {"min": "#a0ff60", "max": "#50ff30"}, "gravityModifier": 1.0,
        "emitAngle": -90, "emitSpread": 50, "maxParticles": 30, "randomSeed": 26,
        "collision": {"enabled": True, "collidesWith": DROP_MASK, "bounce": 0, "minKillSpeed": 100},
    }
    return {"object": {
        "name": "BeczkaToks",
        "components": [
            mesh(body, [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5], "#d8d020", "Background", 50),
        ],
        "children": [
            {"name": "Pas", "components": [mesh(stripe, [0, 1, 2, 0, 2, 3], "#222222", "Background", 51)]},
            {"name": "Znak", "components": [mesh(sign_v, sign_t, "#7cff3a", "Background", 52)]},
            {"name": "Krople", "position": [0.45, 0.5, 0], "components": [
                drops,
                {"type": "PartRaioAktiv", "part": ref("BeczkaToks", "Krople"),
                 "PlamaLawaPref": FOLDER + "PlamaLawaPref"}]},
        ],
    }}


def blue_planet():
    n = "NiebieskaPlaneta"
    body_v, body_t = fan(0, 0, 1.6, 1.6, 24)
    shade = ["#ffffffff"] + ["#9ab0ffff"] * 24
    spark = lambda i: 1.0 if i % 2 == 0 else 0.82
    ring_v, ring_t = fan(0, 0, 3.0, 3.0, 28, spark)
    return {"object": {
        "name": n,
        "components": [
            mesh(body_v, body_t, "#4a7cff", "Plan2", 20, shade),
            {"type": "AudioSource", "clip": "SPACE_W2", "loop": True, "volume": 0.35, "mute": True,
             "playOnAwake": True},
            {"type": "BluePlanet", "Audio": {"ref": n}, "Interwal": 1, "Deley": 0,
             "PartPAra": ref(n, "Iskry"), "Killer": ref(n, "Pole")},
        ],
        "children": [
            {"name": "Pole", "active": False, "components": [
                mesh(ring_v, ring_t, "#8fe8ff70", "Plan2", 19),
                {"type": "CircleCollider2D", "isTrigger": True, "radius": 2.8},
                {"type": "Kiler", "Kol": ref(n, "Pole"), "KolidujTylkoZGlowa": False,
                 "MocZabijania": 0.5}]},
            {"name": "Iskry", "components": [{
                "type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": 4,
                "playOnAwake": False, "looping": True, "rateOverTime": 40, "simulationSpace": 1,
                "startLifetime": [0.15, 0.35], "startSpeed": [4, 9], "startSize": [0.06, 0.14],
                "startColor": {"min": "#e0ffff", "max": "#60d0ff"}, "emitSpread": 360,
                "maxParticles": 120, "randomSeed": 27}]},
        ],
    }}


def orange_planet():
    n = "PomaranczowaPlaneta"
    body_v, body_t = fan(0, 0, 1.4, 1.4, 24)
    shade = ["#ffffffff"] + ["#ffb060ff"] * 24
    beam_v = [[-0.12, -0.5], [0.12, -0.5], [0.12, 0.5], [-0.12, 0.5]]

    def beam(name, a, b):
        return {"name": name, "components": [
            mesh(beam_v, [0, 1, 2, 0, 2, 3], "#ff2a1ad0", "Plan2", 18),
            {"type": "LiniaSkal", "Zlacze1": ref(n, a), "Zlacze2": ref(n, b)}]}

    return {"object": {
        "name": n,
        "components": [
            mesh(body_v, body_t, "#ff7a1c", "Plan2", 20, shade),
            {"type": "OrangePlanet", "ZiemiaLayer": GROUND_MASK,
             "PivotBottomStart": ref(n, "PivotDol"), "PivotBorromFinish": ref(n, "PivotDol/Koniec"),
             "PivotUpStart": ref(n, "PivotGora"), "PivotUpFinish": ref(n, "PivotGora/Koniec")},
        ],
        "children": [
            {"name": "PivotDol", "position": [0, -1.4, 0], "children": [{"name": "Koniec", "position": [0, -30, 0]}]},
            {"name": "PivotGora", "position": [0, 1.4, 0], "children": [{"name": "Koniec", "position": [0, 30, 0]}]},
            beam("PromienDol", "PivotDol", "PivotDol/Koniec"),
            beam("PromienGora", "PivotGora", "PivotGora/Koniec"),
        ],
    }}


def main():
    import importlib.util
    spec = importlib.util.spec_from_file_location("segments", os.path.join(HERE, "make_segment_scenes.py"))
    seg = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(seg)
    out = {
        "PlamaMaz_Kwas": stain("PlamaMaz_Kwas", SLIME),
        "PlamaMaz_Lawa": stain("PlamaMaz_Lawa", LAVA),
        "PlamaLawaPref": puddle(),
        "KwasDol": pit("KwasDol", SLIME + "e8", FOLDER + "PlamaMaz_Kwas"),
        "LawaDol": pit("LawaDol", LAVA + "f0", FOLDER + "PlamaMaz_Lawa"),
        "BeczkaToks": barrel(),
        "NiebieskaPlaneta": blue_planet(),
        "PomaranczowaPlaneta": orange_planet(),
    }
    for name, t in out.items():
        seg.write(os.path.join(OUT, FOLDER + name + ".json"), t)
    print("%d hazard templates written" % len(out))


if __name__ == "__main__":
    main()
