#!/usr/bin/env python3
"""Writes the stand-in templates that the level manager's rosters and boss table load:
assets/resources/A_Pref/Zombie/..., A_Pref/Scigacze/..., A_Pref/Latajace/... and
A_Pref/Bossowie/World<w>/<boss>.json, every path LewelMenager names.

Each is a plain body on the enemy layer with a flat shape that tells its family apart
at a glance (walkers upright and green-grey, racers low and long, flyers grey with a
rotor, bosses large and dark), tinted by world. The opponents' own behaviour and art
replace them family by family.

What the dragon and the blasts hit finds its receiver: a walker carries its
`EnemyLife`, a car ("Car") a rigid body, `Car_` and a `Car_Life`, a flying vehicle
("Lata") a rigid body, `EnemyPojazd` and a `Car_Life`, each linked by name.

The dragon rams through what it meets: a walker's and a vehicle's own collider is a
trigger (the dragon's body trigger enters and leaves it), and a car stands on the ground
on a chassis of the neutral layer, which meets the ground and nothing else.

Run from the repository root: python3 tools/make_roster_templates.py
"""
import os

import enemy_figures
import make_vehicle_templates as vehicles
import enemy_props
from make_segment_scenes import write

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "resources")
ENEMY_LAYER = 15
VEHICLE_LAYER = 29
NEUTRAL_LAYER = 8

# Path: the first walker path ends in a blank, and the template is stored under
# exactly that name.
ZOMBIES = [
    "A_Pref/Zombie/World0/EnZom3Cywil", "A_Pref/Zombie/World0/EPolice_Police",
    "A_Pref/Zombie/World0/WozekKont",
    "A_Pref/Zombie/World1/EnZo_Ind1 ", "A_Pref/Zombie/World1/EnZo_Ind2",
    "A_Pref/Zombie/World1/EnZo_Ind3", "A_Pref/Zombie/World1/EnZo_Cow1",
    "A_Pref/Zombie/World1/EnZo_Cow2", "A_Pref/Zombie/World1/EnZo_Cow3",
    "A_Pref/Zombie/World2/EnZo_Kos1", "A_Pref/Zombie/World2/EnZo_Kos2",
    "A_Pref/Zombie/World3/ZEgipt1", "A_Pref/Zombie/World3/ZEgipt2",
    "A_Pref/Zombie/World3/ZEgipt3",
]
RACERS = [
    "A_Pref/Scigacze/World0/BikeBack", "A_Pref/Scigacze/World0/CarRunZOMBIE",
    "A_Pref/Scigacze/World1/Bizon", "A_Pref/Scigacze/World1/BizonLucznik",
    "A_Pref/Scigacze/World1/KonCowBoy", "A_Pref/Scigacze/World1/MalyWoz",
]
FLYERS = ["A_Pref/Latajace/W0/Helikopter"]
BOSSES = {
    0: ["CarBoss1", "CarBossFORD", "CarCamper", "CarBigFoot", "CarSwat", "BossTruckDress",
        "BossTruck"],
    1: ["PowozMiniBoss", "BizonMetal", "Karoca_Pila", "BossCiuchcia", "Boss_Jajko",
        "MegaBossIdn", "Karoca_MiniBoss"],
    2: ["HelikopterBoss", "MechBoss", "Car1Space", "miniCar1Space", "PajakBoss",
        "Car1Space_Przyczepa", "MechBoss2"],
    3: ["EgiptBoss1", "EgiptBoss2", "EgiptBoss3_", "EgiptBoss4", "EgiptBoss5", "EgiptBoss6"],
}
WORLD_TINT = ["#ffffff", "#f0d2a8", "#c8d2ff", "#f2e0a0"]


def rect(cx, cy, w, h, base=0):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    verts = [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]
    return verts, [base, base + 1, base + 2, base, base + 2, base + 3]


def shape(parts):
    """Rectangles (cx, cy, w, h, colour) as one mesh with a colour per vertex."""
    verts, cols, tris = [], [], []
    for cx, cy, w, h, c in parts:
        v, t = rect(cx, cy, w, h, len(verts))
        verts += [[round(a, 2), round(b, 2)] for a, b in v]
        cols += [c] * 4
        tris += t
    return verts, cols, tris


def world_of(path):
    for w in range(4):
        if "World%d" % w in path or "/W%d/" % w in path:
            return w
    return 0


def template(name, parts, size, layer, tag, world, behaviour=(), body=(), chassis=False):
    """`behaviour` names components without fields; `body` adds components as written."""
    verts, cols, tris = shape(parts)
    obj = {
        "name": name,
        "layer": layer,
        "tag": tag,
        "components": list(body) + [
            {"type": "BoxCollider2D", "size": size, "offset": [0, round(size[1] / 2, 2)],
             "isTrigger": True},
            {"type": "MeshRenderer2D", "sortingLayer": "Characters", "color": WORLD_TINT[world],
             "vertices": verts, "colors": cols, "triangles": tris},
        ] + [{"type": b} for b in behaviour],
    }
    if chassis:
        obj["children"] = [{
            "name": "Podwozie",
            "layer": NEUTRAL_LAYER,
            "components": [{"type": "BoxCollider2D", "size": [size[0], 0.3], "offset": [0, 0.15],
                            "friction": 0.6}],
        }]
    return {"object": obj}


def vehicle_body(name, receiver, mass, gravity, life, **fields):
    """A rigid body the rams and blasts push, the vehicle's life and its receiver."""
    link = {"type": receiver, "Rig": {"ref": name}, "CarLifeSkr": {"ref": name}}
    link.update(fields)
    return [
        {"type": "Rigidbody2D", "mass": mass, "gravityScale": gravity, "linearDrag": 0.5,
         "angularDrag": 2},
        {"type": "Car_Life", "CarLife": life},
        link,
    ]


# What each ground enemy is: its skin, its behaviour, its hat and its corpse.
ROSTER = {
    "EnZom3Cywil": dict(skin="Zombie1", hat="CzapkaCywil", idle="Zombie_Idle"),
    "EPolice_Police": dict(skin="Police", hat="CzapkaPolice", behave="Behave_PoliceRun",
                           voice="Data/Sounds/EnemyLife_AudioDeth"),
    "WozekKont": dict(skin="Zombie2", hat="CzapkaCywil", idle="Zombie_Idle"),
    "EnZo_Ind1": dict(skin="Archer1"), "EnZo_Ind2": dict(skin="Archer2"),
    "EnZo_Ind3": dict(skin="Archer3"),
    "EnZo_Cow1": dict(skin="Cowboy1", hat="KapeluszCow", behave="EnemyBehave",
                      gun="Rewolwer", voice="Data/Sounds/EnemyLife_AudioDeth"),
    "EnZo_Cow2": dict(skin="Cowboy2", hat="KapeluszCow", behave="EnemyBehave",
                      gun="GlutSpray", voice="Data/Sounds/EnemyLife_AudioDeth"),
    "EnZo_Cow3": dict(skin="Cowboy3", hat="KapeluszCow", behave="EnemyBehave",
                      pocisk="A_Pref/Bronie/GlutPocisk", voice="Data/Sounds/EnemyLife_AudioDeth"),
    "EnZo_Kos1": dict(skin="Astro1", hat="HelmAstro", corpse="TrupAstro"),
    "EnZo_Kos2": dict(skin="Astro2", hat="HelmAstro", corpse="TrupAstro"),
    "ZEgipt1": dict(skin="Mummy1", hat="NakrycieMumii", corpse="TrupMumia", idle="Zombie_Idle"),
    "ZEgipt2": dict(skin="Mummy2", hat="NakrycieMumii", corpse="TrupMumia", idle="Zombie_Idle"),
    "ZEgipt3": dict(skin="Mummy3", hat="NakrycieMumii", corpse="TrupMumia", idle="Zombie_Idle"),
}
GROUND = "Ground|Ground2"
SENSES_LAYER = 23


def ref(path):
    return {"ref": path}


def figure(name, skin, idle, with_relay, gun):
    """The animated child: the skeleton, the Animator of the legs, and what takes the
    figure's "Fire" events (the body through PodajFunkcje, or the enemy's own gun)."""
    comps = [
        {"type": "SkeletonAnimation", "skeletonDataAsset": enemy_figures.SKELETON,
         "initialSkinName": skin, "animationName": idle, "sortingLayer": "Characters",
         "sortingOrder": 5, "eventsToMethods": True},
        {"type": "Animator", "controller": enemy_figures.CONTROLLER, "skeletonTrack": 1},
    ]
    if with_relay:
        comps.append({"type": "PodajFunkcje", "EnemySkr": ref(name)})
    if gun:
        comps.append(gun)
    return {"name": "Anim", "components": comps}


def enemy_gun(name, kind):
    """The cowboys' guns, fired by their figure's "Fire" events."""
    g = {"type": "EnemyFire", "Lufa": ref(name + "/Lufa"), "PartDym": ref(name + "/Lufa/Dym")}
    if kind.get("gun"):
        g["PartFireGunSciezka"] = "A_Pref/Bronie/" + kind["gun"]
    if kind.get("pocisk"):
        g["GunSound"] = "gun_6"
        g["Pocisk"] = kind["pocisk"]
        g["TimeToKillPocisk"] = 4
    return g


def walker(path):
    """A ground enemy: a body on the enemy layer that stands on the ground, its life, its
    behaviour where it has one, a head and a body trigger, and its figure."""
    name = os.path.basename(path).strip()
    kind = ROSTER[name]
    behave = kind.get("behave")
    corpse = "A_Pref/Zombie/Trupy/" + kind.get("corpse", "TrupImpr")
    life = {"type": "EnemyLife", "SkinName": kind["skin"], "DethObject": corpse,
            "AudioDeth": kind.get("voice"), "Blood": True, "PartBlue": "A_Pref/Efekty/PartBlue"}
    if kind.get("hat"):
        life["Czapka"] = "A_Pref/Zombie/Czapki/" + kind["hat"]
    comps = [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 3, "freezeRotation": True},
        {"type": "CapsuleCollider2D", "size": [0.6, 1.8], "offset": [0, 0.9], "friction": 0},
        {"type": "Enemy", "Rig": ref(name), "Anim": ref(name + "/Anim"),
         "skeletonAnim": ref(name + "/Anim"), "PartikleGun": ref(name + "/Lufa"),
         "PodlozeMAska": GROUND, "ObracajDoZiemi": True, "EnemyLifeSkr": ref(name),
         "Anim_Idle": kind.get("idle", "Anim_Idle")},
        life,
    ]
    if behave:
        comps.append({"type": behave, "EnemySkr": ref(name), "DystWhenRun": 20,
                      "LayerKolide": "Buildings|Debris"})
    gun = enemy_gun(name, kind) if kind.get("gun") or kind.get("pocisk") else None
    children = [
        figure(name, kind["skin"], kind.get("idle", "Anim_Idle"), behave == "Behave_PoliceRun",
               gun),
        {"name": "Lufa", "components": [
            {"type": "BoneFollower", "skeletonAnimation": ref(name + "/Anim"),
             "boneName": "muzzle", "followSkeletonFlip": False}],
         "children": [{"name": "Dym", "components": [muzzle_smoke()]}]},
        {"name": "Glowa", "layer": SENSES_LAYER, "components": [
            {"type": "BoxCollider2D", "size": [0.36, 0.3], "offset": [0, 1.75], "isTrigger": True},
            {"type": "CoZabijaEnemy", "EnemyLife": ref(name)}]},
        {"name": "Cialo", "layer": SENSES_LAYER, "components": [
            {"type": "BoxCollider2D", "size": [0.6, 1.4], "offset": [0, 0.9], "isTrigger": True},
            {"type": "EnemyOnTrigger", "EnemyLife": ref(name), "CzyZanijaZiemia": False}]},
    ]
    return {"object": {"name": name, "layer": ENEMY_LAYER, "components": comps,
                       "children": children}}


def muzzle_smoke():
    return {"type": "ParticleSystem", "sortingLayer": "Effects", "playOnAwake": False,
            "looping": False, "rateOverTime": 0, "duration": 0.3, "simulationSpace": 1,
            "bursts": [{"time": 0, "count": 3}], "startLifetime": 0.5, "startSpeed": 1.2,
            "startSize": 0.35, "startColor": "#c8c8c8a0", "particleShape": 1, "emitAngle": 0,
            "emitSpread": 50, "sizeAtDeath": 2, "maxParticles": 30}


def racer(path):
    w = world_of(path)
    name = os.path.basename(path)
    if name == "CarRunZOMBIE":
        return vehicles.sedan(name, VEHICLE_LAYER)
    parts = [(0, 0.7, 3.2, 0.8, "#b83a2a"), (0.3, 1.3, 1.6, 0.5, "#d86a50"),
             (-1.0, 0.25, 0.6, 0.5, "#222222"), (1.0, 0.25, 0.6, 0.5, "#222222")]
    name = os.path.basename(path)
    tpl = template(name, parts, [3.2, 1.6], VEHICLE_LAYER, "Car", w,
                   body=vehicle_body(name, "Car_", 2, 1, 3), chassis=True)
    return vehicles.add_life_parts(tpl, 2.2, vehicles.CAR_OVERLAYS) if w == 0 else tpl


def flyer(path):
    parts = [(0, 1.0, 2.6, 1.0, "#70787e"), (1.6, 1.1, 1.2, 0.3, "#58606a"),
             (0, 1.7, 3.4, 0.12, "#2e3236")]
    name = os.path.basename(path)
    tpl = template(name, parts, [3.0, 1.8], VEHICLE_LAYER, "Lata", 0,
                   body=vehicle_body(name, "EnemyPojazd", 2, 0, 2))
    return vehicles.add_life_parts(tpl, 2.4, vehicles.FLYER_OVERLAYS)


def boss(world, name):
    parts = [(0, 1.4, 6.0, 2.0, "#4a1f2a"), (0.8, 2.9, 2.8, 1.1, "#7a2f3a"),
             (-2.0, 0.4, 1.2, 0.9, "#1a1a1a"), (2.0, 0.4, 1.2, 0.9, "#1a1a1a")]
    tpl = template(name, parts, [6.0, 3.4], VEHICLE_LAYER, "Car", world, ["BossCar"],
                   body=vehicle_body(name, "Car_", 12, 1, 20, Boos=True,
                                     BossCarSkr={"ref": name}), chassis=True)
    return vehicles.add_life_parts(tpl, 4.0, vehicles.boss_overlays())


def main():
    for p in ZOMBIES:
        write(os.path.join(ROOT, p + ".json"), walker(p))
    anim = os.path.join(ROOT, "..", "anim")
    write(os.path.join(anim, "skeletons", enemy_figures.SKELETON + ".json"),
          enemy_figures.skeleton())
    write(os.path.join(anim, "controllers", enemy_figures.CONTROLLER + ".json"),
          enemy_figures.controller())
    for p, obj in enemy_props.templates().items():
        write(os.path.join(ROOT, p + ".json"), obj)
    for p in RACERS:
        write(os.path.join(ROOT, p + ".json"), racer(p))
    for p in FLYERS:
        write(os.path.join(ROOT, p + ".json"), flyer(p))
    write(os.path.join(ROOT, vehicles.BAR + ".json"), vehicles.mini_prel())
    for w, names in BOSSES.items():
        for n in names:
            write(os.path.join(ROOT, "A_Pref/Bossowie/World%d" % w, n + ".json"), boss(w, n))


# ---- targets for the guns' bullets ----
# Bullet particles harm only what has a body of its own: a walker without one gets a
# kinematic one, and every car a cab ("E") whose hits go to the car's life.
def gun_target_walker(data):
    comps = data["object"].setdefault("components", [])
    if not any(c.get("type") == "Rigidbody2D" for c in comps):
        comps.insert(0, {"type": "Rigidbody2D", "bodyType": 1})
    return data


def gun_target_car(data):
    car = data["object"]
    name = car["name"]
    car.setdefault("children", []).append({
        "name": "Kabina", "layer": VEHICLE_LAYER, "tag": "E", "position": [0.3, 1.3, 0],
        "components": [
            {"type": "Rigidbody2D", "bodyType": 1},
            {"type": "BoxCollider2D", "size": [1.6, 0.5], "isTrigger": True},
            {"type": "PodajObraz", "CarLifeSkr": {"ref": name}},
        ]})
    return data


def gun_target_boss(data):
    # Until bosses drive, a stand-in boss holds on screen ahead of the dragon.
    data["object"]["components"].append({"type": "TrzymajPrzedSmokiem"})
    return gun_target_car(data)


_walker_alone, _racer_alone, _boss_alone = walker, racer, boss


def walker(path):  # noqa: F811 (the walker with its body for the bullets)
    return gun_target_walker(_walker_alone(path))


def racer(path):  # noqa: F811
    return gun_target_car(_racer_alone(path))


def boss(world, name):  # noqa: F811
    return gun_target_boss(_boss_alone(world, name))


if __name__ == "__main__":
    main()
