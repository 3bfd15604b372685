#!/usr/bin/env python3
"""Writes the guns' content: the princess's gun on the permanent dragons (her sight,
her gun hand with the bullet tracers and the muzzle flash, the target marker) and the
marker's crosshair "P/CelGUI" with its place in the interface pool.

The dragon templates and the effects scene are drawn by hand; this script only adds or
replaces its own parts of them, so it can be run again after either changes.

Run from the repository root: python3 tools/make_gun_content.py
"""
import json
import math
import os

RES = "assets/resources"
DRAGONS = ["SmokCzerwony", "SmokMetal", "SmokCzarny"]
# The timed dragons carry the princess with her gun, but no gunner.
TIMED_DRAGONS = ["Palec", "Tsunami"]
GUN_SIGHT_LAYER = 24
# What bullet particles strike: bricks, ground, buildings, enemies, metal, rubber,
# vehicles and the second ground.
BULLET_LAYERS = [10, 13, 14, 15, 17, 21, 29, 30]
RIDER_SCALE = 0.55  # the princess is drawn at this scale on the dragon
# The sight: from 2 m behind the dragon to 22 m ahead of it, 14 m tall.
SIGHT_BEHIND, SIGHT_AHEAD, SIGHT_HEIGHT = 2.0, 22.0, 14.0
OWN_PARTS = ("LufaKont", "Cel")
GUNNER = "Strzelec"
# What keeps the gunner from firing when it is this close to his barrel: ground and
# buildings.
GUNNER_BLOCKS = [13, 30, 14]
OWN_COMPONENTS = ("Rigidbody2D", "BoxCollider2D", "Gun", "Animator")


def mask(layers):
    return sum(1 << n for n in layers)


def tracer():
    return {
        "name": "GunPart",
        "components": [
            {
                "type": "ParticleSystem",
                "playOnAwake": False,
                "looping": False,
                "rateOverTime": 0,
                "startLifetime": 0.9,
                "startSpeed": 38,
                "startSize": 0.16,
                "startColor": "#fff3a0",
                "emitAngle": 0,
                "emitSpread": 1,
                "simulationSpace": 1,
                "maxParticles": 200,
                "sizeAtDeath": 0.6,
                "collision": {
                    "enabled": True,
                    "collidesWith": mask(BULLET_LAYERS),
                    "lifetimeLoss": 1,
                },
                "sortingLayer": "Effects",
                "sortingOrder": 5,
            },
            {"type": "Part_Princ", "Moc": 1,
             "AudioEvImpMetal": "Data/Sounds/PociskMetal", "AudioEvGround": "Data/Sounds/PociskZiemia",
             "AudioEvImpBrick": "Data/Sounds/AudioBrick", "AudioEvGuma": "Data/Sounds/PociskGuma"},
        ],
    }


def muzzle():
    return {
        "name": "GunMuzzle",
        "components": [
            {
                "type": "ParticleSystem",
                "playOnAwake": False,
                "looping": False,
                "rateOverTime": 0,
                "startLifetime": 0.08,
                "startSpeed": 7,
                "startSize": 0.14,
                "startColor": "#ffb030",
                "emitAngle": 0,
                "emitSpread": 50,
                "simulationSpace": 1,
                "maxParticles": 60,
                "particleShape": 1,
                "sizeAtDeath": 0.2,
                "sortingLayer": "Effects",
                "sortingOrder": 6,
            }
        ],
    }


def rider_parts(dragon):
    base = dragon + "/Kontener/Ksiezniczka"
    width = (SIGHT_BEHIND + SIGHT_AHEAD) / RIDER_SCALE
    centre = (SIGHT_AHEAD - SIGHT_BEHIND) / 2 / RIDER_SCALE
    components = [
        {"type": "Rigidbody2D", "bodyType": 1},
        {
            "type": "BoxCollider2D",
            "isTrigger": True,
            "size": [round(width, 3), round(SIGHT_HEIGHT / RIDER_SCALE, 3)],
            "offset": [round(centre, 3), 0],
        },
        {
            "type": "Gun",
            "CelTargetSkr": {"ref": base + "/Cel"},
            "GunPart": {"ref": base + "/LufaKont/GunPart"},
            "GunMuzzle": {"ref": base + "/LufaKont/GunMuzzle"},
            "WybranaBron": "Data/Guns/Gun1",
            "KasiazAnimSkr": {"ref": base},
            "MyKollider": {"ref": base},
        },
    ]
    children = [
        {"name": "LufaKont", "position": [0.45, 0.15, 0], "children": [tracer(), muzzle()]},
        {"name": "Cel", "active": False, "components": [{"type": "CelTarget"}]},
    ]
    return components, children


def gunner_art():
    steel, dark, plume = "#aab4c0", "#6b7480", "#d8262a"
    return {"parts": [
        {"shape": "roundrect", "center": [0, 0.32], "size": [0.36, 0.42], "radius": 0.08,
         "role": "armour", "color": steel},
        {"shape": "rect", "center": [0, 0.14], "size": [0.38, 0.08], "role": "belt", "color": "#6a4a2a"},
        {"shape": "circle", "center": [0.02, 0.7], "radius": 0.2, "role": "helmet", "color": steel},
        {"shape": "rect", "center": [0.1, 0.68], "size": [0.2, 0.05], "role": "visor", "color": "#1c2028"},
        {"shape": "polygon", "points": [[-0.02, 0.88], [0.06, 0.9], [-0.16, 1.08], [-0.22, 1.0]],
         "role": "plume", "color": plume},
        {"shape": "roundrect", "center": [0.16, 0.36], "size": [0.22, 0.1], "radius": 0.04,
         "role": "arm", "color": dark},
    ]}


def gunner_gun_art():
    return {"parts": [
        {"shape": "rect", "center": [0.45, 0], "size": [0.9, 0.07], "role": "barrel", "color": "#3a3f48"},
        {"shape": "rect", "center": [0.92, 0], "size": [0.06, 0.1], "role": "muzzle", "color": "#22262c"},
        {"shape": "roundrect", "center": [-0.05, -0.04], "size": [0.3, 0.12], "radius": 0.03,
         "role": "stock", "color": "#7a5230"},
    ]}


def write_gunner_art():
    for name, art in (("gunner", gunner_art()), ("gunner_gun", gunner_gun_art())):
        with open(os.path.join("assets/art", name + ".json"), "w") as f:
            json.dump(art, f, indent=1)
            f.write("\n")


def gunner(dragon):
    """The helmeted knight in the saddle behind the princess, with his long gun."""
    base = dragon + "/Kontener/" + GUNNER
    scale = 0.55
    width = (SIGHT_BEHIND + SIGHT_AHEAD) / scale
    centre = (SIGHT_AHEAD - SIGHT_BEHIND) / 2 / scale
    bullets = tracer()
    bullets["name"] = "Part"
    bullets["position"] = [0.95, 0, 0]
    flash = muzzle()
    flash["name"] = "MuzzlePart"
    flash["position"] = [0.95, 0, 0]
    return {
        "name": GUNNER,
        "layer": GUN_SIGHT_LAYER,
        "position": [-0.75, 0.5, 0.02],
        "scale": [scale, scale, 1],
        "components": [
            {"type": "VectorSprite", "art": "gunner", "sortingLayer": "Player", "sortingOrder": 10},
            {"type": "Rigidbody2D", "bodyType": 1},
            {"type": "BoxCollider2D", "isTrigger": True,
             "size": [round(width, 3), round(SIGHT_HEIGHT / scale, 3)], "offset": [round(centre, 3), 0]},
            {"type": "PlayerGun",
             "GunLufa": {"ref": base + "/Lufa"},
             "Part": {"ref": base + "/Lufa/Part"},
             "MuzzlePart": {"ref": base + "/Lufa/MuzzlePart"},
             "LayersKiedyNieStrzela": mask(GUNNER_BLOCKS),
             "AudioSound": "gunner_shot"},
        ],
        "children": [
            {"name": "Lufa", "position": [0.2, 0.36, -0.01], "components": [
                {"type": "VectorSprite", "art": "gunner_gun", "sortingLayer": "Player", "sortingOrder": 12}],
             "children": [bullets, flash]},
        ],
    }


def find(obj, name):
    if obj.get("name") == name:
        return obj
    for c in obj.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


def arm_dragon(dragon, with_gunner=True):
    path = os.path.join(RES, "Dragons", dragon + ".json")
    with open(path) as f:
        data = json.load(f)
    rider = find(data["object"], "Ksiezniczka")
    rider["layer"] = GUN_SIGHT_LAYER
    comps = [c for c in rider.get("components", []) if c.get("type") not in OWN_COMPONENTS]
    for c in comps:
        if c.get("type") == "KsiezAnim":
            c["LufaKont"] = {"ref": dragon + "/Kontener/Ksiezniczka/LufaKont"}
    own, children = rider_parts(dragon)
    comps = [c for c in comps if c.get("type") != "Animator"]
    rider["components"] = comps + [{"type": "Animator", "controller": "Ksiezniczka"}] + own
    kept = [c for c in rider.get("children", []) if c.get("name") not in OWN_PARTS]
    rider["children"] = kept + children
    saddle = find(data["object"], "Kontener")
    others = [c for c in saddle.get("children", []) if c.get("name") != GUNNER]
    saddle["children"] = others + ([gunner(dragon)] if with_gunner else [])
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def ring_segment(r_in, r_out, a0, a1):
    pts = []
    for r, a in ((r_out, a0), (r_out, a1), (r_in, a1), (r_in, a0)):
        pts.append([round(r * math.cos(a), 2), round(r * math.sin(a), 2)])
    return pts


def crosshair():
    red = "#e8262a"
    parts = []
    n = 20
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = 2 * math.pi * (i + 1) / n + 0.02
        parts.append({
            "name": "Ring%d" % i,
            "components": [{"type": "UISprite", "shape": 2, "points": ring_segment(22, 28, a0, a1),
                            "color": red, "depth": 12}],
        })
    for i, (x, y, w, h) in enumerate([(0, 34, 5, 14), (0, -34, 5, 14), (34, 0, 14, 5), (-34, 0, 14, 5)]):
        parts.append({
            "name": "Tick%d" % i,
            "position": [x, y, 0],
            "components": [{"type": "UISprite", "width": w, "height": h, "color": red, "depth": 12}],
        })
    parts.append({
        "name": "Srodek",
        "components": [{"type": "UISprite", "shape": 1, "width": 6, "height": 6, "color": red, "depth": 12}],
    })
    return {"object": {"name": "CelGUI", "children": parts}}


def write_crosshair():
    with open(os.path.join(RES, "P", "CelGUI.json"), "w") as f:
        json.dump(crosshair(), f, indent=1)
        f.write("\n")


def list_in_gui_pool():
    path = os.path.join(RES, "Pref", "Efekty.json")
    with open(path) as f:
        text = f.read()
    entry = '{"prefab": "P/CelGUI", "count": 2}'
    if entry in text:
        return
    anchor = '{"prefab": "P/Wykrzyknik", "count": 3}'
    text = text.replace(anchor, anchor + ",\n              " + entry, 1)
    with open(path, "w") as f:
        f.write(text)


# The rider's state machine, shared by the princess on the dragon and in her tower:
# base poses on layer 0, reactions on 1, weapon poses on 2, flight on 3, the tower on 4.
# Her fire pose calls the gun's shot at the end of each pass and goes back to the
# weapon pose as soon as "Fire" is off, so she shoots at the pose's rhythm while she
# holds a target.
FIRE_PASS = 0.25


def clip(length, loop, events=()):
    return {"length": length, "loop": loop, "curves": [], "events": list(events)}


def rider_clips():
    return {
        "KsiezPose": clip(1.0, True),
        "KsiezReakcja": clip(0.4, False),
        "KsiezFire": clip(FIRE_PASS, True, [{"time": FIRE_PASS - 0.01, "function": "StrzelamE"}]),
        "KsiezPickupFire": clip(0.15, False),
    }


def rider_controller():
    def states(*pairs):
        return [{"name": n, "clip": c} for n, c in pairs]

    return {
        "parameters": [
            {"name": "Run", "type": "bool", "default": False},
            {"name": "UnderGround", "type": "bool", "default": False},
            {"name": "Fire", "type": "bool", "default": False},
        ],
        "layers": [
            {"name": "Base", "weight": 1, "defaultState": "Idle",
             "states": states(("Idle", "KsiezPose"))},
            {"name": "Reakcje", "weight": 1, "defaultState": "TurnOffGuns",
             "states": states(("TurnOffGuns", "KsiezPose"), ("HitGround1", "KsiezReakcja"),
                              ("HitGround2", "KsiezReakcja"), ("Jump1", "KsiezReakcja"),
                              ("Jump2", "KsiezReakcja"), ("Dive1", "KsiezReakcja"))},
            {"name": "Bron", "weight": 0, "defaultState": "TurnOffGuns",
             "states": states(("TurnOffGuns", "KsiezPose"), ("WeaponSet", "KsiezPose"),
                              ("WeaponIdle", "KsiezPose"), ("Fire", "KsiezFire"),
                              ("PickupSet", "KsiezPose"), ("PickupFire", "KsiezPickupFire")),
             "transitions": [
                 {"from": "WeaponSet", "to": "Fire", "duration": 0,
                  "conditions": [{"parameter": "Fire", "mode": "if"}]},
                 {"from": "Fire", "to": "WeaponSet", "duration": 0,
                  "conditions": [{"parameter": "Fire", "mode": "ifNot"}]},
             ]},
            {"name": "Lot", "weight": 0, "defaultState": "Fly",
             "states": states(("Fly", "KsiezPose"))},
            {"name": "Wieza", "weight": 0, "defaultState": "WiezaIdle",
             "states": states(("WiezaIdle", "KsiezPose"), ("Wieza_Angry", "KsiezPose"),
                              ("Idle", "KsiezPose"), ("Wiza_Hit", "KsiezReakcja"))},
        ],
    }


def write_rider_animation():
    for name, data in rider_clips().items():
        with open(os.path.join("assets/anim/clips", name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    with open("assets/anim/controllers/Ksiezniczka.json", "w") as f:
        json.dump(rider_controller(), f, indent=1)
        f.write("\n")


def hud_particles(name, colour, speed, size, count, spread=360, life=0.6):
    return {"name": name, "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "useUnscaledTime": True,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": life,
        "startSpeed": speed, "startSize": size, "startColor": colour, "emitSpread": spread,
        "particleShape": 1, "sizeAtDeath": 0.1, "simulationSpace": 1,
        "sortingLayer": "HUD", "sortingOrder": 20}]}


def hud_bulb():
    """The light bulb that flies from the tower to the dragon: a glass globe with a
    glowing filament on a brass screw base."""
    def sprite(name, pos, depth, **k):
        return {"name": name, "position": pos, "components": [dict({"type": "UISprite", "depth": depth}, **k)]}

    filament = [[-9, -6], [-5, 10], [-1, -2], [3, 10], [7, -2], [9, -6], [7, -6], [3, 4],
                [-1, -8], [-5, 4], [-7, -6]]
    bulb = {"name": "Zarowka", "children": [
        sprite("Poswiata", [0, 14, 0], 30, shape=1, width=120, height=120, color="#fff4a060"),
        sprite("Banka", [0, 14, 0], 31, shape=1, width=70, height=78, color="#fff7b8"),
        sprite("Odblask", [-14, 26, 0], 32, shape=1, width=14, height=22, color="#ffffffd0"),
        sprite("Zarnik", [0, 10, 0], 33, shape=2, points=filament, color="#ff9a1a"),
        sprite("Szyjka", [0, -26, 0], 31, width=34, height=12, color="#d9b45a"),
        sprite("Gwint1", [0, -35, 0], 32, width=30, height=6, color="#b8902e"),
        sprite("Gwint2", [0, -42, 0], 32, width=28, height=6, color="#d9b45a"),
        sprite("Stopka", [0, -49, 0], 32, shape=1, width=14, height=8, color="#5a4420"),
    ]}
    kontener = {"name": "Kontener", "children": [
        bulb,
        hud_particles("PartStars", "#ffd23a", 260, 12, 14),
        hud_particles("PartGlow", "#fff2a0", 40, 60, 6, life=0.5),
        hud_particles("PartLinie", "#ffffff", 420, 6, 18, life=0.35),
    ]}
    base = "ZarowkaEfekt/Kontener"
    return {"object": {"name": "ZarowkaEfekt", "components": [{
        "type": "ZarowkaEfekt",
        "Kontener": {"ref": base},
        "Zarowka": {"ref": base + "/Zarowka"},
        "PartStars": {"ref": base + "/PartStars"},
        "PartGlow": {"ref": base + "/PartGlow"},
        "PartLinie": {"ref": base + "/PartLinie"},
    }], "children": [kontener]}}


def write_hud_bulb():
    with open(os.path.join(RES, "Interface", "ZarowkaEfekt.json"), "w") as f:
        json.dump(hud_bulb(), f, indent=1)
        f.write("\n")


# The pickup guns the store's gun items mount in the princess's hand: how each looks,
# where its barrels are, and what it fires (particles, pooled bullets or both).
def rect(c, size, color, rot=0.0):
    d = {"shape": "rect", "center": c, "size": size, "color": color, "role": "gun"}
    if rot:
        d["rotation"] = rot
    return d


def disc(c, r, color):
    return {"shape": "circle", "center": c, "radius": r, "color": color, "role": "gun"}


PICKUP_GUNS = {
    # name: (art parts, barrel tips, particles?, Part_Princ extras, bullet template or None)
    "Gun1": ([rect([0.18, 0.04], [0.36, 0.12], "#ff6fb0"), rect([0.02, -0.1], [0.1, 0.2], "#ffd23a"),
              disc([0.38, 0.04], 0.05, "#ffd23a")], [[0.42, 0.04]], True, {}, None),
    "Gun2": ([rect([0.2, 0.04], [0.44, 0.16], "#f7d21e"), rect([0.1, 0.04], [0.06, 0.16], "#1c1c1c"),
              rect([0.26, 0.04], [0.06, 0.16], "#1c1c1c"), rect([0.02, -0.11], [0.1, 0.2], "#1c1c1c"),
              disc([0.44, 0.04], 0.04, "#1c1c1c")], [[0.48, 0.04]], True, {"ExploFlatNaZiemi": True}, None),
    "Gun3": ([rect([0.2, 0.0], [0.4, 0.16], "#4a4f58"), rect([0.5, 0.05], [0.3, 0.04], "#2a2e34"),
              rect([0.5, -0.05], [0.3, 0.04], "#2a2e34"), rect([0.0, -0.14], [0.1, 0.18], "#6a4a2a")],
             [[0.66, 0.05], [0.66, -0.05]], True,
             {"ExploBud": True, "MinSizeBomb": 1.5, "MaxSizeBomb": 2.5}, None),
    "Gun4": ([rect([0.16, 0.02], [0.3, 0.14], "#d8dde6"), disc([0.34, 0.02], 0.08, "#5affd0"),
              rect([0.02, -0.12], [0.1, 0.18], "#8a4fd8")], [[0.42, 0.02]], False, {}, "Bolt"),
    "Gun5": ([rect([0.2, 0.02], [0.4, 0.1], "#7a5230"), {"shape": "polygon", "points": [
        [0.36, -0.02], [0.52, -0.1], [0.52, 0.14], [0.36, 0.06]], "color": "#c08a3a", "role": "gun"},
              rect([0.0, -0.1], [0.1, 0.18], "#5a3a20")], [[0.54, 0.02]], False, {}, "Guma"),
    "Gun6": ([rect([0.22, 0.04], [0.6, 0.16], "#5a6e3a"), rect([0.52, 0.04], [0.06, 0.2], "#3a4826"),
              rect([0.1, -0.1], [0.08, 0.14], "#2a2e34")], [[0.56, 0.04]], False, {}, "Rakieta"),
    "Gun7": ([rect([0.22, 0.12], [0.5, 0.1], "#8a2a2a"), rect([0.22, 0.0], [0.5, 0.1], "#8a2a2a"),
              rect([0.22, -0.12], [0.5, 0.1], "#8a2a2a"), rect([0.0, -0.24], [0.1, 0.14], "#2a2e34")],
             [[0.5, 0.12], [0.5, 0.0], [0.5, -0.12]], False, {}, "Rakieta"),
}

BULLETS = {
    # name: (colour, radius, speed, exploding, gold, trail)
    "Bolt": ("#7affe0", 0.14, 28, False, True, False),
    "Guma": ("#e0406a", 0.16, 22, False, False, False),
    "Rakieta": ("#c8ccd2", 0.12, 24, True, False, True),
}


def bullet_template(name):
    colour, radius, speed, exploding, gold, trail = BULLETS[name]
    disc_v = [[0, 0]] + [[round(radius * math.cos(2 * math.pi * i / 10), 3),
                          round(radius * math.sin(2 * math.pi * i / 10), 3)] for i in range(10)]
    tris = []
    for i in range(10):
        tris += [0, 1 + i, 1 + (i + 1) % 10]
    children = []
    if trail:
        children.append({"name": "Dym", "components": [{
            "type": "ParticleSystem", "rateOverTime": 40, "startLifetime": 0.5, "startSpeed": 0.5,
            "startSize": 0.25, "startColor": "#d8d8d8c0", "emitSpread": 360, "particleShape": 1,
            "sizeAtDeath": 2, "simulationSpace": 1, "maxParticles": 40,
            "sortingLayer": "Effects", "sortingOrder": 1}]})
    return {"object": {"name": name, "components": [
        {"type": "Rigidbody2D", "bodyType": 1},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": radius},
        {"type": "MeshRenderer2D", "sortingLayer": "Effects", "sortingOrder": 4, "color": colour,
         "vertices": disc_v, "triangles": tris},
        {"type": "OnTrigerGun", "HitGround": "Data/Sounds/PociskZiemia",
         "HitMetal": "Data/Sounds/PociskMetal",
         "WybuchakPoKolizji": exploding, "GoldWybuch": gold},
        {"type": "LotPocisku", "Predkosc": speed},
    ], "children": children}}


def pickup_gun(name):
    parts, tips, particles, hit_flags, bullet = PICKUP_GUNS[name]
    n = int(name[3:])
    children = []
    lufy = []
    for i, tip in enumerate(tips):
        lufa = "Lufa%d" % i
        children.append({"name": lufa, "position": [tip[0], tip[1], 0]})
        lufy.append({"ref": name + "/" + lufa})
    shots = tracer()
    shots["position"] = [tips[0][0], tips[0][1], 0]
    shots["components"][1].update(hit_flags)
    flash = muzzle()
    flash["position"] = [tips[0][0], tips[0][1], 0]
    case = {"name": "LuskaPart", "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "rateOverTime": 0,
        "startLifetime": 0.6, "startSpeed": 3, "startSize": 0.06, "startColor": "#e0b040",
        "emitAngle": 120, "emitSpread": 40, "gravityModifier": 1, "simulationSpace": 1,
        "maxParticles": 20, "sortingLayer": "Effects", "sortingOrder": 3}]}
    children += [flash, case]
    anim = {"type": "GunAnim", "AnimWeponSet": "PickupSet", "AnimFire": "PickupFire",
            "Lufa": lufy[0], "GunMuzzle": {"ref": name + "/GunMuzzle"},
            "LuskaPart": {"ref": name + "/LuskaPart"},
            "AudioFire": "gun_%d" % n, "AudioKoniecBroni": "RELOAD"}
    if particles:
        children.append(shots)
        anim["GunPart"] = {"ref": name + "/GunPart"}
    if bullet and len(tips) == 1:
        anim["PociskPref"] = "Pociski/" + bullet
    elif bullet:
        anim["Lufy"] = lufy
        anim["PociskiPref"] = ["Pociski/" + bullet] * len(tips)
    return {"object": {"name": name, "components": [
        {"type": "VectorSprite", "art": "pickup_" + name.lower(), "sortingLayer": "Player",
         "sortingOrder": 13},
        anim,
        {"type": "GunBehav1", "GunAnimSkr": {"ref": name}, "HowLong": 20, "TimePrzerwa": 0.2,
         "AngleFire": 350},
    ], "children": children}}


def write_pickup_guns():
    os.makedirs(os.path.join(RES, "Bronie"), exist_ok=True)
    os.makedirs(os.path.join(RES, "Pociski"), exist_ok=True)
    for name, spec in PICKUP_GUNS.items():
        with open(os.path.join("assets/art", "pickup_" + name.lower() + ".json"), "w") as f:
            json.dump({"parts": spec[0]}, f, indent=1)
            f.write("\n")
        with open(os.path.join(RES, "Bronie", name + ".json"), "w") as f:
            json.dump(pickup_gun(name), f, indent=1)
            f.write("\n")
    for name in BULLETS:
        with open(os.path.join(RES, "Pociski", name + ".json"), "w") as f:
            json.dump(bullet_template(name), f, indent=1)
            f.write("\n")


# The bullets' and the gunner's sounds: synthesised, with the sound events that play them
# at a little random pitch.
def env(a, d, sus, rel):
    return {"attack": a, "decay": d, "sustain": sus, "release": rel}


SOUNDS = {
    "bullet_ground": {"kind": "layers", "volume": 0.5, "seed": 2101, "layers": [
        {"kind": "noise", "attack": 0.002, "decay": 0.16, "curve": 2.2,
         "filter": {"type": "lowpass", "cutoff": 1800, "cutoffEnd": 200}},
        {"kind": "sweep", "wave": "sine", "from": 140, "to": 50, "curve": "exponential",
         "duration": 0.12, "adsr": env(0.002, 0.1, 0.3, 0.05), "volume": 0.7}]},
    "bullet_metal": {"kind": "layers", "volume": 0.4, "seed": 2102, "layers": [
        {"kind": "tone", "wave": "triangle", "frequency": 1850, "duration": 0.18,
         "adsr": env(0.001, 0.15, 0.1, 0.05)},
        {"kind": "tone", "wave": "sine", "frequency": 2930, "duration": 0.12,
         "adsr": env(0.001, 0.1, 0.05, 0.04), "volume": 0.5},
        {"kind": "noise", "attack": 0.001, "decay": 0.03, "curve": 3,
         "filter": {"type": "highpass", "cutoff": 3000}, "volume": 0.4}]},
    "bullet_rubber": {"kind": "sweep", "wave": "sine", "from": 180, "to": 520, "curve": "exponential",
                      "duration": 0.14, "adsr": env(0.003, 0.1, 0.4, 0.05), "volume": 0.45},
    "gunner_shot": {"kind": "layers", "volume": 0.4, "seed": 2104, "layers": [
        {"kind": "noise", "attack": 0.001, "decay": 0.12, "curve": 2.4,
         "filter": {"type": "lowpass", "cutoff": 3800, "cutoffEnd": 300}},
        {"kind": "sweep", "wave": "square", "from": 420, "to": 120, "curve": "exponential",
         "duration": 0.07, "adsr": env(0.002, 0.06, 0.4, 0.04), "volume": 0.35}]},
}
SOUND_EVENTS = {"PociskZiemia": "bullet_ground", "PociskMetal": "bullet_metal",
                "PociskGuma": "bullet_rubber"}


def write_sounds():
    for name, recipe in SOUNDS.items():
        with open(os.path.join("assets/sounds", name + ".json"), "w") as f:
            json.dump(recipe, f, indent=2)
            f.write("\n")
    for name, clip in SOUND_EVENTS.items():
        event = {"type": "SimpleAudioEvent", "clips": [clip], "volume": {"minValue": 1, "maxValue": 1},
                 "pitch": {"minValue": 0.89, "maxValue": 1.22}}
        with open(os.path.join(RES, "Data", "Sounds", name + ".json"), "w") as f:
            json.dump(event, f, indent=2)
            f.write("\n")


def main():
    write_sounds()
    write_rider_animation()
    write_pickup_guns()
    write_hud_bulb()
    write_gunner_art()
    for d in DRAGONS:
        arm_dragon(d)
    for d in TIMED_DRAGONS:
        arm_dragon(d, with_gunner=False)
    write_crosshair()
    list_in_gui_pool()


if __name__ == "__main__":
    main()
