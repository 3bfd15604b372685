#!/usr/bin/env python3
"""Writes the turrets, shooters, projectiles, mines and touch hazards the segments carry,
assets/resources/A_Pref/Wieze/<name>.json, with the animation clips and controllers of
the shooters (assets/anim/clips, assets/anim/controllers):

  Glowa          a sandstone pharaoh head with two stone doors over three barrels; its
                 own Animator fires it every 3.5 s and it looses two volleys of arrows;
  Strzala        the arrow: a wooden shaft, an iron head and feathers (pooled);
  StrzalaWbita   the same arrow stuck and quivering (pooled on the ground, plain in the
                 dragon), gone 10 s later;
  Robot          a grey robot on tracks with a long barrel, a red warning lamp, a muzzle
                 flash and a recoiling barrel; it fires green plasma blobs (Plazma);
  Wyrzutnia      a rail launcher with its visible rocket, firing every 6 s a homing
                 rocket (Rakieta: red and white, finned, with a flame trail);
  WyrzutniaBomb  a launcher of weaving bombs (Bomba: black segments, a lit fuse, trails);
  Mina           a round dark mine with spikes, a blinking red lamp and four barrels in a
                 fan, firing spinning shrapnel (Odlamek);
  Kolce, Ostrze  a row of floor spikes and a swinging blade;
  Barykada       a wooden barricade; Kamienie a rock pile; PlazmaKula a floating plasma
                 blob;
  Glut           a green goo puddle with bubbles;
  Beczka, Skrzynia, Sloik   a barrel, a crate and a slime jar that break;
  Dron           a small grey four-rotor drone with a red laser down to a spark point.

tools/segment_turrets.py places them. Run from the repository root:
python3 tools/make_turret_templates.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "assets", "resources")
ANIM = os.path.join(ROOT, "assets", "anim")

FOLDER = "A_Pref/Wieze/"
DEFAULT, VEHICLES = 0, 29
GROUND_MASK = (1 << 13) | (1 << 30)
STAIN = "A_Pref/Hazardy/PlamaMaz_Kwas"


def r2(v):
    return round(v, 2)


def fan(cx, cy, rx, ry, n=20, wobble=None):
    verts = [[r2(cx), r2(cy)]]
    for i in range(n):
        a = 2 * math.pi * i / n
        k = wobble(i) if wobble else 1.0
        verts.append([r2(cx + rx * k * math.cos(a)), r2(cy + ry * k * math.sin(a))])
    tris = []
    for i in range(n):
        tris += [0, 1 + i, 1 + (i + 1) % n]
    return verts, tris


def poly(points):
    """A convex polygon as a fan from its first point."""
    tris = []
    for i in range(1, len(points) - 1):
        tris += [0, i, i + 1]
    return [[r2(x), r2(y)] for x, y in points], tris


def box(x0, y0, x1, y1):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def mesh(shape, color, order=50, layer="Background"):
    v, t = shape
    return {"type": "MeshRenderer2D", "sortingLayer": layer, "sortingOrder": order,
            "color": color, "vertices": v, "triangles": t}


def part(name, shape, color, order=50, layer="Background", **extra):
    o = {"name": name, "components": [mesh(shape, color, order, layer)]}
    o.update(extra)
    return o


def ref(root, path=""):
    return {"ref": root + ("/" + path if path else "")}


def kiler(root, path, **opts):
    d = {"type": "Kiler", "Kol": ref(root, path)}
    d.update(opts)
    return d


def particles(rate, color_a, color_b, life=(0.3, 0.6), speed=(0.5, 2), size=(0.1, 0.25),
              seed=28, play=True, spread=30, angle=0, order=6, maxp=60, rate_key="rateOverTime"):
    return {"type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": order,
            "playOnAwake": play, "looping": True, rate_key: rate, "simulationSpace": 1,
            "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
            "startColor": {"min": color_a, "max": color_b}, "emitAngle": angle,
            "emitSpread": spread, "maxParticles": maxp, "randomSeed": seed}


# ---- the turret head and its arrows ----

def arrow_parts(order=55, layer="Effects"):
    # The head points along -x: the flight turns the arrow's left to its way.
    return [part("Drzewce", box(-0.6, -0.04, 0.6, 0.04), "#8a5a2a", order, layer),
            part("Grot", poly([(-0.85, 0), (-0.55, -0.12), (-0.55, 0.12)]), "#6e737a",
                 order + 1, layer),
            part("Pioro", poly([(0.45, 0), (0.7, 0.14), (0.78, 0.14), (0.62, 0)]), "#e8e0d0",
                 order + 1, layer),
            part("Pioro2", poly([(0.45, 0), (0.62, 0), (0.78, -0.14), (0.7, -0.14)]),
                 "#d03a2a", order + 1, layer)]


def arrow():
    n = "Strzala"
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        {"type": "Rigidbody2D", "mass": 0.1, "gravityScale": 0.35},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 0.2], "offset": [-0.2, 0]},
        {"type": "Arrow", "Rig": ref(n), "Moc": 20, "MocZabijaniaa": 0.5,
         "ArrowAnim": FOLDER + "StrzalaWbita"},
    ], "children": arrow_parts()}}


def stuck_arrow():
    n = "StrzalaWbita"
    return {"object": {"name": n, "components": [
        {"type": "Animator", "controller": "StrzalaWbita"},
        {"type": "StrzalaAnim", "Anim": ref(n)},
    ], "children": [{"name": "Obraz", "children": arrow_parts(56, "Player")}]}}


def head():
    n = "Glowa"
    sand, dark = "#d8b26a", "#8a6a3a"
    face = poly([(-1.6, 0), (1.6, 0), (1.5, 2.6), (0.9, 3.6), (-0.9, 3.6), (-1.5, 2.6)])
    headdress = [part("Nemes_L", poly([(-1.6, 0.6), (-1.5, 2.6), (-2.1, 1.2), (-2.2, 0.2)]),
                      "#3a5ab0", 49),
                 part("Nemes_R", poly([(1.6, 0.6), (2.2, 0.2), (2.1, 1.2), (1.5, 2.6)]),
                      "#3a5ab0", 49)]
    eyes = [part("Oko_%d" % i, fan(x, 2.6, 0.28, 0.13, 10), "#1a1a1a", 52)
            for i, x in enumerate((-0.55, 0.55))]
    barrels = []
    for i, (y, a) in enumerate(((1.6, -8), (1.1, 0), (0.6, 8))):
        barrels.append({"name": "Lufa_%d" % i, "position": [-1.45, y, 0], "rotation": [0, 0, a],
                        "components": [mesh(box(-0.25, -0.1, 0.1, 0.1), "#3a2a1a", 51)]})
    doors = [{"name": "d%d" % i, "position": [-1.5, 0.35 + i * 0.0, 0], "children": [
        part("Kamien", box(-0.3 + 0.0, 0, 0.1, 1.5 if i == 0 else 0.9), "#a08050", 53)]}
             for i in range(2)]
    doors[1]["position"] = [-1.5, 1.9, 0]
    return {"object": {"name": n, "components": [
        mesh(face, sand, 50),
        {"type": "Animator", "controller": "Glowa"},
        {"type": "EnemyFire", "ObjToSendMessege": ref(n), "Lufa": ref(n, "Lufa_1")},
        {"type": "AtakGlowa", "PrefStrzla": FOLDER + "Strzala",
         "StrzalyLufa": [ref(n, "Lufa_%d" % i) for i in range(3)],
         "d0": ref(n, "d0"), "d1": ref(n, "d1")},
    ], "children": headdress + eyes + barrels + doors + [
        part("Broda", box(-0.2, -0.5, 0.2, 0.05), dark, 51),
        part("Cokol", box(-1.9, -0.6, 1.9, 0.05), "#b8945a", 48)]}}


# ---- the robot gun ----

def plasma_blob(name="Plazma", wylacz=True, life=6):
    v = fan(0, 0, 0.3, 0.3, 12)
    comps = [mesh(v, "#60ff50", 57, "Effects"),
             {"type": "Rigidbody2D", "mass": 0.1, "gravityScale": 0},
             {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3},
             {"type": "killerBullet", "PlamaMaz": STAIN, "CzyWylaczycPoKolizi": wylacz,
              "AudioE": "Data/Sounds/killerBullet_AudioE"},
             {"type": "usunPoCzasie", "TimeToRemove": life}]
    return {"object": {"name": name, "layer": DEFAULT, "components": comps, "children": [
        part("Poswiata", fan(0, 0, 0.5, 0.5, 12), "#b0ff9060", 56, "Effects")]}}


def robot():
    n = "Robot"
    tracks = part("Gasienice", poly([(-1.3, 0), (1.3, 0), (1.5, 0.35), (1.3, 0.6), (-1.3, 0.6),
                                      (-1.5, 0.35)]), "#3a3a3a", 50)
    wheels = [part("Kolo_%d" % i, fan(x, 0.3, 0.22, 0.22, 10), "#6a6a6a", 51)
              for i, x in enumerate((-1.0, -0.35, 0.35, 1.0))]
    return {"object": {"name": n, "components": [
        {"type": "RoboStrzeladlo", "IleStrzalowWseri": 5, "PrzerwaWSeri": 0.2,
         "PrzerwaMiedzyStrzelaneiem": 4, "TimeOffset": 0.3, "TimeBeforeShot": 0.15,
         "EfektStrzalu": ref(n, "Korpus/Lufa/Blysk"), "Lufa": ref(n, "Korpus/Lufa/Wylot"),
         "PociskRig": FOLDER + "Plazma", "RigImpakt": ref(n, "Korpus/Lufa"), "MocImpaktu": 50,
         "PartLight": ref(n, "Korpus/Lampa")},
    ], "children": [tracks] + wheels + [
        {"name": "Korpus", "position": [0, 0.6, 0], "components": [
            mesh(box(-0.9, 0, 0.9, 1.1), "#8a8f98", 52)], "children": [
            part("Oko", box(-0.7, 0.6, -0.2, 0.85), "#40e0ff", 53),
            {"name": "Lampa", "position": [0.3, 1.25, 0], "components": [
                mesh(fan(0, 0, 0.18, 0.18, 10), "#ff2020", 53),
                particles(14, "#ff3030", "#ff9090", (0.2, 0.4), (0, 0.2), (0.5, 0.8), 31, False,
                          360, 0, 7, 20)]},
            {"name": "Lufa", "position": [-0.6, 0.6, 0], "components": [
                mesh(box(-1.8, -0.12, 0, 0.12), "#5a5f68", 51),
                {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 0, "bodyType": 1}],
             "children": [
                 {"name": "Wylot", "position": [-1.85, 0, 0]},
                 {"name": "Blysk", "position": [-1.9, 0, 0], "components": [
                     {"type": "Animator", "controller": "Blysk"}], "children": [
                     part("Plomien", fan(0, 0, 0.35, 0.2, 10), "#b0ff80", 58, "Effects",
                          active=False)]}]}]}]}}


# ---- rockets and bombs ----

def rocket():
    n = "Rakieta"
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        mesh(poly([(-0.7, 0), (-0.45, -0.16), (0.6, -0.16), (0.6, 0.16), (-0.45, 0.16)]),
             "#e8e8e8", 55, "Effects"),
        {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1.2, 0.3]},
        {"type": "Rakieta", "Rig": ref(n), "SpeedX": 14, "MAskaZiemi": GROUND_MASK,
         "AngleSpeed": 0.5, "Paliwo": 10},
    ], "children": [
        part("Nos", poly([(-0.75, 0), (-0.45, -0.16), (-0.45, 0.16)]), "#d02020", 56, "Effects"),
        part("Pas", box(-0.1, -0.16, 0.1, 0.16), "#d02020", 56, "Effects"),
        part("Stateczniki", poly([(0.35, 0), (0.7, -0.35), (0.7, 0.35)]), "#d02020", 54,
             "Effects"),
        {"name": "Plomien", "position": [0.7, 0, 0], "components": [
            particles(60, "#ffd040", "#ff5010", (0.15, 0.35), (2, 4), (0.15, 0.3), 32)]},
        {"name": "Kiler", "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 0.5]},
            kiler(n, "Kiler", KolidujTylkoZGlowa=False, BigExplo=True,
                  Sounds=["hazard_clang"])]},
    ]}}


def launcher():
    n = "Wyrzutnia"
    return {"object": {"name": n, "components": [
        mesh(box(-1.4, 0, 1.4, 0.5), "#4a5a3a", 50),
        {"type": "Animator", "controller": "Wyrzutnia"},
        {"type": "EnemyFire", "Lufa": ref(n, "Szyna/Wylot"), "Pocisk": FOLDER + "Rakieta",
         "TimeToKillPocisk": 12, "RakietaDoWylObj": ref(n, "Szyna/Rakieta"),
         "PartDym": ref(n, "Szyna/Dym")},
    ], "children": [
        part("Noga", box(-0.2, 0.5, 0.2, 1.2), "#3a4a2a", 50),
        {"name": "Szyna", "position": [0, 1.2, 0], "rotation": [0, 0, -30], "components": [
            mesh(box(-1.5, -0.1, 1.2, 0.1), "#6a7a5a", 51)], "children": [
            {"name": "Wylot", "position": [-1.3, 0.3, 0]},
            {"name": "Rakieta", "position": [-0.2, 0.3, 0], "children": [
                part("Kadlub", box(-0.6, -0.16, 0.6, 0.16), "#e8e8e8", 52),
                part("Nos", poly([(-0.75, 0), (-0.6, -0.16), (-0.6, 0.16)]), "#d02020", 52)]},
            {"name": "Dym", "position": [1.2, 0.3, 0], "components": [
                particles(0, "#c0c0c0", "#707070", (0.5, 1), (1, 3), (0.3, 0.6), 33, False,
                          40, 0, 5, 30)]}]},
    ]}}


def bomb():
    n = "Bomba"
    segs = [part("Czlon_%d" % i, fan(0.45 * i, 0, 0.3 - 0.04 * i, 0.3 - 0.04 * i, 12),
                 "#1a1a1a" if i % 2 == 0 else "#3a3a3a", 56 - i, "Effects") for i in range(4)]
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 0},
        {"type": "RobakBomb", "Rig": ref(n), "Trails": [ref(n, "Slad")],
         "SmokeTrail": ref(n, "Dym")},
        {"type": "usunPoCzasie", "TimeToRemove": 20},
    ], "children": segs + [
        part("Lont", box(-0.45, -0.03, -0.25, 0.03), "#c8a060", 57, "Effects"),
        {"name": "Iskra", "position": [-0.48, 0, 0], "components": [
            particles(30, "#fff080", "#ff8020", (0.1, 0.25), (1, 3), (0.06, 0.12), 34, True,
                      360)]},
        {"name": "Slad", "components": [
            {"type": "TrailRenderer", "time": 0.5, "startWidth": 0.3, "endWidth": 0,
             "startColor": "#40404080", "endColor": "#40404000", "sortingLayer": "Effects", "sortingOrder": 50}]},
        {"name": "Dym", "position": [1.4, 0, 0], "components": [
            particles(20, "#606060", "#303030", (0.4, 0.8), (0.2, 0.6), (0.2, 0.4), 35)]},
        {"name": "Kiler", "components": [
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.45},
            kiler(n, "Kiler", KolidujTylkoZGlowa=False, BigExplo=True, WylaczPoKol=True,
                  Sounds=["hazard_crack"])]},
    ]}}


def bomb_launcher():
    return {"object": {"name": "WyrzutniaBomb", "components": [
        {"type": "SpamPociski", "TrigerPocisk": FOLDER + "Bomba", "Ground": GROUND_MASK}]}}


# ---- the mine ----

def mine():
    n = "Mina"
    spikes = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        c, s = math.cos(a), math.sin(a)
        spikes.append(part("Kolec_%d" % i, poly([(0.55 * c - 0.08 * s, 0.55 * s + 0.08 * c),
                                                 (0.85 * c, 0.85 * s),
                                                 (0.55 * c + 0.08 * s, 0.55 * s - 0.08 * c)]),
                           "#2a2a2a", 49))
    barrels = []
    for i, (a, sx) in enumerate(((60, 1), (100, 1), (60, -1), (100, -1))):
        barrels.append({"name": "Lufa_%d" % i, "rotation": [0, 0, a if sx > 0 else -a],
                        "scale": [sx, 1, 1], "components": [
                            mesh(box(-0.7, -0.06, -0.4, 0.06), "#555555", 50)]})
    # The body rolls on its own; the part that blows up stays where the mine was laid,
    # apart from the body, so that its trigger hears only what reaches the mine itself.
    body = n + "/Cialo"
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.8},
        {"type": "MinaGetHit", "DoWylaczenia": ref(body)},
    ], "children": [
        {"name": "Cialo", "components": [
            mesh(fan(0, 0, 0.6, 0.6, 20), "#303438", 51),
            {"type": "Rigidbody2D", "mass": 2, "gravityScale": 2, "angularDrag": 2},
            {"type": "CircleCollider2D", "radius": 0.6},
        ], "children": spikes + barrels + [
            {"name": "Lampa", "position": [0, 0.25, 0], "components": [
                mesh(fan(0, 0, 0.14, 0.14, 10), "#ff1a1a", 53)]},
            {"name": "Wykrywacz", "components": [
                # It hears the dragon digging below it as well as passing by.
                {"type": "BoxCollider2D", "isTrigger": True, "size": [12, 18], "offset": [0, -5]},
                {"type": "Mina", "Swiatelko": ref(body, "Lampa"), "Pocisk": FOLDER + "Odlamek",
                 "Rig": ref(body), "Lufy": [ref(body, "Lufa_%d" % i) for i in range(4)]}]},
        ]},
    ]}}


def shrapnel():
    n = "Odlamek"
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        mesh(poly([(-0.25, 0), (0, -0.15), (0.25, 0), (0, 0.15)]), "#505050", 56, "Effects"),
        {"type": "Rigidbody2D", "mass": 0.1, "gravityScale": 1},
        {"type": "CircleCollider2D", "radius": 0.15},
        {"type": "Pocisk", "Rig": ref(n), "Kierunek": [-1, 0, 0], "Moc": 16, "Rotacja": True,
         "Smoke": ref(n)},
    ], "children": [
        {"name": "Kiler", "components": [
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3},
            kiler(n, "Kiler", KolidujTylkoZGlowa=False, WylaczPoKol=True,
                  Sounds=["hazard_clang"])]}]}}


# ---- touch hazards ----

def hazard(n, parts, collider, **opts):
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        dict(collider, isTrigger=True), kiler(n, "", **opts)], "children": parts}}


def spikes():
    parts = [part("Kolec_%d" % i, poly([(-2 + i * 0.5, 0), (-1.5 + i * 0.5, 0), (-1.75 + i * 0.5, 0.8)]),
                  "#b8bcc4", 52) for i in range(8)]
    parts.append(part("Listwa", box(-2.1, -0.1, 2.1, 0.1), "#5a5a5a", 51))
    return hazard("Kolce", parts, {"type": "BoxCollider2D", "size": [4, 0.7], "offset": [0, 0.35]},
                  KolidujTylkoZGlowa=False, Sounds=["hazard_clang"])


def blade():
    n = "Ostrze"
    v = poly([(0, 0), (-1.2, -0.4), (-1.4, 0), (-1.2, 0.4)])
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        {"type": "Animator", "controller": "Ostrze"}], "children": [
        part("Lancuch", box(-0.05, -3, 0.05, 0), "#5a5a5a", 50),
        {"name": "Wahadlo", "children": [
            {"name": "Klinga", "position": [0, -3, 0], "rotation": [0, 0, 90], "components": [
                mesh(v, "#d0d4dc", 52),
                {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 0.7], "offset": [-0.7, 0]},
                kiler(n, "Wahadlo/Klinga", KolidujTylkoZGlowa=True, Sounds=["hazard_clang"])]}]}]}}


def barricade():
    parts = [part("Deska_%d" % i, box(-1.3, 0.3 + 0.45 * i, 1.3, 0.65 + 0.45 * i), "#9a6a3a", 52)
             for i in range(3)]
    parts += [part("Slup_%d" % i, box(x - 0.15, 0, x + 0.15, 1.8), "#6a4a2a", 51)
              for i, x in enumerate((-1.0, 1.0))]
    return hazard("Barykada", parts, {"type": "BoxCollider2D", "size": [2.6, 1.8], "offset": [0, 0.9]},
                  KolidujTylkoZGlowa=True, PartDrewno=True, WylaczPoKol=True,
                  Sounds=["hazard_splinter"])


def rocks():
    parts = [part("Glaz_%d" % i, fan(x, y, rx, ry, 9), c, 52) for i, (x, y, rx, ry, c) in enumerate((
        (-0.8, 0.4, 0.7, 0.5, "#7a7670"), (0.6, 0.45, 0.8, 0.55, "#8a8680"),
        (0, 1.0, 0.6, 0.45, "#9a968e")))]
    return hazard("Kamienie", parts, {"type": "BoxCollider2D", "size": [2.6, 1.4], "offset": [0, 0.7]},
                  PartKamienie=True, Sounds=["hazard_crack"])


def plasma_hazard():
    parts = [part("Kula", fan(0, 0, 0.6, 0.6, 16), "#60ff50", 52, "Effects"),
             part("Poswiata", fan(0, 0, 0.95, 0.95, 16), "#b0ff9050", 51, "Effects")]
    return hazard("PlazmaKula", parts, {"type": "CircleCollider2D", "radius": 0.6},
                  KolidujTylkoZGlowa=False, PlazmaSplash=True, WylaczPoKol=True)


def goo():
    n = "Glut"
    bubbles = [part("Babel_%d" % i, fan(x, 0.12, 0.12, 0.12, 8), "#c0ffa0", 53)
               for i, x in enumerate((-0.8, 0.1, 0.9))]
    return {"object": {"name": n, "layer": DEFAULT, "components": [
        mesh(fan(0, 0.05, 1.5, 0.2, 18), "#5ad030", 52),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 0.5], "offset": [0, 0.2]},
        {"type": "KilerGlut", "PlamaMaz": STAIN, "Wylaczaj": True, "Moc": 0.5},
    ], "children": bubbles}}


def breakable(n, life, parts, green=False):
    return {"object": {"name": n, "layer": VEHICLES, "tag": "Rozny", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 1.3], "offset": [0, 0.65]},
        {"type": "Life_Rozne", "SetLife": life, "GreenPlum": green},
    ], "children": parts}}


def barrel():
    return breakable("Beczka", 3, [
        part("Korpus", poly([(-0.5, 0), (0.5, 0), (0.58, 0.65), (0.5, 1.3), (-0.5, 1.3), (-0.58, 0.65)]),
             "#a05a2a", 52),
        part("Obrecz_0", box(-0.56, 0.3, 0.56, 0.4), "#3a3a3a", 53),
        part("Obrecz_1", box(-0.56, 0.9, 0.56, 1.0), "#3a3a3a", 53)])


def crate():
    return breakable("Skrzynia", 2, [
        part("Korpus", box(-0.6, 0, 0.6, 1.2), "#c08a4a", 52),
        part("Krzyz_0", poly([(-0.6, 0), (-0.45, 0), (0.6, 1.05), (0.6, 1.2), (0.45, 1.2), (-0.6, 0.15)]),
             "#8a5a2a", 53)])


def jar():
    return breakable("Sloik", 1, [
        part("Szklo", poly([(-0.45, 0), (0.45, 0), (0.5, 0.9), (0.3, 1.2), (-0.3, 1.2), (-0.5, 0.9)]),
             "#c0f0ff80", 53),
        part("Slime", poly([(-0.42, 0.05), (0.42, 0.05), (0.46, 0.8), (-0.46, 0.8)]), "#60e030", 52),
        part("Wieczko", box(-0.32, 1.2, 0.32, 1.35), "#5a5a5a", 54)], green=True)


def drone():
    n = "Dron"
    rotors = [part("Wirnik_%d" % i, box(x - 0.35, 0.28, x + 0.35, 0.34), "#2a2a2a", 53)
              for i, x in enumerate((-0.75, -0.25, 0.25, 0.75))]
    return {"object": {"name": n, "layer": VEHICLES, "tag": "Pt", "components": [
        mesh(box(-0.5, -0.15, 0.5, 0.2), "#8a8f98", 52),
        {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1.0, 0.35]},
        {"type": "LotPtaka", "Rig": ref(n), "SpeedX": 12, "MAskaZiemi": GROUND_MASK,
         "PartGround": ref(n, "Iskry"), "PivotLaser": ref(n, "Iskry"), "Laser": ref(n, "Laser"),
         "Paliwo": 10, "AngleSpeed": 0.5},
    ], "children": rotors + [
        part("Ramie", box(-0.8, 0.15, 0.8, 0.25), "#6a6f78", 51),
        part("Kamera", fan(0, -0.2, 0.12, 0.12, 8), "#ff2020", 53),
        {"name": "Laser", "active": False, "children": [
            part("Promien", box(-0.03, -8, 0.03, -0.2), "#ff2020a0", 50, "Effects")]},
        {"name": "Iskry", "components": [
            particles(30, "#ffe080", "#ff4020", (0.1, 0.3), (2, 5), (0.05, 0.1), 36, False, 120,
                      90)]},
        {"name": "Kiler", "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 0.6]},
            kiler(n, "Kiler", KolidujTylkoZGlowa=False, Sounds=["hazard_clang"])]},
    ]}}


# ---- animation ----

def clips():
    fire = lambda length, at: {"length": length, "loop": True, "curves": [
        {"path": "", "property": "localScale.x", "keys": [[0, 1], [length, 1]]}],
        "events": [{"time": at, "function": "Fire"}]}
    return {
        "GlowaCykl": fire(3.5, 3.4),
        "WyrzutniaCykl": fire(6.0, 5.0),
        "BlyskStrzal": {"length": 0.12, "loop": False, "curves": [
            {"path": "Plomien", "property": "active", "keys": [[0, 1], [0.1, 0]]}]},
        "OstrzeHus": {"length": 2.4, "loop": True, "curves": [
            {"path": "Wahadlo", "property": "localEulerAngles.z", "interpolation": "smooth",
             "keys": [[0, -50], [1.2, 50], [2.4, -50]]}]},
        "StrzalaDrzy": {"length": 0.6, "loop": True, "curves": [
            {"path": "Obraz", "property": "localEulerAngles.z", "interpolation": "smooth",
             "keys": [[0, 0], [0.05, 6], [0.1, -5], [0.15, 3], [0.2, -1], [0.3, 0], [0.6, 0]]}]},
    }


def controllers():
    one = lambda state, clip: {"parameters": [], "layers": [{
        "name": "Base Layer", "weight": 1, "defaultState": state,
        "states": [{"name": state, "clip": clip}], "transitions": []}]}
    return {"Glowa": one("Atak", "GlowaCykl"), "Wyrzutnia": one("Atak", "WyrzutniaCykl"),
            "Blysk": one("Strzal", "BlyskStrzal"), "Ostrze": one("Hus", "OstrzeHus"),
            "StrzalaWbita": one("Strzala", "StrzalaDrzy")}


TEMPLATES = {
    "Strzala": arrow, "StrzalaWbita": stuck_arrow, "Glowa": head,
    "Plazma": plasma_blob, "Robot": robot,
    "Rakieta": rocket, "Wyrzutnia": launcher, "Bomba": bomb, "WyrzutniaBomb": bomb_launcher,
    "Mina": mine, "Odlamek": shrapnel,
    "Kolce": spikes, "Ostrze": blade, "Barykada": barricade, "Kamienie": rocks,
    "PlazmaKula": plasma_hazard, "Glut": goo,
    "Beczka": barrel, "Skrzynia": crate, "Sloik": jar, "Dron": drone,
}


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, separators=(",", ":"))
        f.write("\n")


def main():
    for name, make in TEMPLATES.items():
        write(os.path.join(OUT, FOLDER + name + ".json"), make())
    for name, clip in clips().items():
        write(os.path.join(ANIM, "clips", name + ".json"), clip)
    for name, c in controllers().items():
        write(os.path.join(ANIM, "controllers", name + ".json"), c)
    print("%d turret and hazard templates written" % len(TEMPLATES))


if __name__ == "__main__":
    main()
