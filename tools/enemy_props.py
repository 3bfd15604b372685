"""What a ground enemy leaves and fires: the corpse templates (one per corpse class, every
skin through the dead skin handed over at spawn), the hats, the particle guns with their
hit rules, the goo blob with its splat and stains, and the bubble burst.

Called by make_roster_templates.py; every path here is what the enemy templates name.
"""
import enemy_figures

NEUTRAL = 8
DEBRIS = 9
GROUND = "Ground|Ground2"
# What enemy bullets meet: the dragon's body, the ground and bricks.
BULLETS_MEET = "DragonBody|Ground|Ground2|Bricks"


def ref(path):
    return {"ref": path}


def rect(cx, cy, w, h, colour, base=0):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return ([[x0, y0], [x1, y0], [x1, y1], [x0, y1]], [colour] * 4,
            [base, base + 1, base + 2, base, base + 2, base + 3])


def mesh(parts, order=6, layer="Characters"):
    verts, cols, tris = [], [], []
    for p in parts:
        v, c, t = rect(*p, base=len(verts))
        verts += [[round(a, 3), round(b, 3)] for a, b in v]
        cols += c
        tris += t
    return {"type": "MeshRenderer2D", "sortingLayer": layer, "sortingOrder": order,
            "vertices": verts, "colors": cols, "triangles": tris}


def figure(skin, animation):
    return {"type": "SkeletonAnimation", "skeletonDataAsset": enemy_figures.SKELETON,
            "initialSkinName": skin, "animationName": animation, "sortingLayer": "Characters",
            "sortingOrder": 4}


def corpse_impr():
    """Worlds 0 and 1: spins, lands with a death animation, and kills while it flies."""
    n = "TrupImpr"
    return {"object": {"name": n, "layer": NEUTRAL, "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 3, "angularDrag": 1},
        {"type": "BoxCollider2D", "size": [0.7, 1.2], "offset": [0, 0.6], "friction": 0.8},
        figure("Zombie1", "DethRot"),
        {"type": "ResetAnimImpr", "skeletonAnim": ref(n), "PodlozeMAska": GROUND,
         "AnimRot": "DethRot", "AnimDeth": ["Deth1", "Deth2"], "HitSound": "ground_hit_1",
         "KolKiler": ref(n + "/KolKiler"), "HitVoice": "Data/Sounds/EnemyLife_AudioDeth"},
        {"type": "OnCollideBlood"},
    ], "children": [{"name": "KolKiler", "layer": DEBRIS, "active": False, "components": [
        {"type": "BoxCollider2D", "size": [0.9, 1.4], "offset": [0, 0.6], "isTrigger": True}]}]}}


def corpse_astro():
    """The astronauts: the simpler corpse."""
    n = "TrupAstro"
    return {"object": {"name": n, "layer": NEUTRAL, "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 2, "angularDrag": 1},
        {"type": "BoxCollider2D", "size": [0.7, 1.2], "offset": [0, 0.6], "friction": 0.8},
        figure("Astro1", "DethRot"),
        {"type": "ResetarAnim", "skeletonAnim": ref(n), "PodlozeMAska": GROUND,
         "AnimDeth": ["Deth1", "Deth2"], "HitSound": "ground_hit_2"},
        {"type": "OnCollideBlood"},
    ]}}


def corpse_mummy():
    """The mummies: the feet let go and the bandaged parts fly apart."""
    n = "TrupMumia"
    parts = []
    for i, (x, y) in enumerate([(-0.2, 1.2), (0.2, 1.0), (0, 0.5), (-0.1, 1.6)]):
        parts.append({"name": "Bandaz%d" % i, "layer": NEUTRAL, "position": [x, y, 0],
                      "components": [
                          {"type": "Rigidbody2D", "mass": 0.2, "gravityScale": 1},
                          {"type": "BoxCollider2D", "size": [0.4, 0.16]},
                          mesh([(0, 0, 0.42, 0.16, "#e0d8b8"), (0.05, 0, 0.06, 0.17, "#b8ae8c")])]})
    return {"object": {"name": n, "layer": NEUTRAL, "components": [
        {"type": "Rigidbody2D", "mass": 1, "gravityScale": 3, "angularDrag": 1},
        {"type": "BoxCollider2D", "size": [0.7, 1.2], "offset": [0, 0.6], "friction": 0.8},
        figure("Mummy1", "Deth1"),
        {"type": "IkTurnOffCR", "SkelA": ref(n),
         "Rigs": [ref(n + "/Bandaz%d" % i) for i in range(4)]},
        {"type": "OnCollideBlood"},
    ], "children": parts}}


HATS = {
    "CzapkaCywil": [(0, 0, 0.42, 0.1, "#5a4a36"), (-0.12, 0.08, 0.3, 0.12, "#5a4a36")],
    "CzapkaPolice": [(0, 0, 0.44, 0.06, "#101010"), (0.03, 0.12, 0.36, 0.2, "#17224d"),
                     (0.03, 0.13, 0.08, 0.08, "#f0c020")],
    "KapeluszCow": [(0, 0, 0.8, 0.07, "#6b4424"), (0, 0.14, 0.4, 0.24, "#6b4424"),
                    (0, 0.06, 0.42, 0.05, "#2a1a10")],
    "HelmAstro": [(0, 0.2, 0.5, 0.46, "#9fd8ff"), (0, 0, 0.52, 0.08, "#c0c4c8")],
    "NakrycieMumii": [(0, 0.2, 0.5, 0.3, "#2a4a9a"), (0, 0.26, 0.5, 0.06, "#f0c020"),
                      (0.22, 0, 0.1, 0.4, "#2a4a9a"), (-0.22, 0, 0.1, 0.4, "#2a4a9a")],
}


def hat(name, parts):
    return {"object": {"name": name, "layer": NEUTRAL, "components": [
        {"type": "Rigidbody2D", "mass": 0.1, "gravityScale": 2, "angularDrag": 0.3},
        {"type": "BoxCollider2D", "size": [0.4, 0.2], "offset": [0, 0.1]},
        mesh(parts, order=7)]}}


def particle_gun(name, colour, part_kol, speed=32, size=0.22):
    """A bullet or goo gun: one particle per "Fire", hitting the dragon, ground and bricks.
    Mounted turned by -90 on the muzzle, so it shoots along its own up."""
    return {"object": {"name": name, "components": [
        {"type": "ParticleSystem", "sortingLayer": "Effects", "sortingOrder": 22,
         "playOnAwake": False, "looping": False, "duration": 0.2, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 1}], "simulationSpace": 1, "startLifetime": 1.2,
         "startSpeed": speed, "startSize": size, "startColor": colour, "particleShape": 1,
         "emitAngle": 90, "emitSpread": 2, "maxParticles": 60,
         "collision": {"enabled": True, "collidesWith": BULLETS_MEET, "bounce": 0,
                       "lifetimeLoss": 1}},
        dict({"type": "PartKol", "part": ref(name), "ImpactSound": ["metal_hit_1", "metal_hit_2"],
              "ImapktMetal": "Data/Sounds/AudioMetalImpakt",
              "AudioHitInMetal": "Data/Sounds/AudioMetal", "Moc": 0.5}, **part_kol)]}}


def stain(name, colour):
    """A goo stain stuck on the dragon, faded by its stain mask."""
    return {"object": {"name": name, "components": [
        {"type": "MeshRenderer2D", "sortingLayer": "Characters", "sortingOrder": 30,
         "color": "#ffffff",
         "vertices": [[0, 0], [0.5, 0.1], [0.3, 0.4], [-0.1, 0.5], [-0.45, 0.2], [-0.4, -0.3],
                      [0.05, -0.5], [0.4, -0.3]],
         "colors": [colour] * 8,
         "triangles": [0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 1]}]}}


def goo_blob():
    n = "GlutPocisk"
    return {"object": {"name": n, "layer": DEBRIS, "components": [
        {"type": "Rigidbody2D", "mass": 0.2, "gravityScale": 0.4},
        {"type": "CircleCollider2D", "radius": 0.22},
        {"type": "PociskGreen", "Kol": ref(n), "DoWYl": ref(n + "/Kula"), "Rig": ref(n),
         "ObiektToSpam": "A_Pref/Bronie/GlutSplat", "SpeedX": -40,
         "PlamaMaz": "A_Pref/Bronie/PlamaMaz", "MocRazenia": 0.5, "SpamujGluta": True,
         "SpamujWyrwe": False},
    ], "children": [
        {"name": "Kula", "components": [mesh([(0, 0, 0.44, 0.36, "#3fae3a"),
                                              (0.08, 0.06, 0.14, 0.1, "#9fef8a")],
                                             order=20, layer="Effects")]},
        # The blob's trigger: the dragon passes through it, the ground stops it.
        {"name": "Trig", "layer": DEBRIS, "components": [
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True}]}]}}


def goo_splat():
    return {"object": {"name": "GlutSplat", "components": [
        mesh([(0, 0, 1.1, 0.14, "#3fae3a"), (0.3, 0.06, 0.3, 0.12, "#3fae3a"),
              (-0.35, 0.05, 0.2, 0.1, "#2f8f2a")], order=3, layer="Effects")]}}


def bubble_burst():
    return {"object": {"name": "PartBlue", "components": [
        {"type": "ParticleSystem", "sortingLayer": "Effects", "playOnAwake": True,
         "looping": False, "duration": 0.5, "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}],
         "simulationSpace": 1, "startLifetime": 0.8, "startSpeed": 4, "startSize": 0.3,
         "startColor": "#8fd0ff", "particleShape": 1, "emitSpread": 360, "maxParticles": 20}]}}


# Preloaded into the world pool at run start, so that a death allocates nothing.
PRELOAD = {"A_Pref/Zombie/Trupy/TrupImpr": 8, "A_Pref/Zombie/Trupy/TrupAstro": 3,
           "A_Pref/Zombie/Trupy/TrupMumia": 3, "A_Pref/Zombie/Czapki/CzapkaCywil": 6,
           "A_Pref/Zombie/Czapki/CzapkaPolice": 4, "A_Pref/Zombie/Czapki/KapeluszCow": 4,
           "A_Pref/Zombie/Czapki/HelmAstro": 2, "A_Pref/Zombie/Czapki/NakrycieMumii": 2,
           "A_Pref/Bronie/GlutPocisk": 3, "A_Pref/Bronie/GlutSplat": 3,
           "A_Pref/Efekty/PartBlue": 2}


def world_pool():
    """The world pool "P" the run start makes, with the enemies' leavings preloaded."""
    return {"object": {"name": "PoolP", "components": [
        {"type": "SpawnPool", "poolName": "P",
         "preload": [{"prefab": p, "count": n} for p, n in PRELOAD.items()]}]}}


def templates():
    t = {
        "A_Pref/Zombie/Trupy/TrupImpr": corpse_impr(),
        "A_Pref/Zombie/Trupy/TrupAstro": corpse_astro(),
        "A_Pref/Zombie/Trupy/TrupMumia": corpse_mummy(),
        "A_Pref/Bronie/Rewolwer": particle_gun(
            "Rewolwer", "#ffd040", {"FireSound": "gun_3", "EfektSmallExplo": True,
                                    "ExploFlatNaZiemi": True}),
        "A_Pref/Bronie/GlutSpray": particle_gun(
            "GlutSpray", "#5fdf4a", {"FireSound": "gun_5", "JestemFluidem": True,
                                     "Plama": "A_Pref/Bronie/Plama"}, speed=28, size=0.3),
        "A_Pref/Bronie/Plama": stain("Plama", "#5fdf4a"),
        "A_Pref/Bronie/PlamaMaz": stain("PlamaMaz", "#3fae3a"),
        "A_Pref/Bronie/GlutPocisk": goo_blob(),
        "A_Pref/Bronie/GlutSplat": goo_splat(),
        "A_Pref/Efekty/PartBlue": bubble_burst(),
        "Pref/Pool": world_pool(),
    }
    for name, parts in HATS.items():
        t["A_Pref/Zombie/Czapki/" + name] = hat(name, parts)
    return t
