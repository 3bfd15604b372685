"""The ground enemies' figure: one humanoid skeleton with a skin per kind of enemy, and
the Animator whose "Run" and "Walk" states move the legs on a track of their own.

The figure is drawn facing left (forward is -x); the body's facing turns it around. Each
skin dresses every slot the others dress, so that a corpse changing skins never keeps a
piece of the previous one. The animations the behaviours play on track 0 are named as the
body's fields say (Anim_Idle, Anim_Run, Anim_Celuje, Anim_Fire, Anim_RunFire,
Anim_RunFireFront); the fire animations carry one "Fire" event per shot.

Called by make_roster_templates.py.
"""

SKELETON = "Ludzik"
CONTROLLER = "Enemy"
SKIN_SLOTS = ["armB", "foreArmB", "thighB", "shinB", "footB", "quiver", "body", "belt",
              "head", "face", "hat", "thighF", "shinF", "footF", "armF", "foreArmF", "gun"]

# Colours of a skin: cloth of the arms and legs, the body, skin, boots.
KINDS = {
    "Police": dict(arm="#1f2f6b", leg="#17224d", body="#22347a", skin="#efc39b",
                   boot="#111111"),
    "Zombie1": dict(arm="#6f7f5a", leg="#4a4a3a", body="#7a6a50", skin="#8fa57a",
                    boot="#3a2a20"),
    "Zombie2": dict(arm="#5a6a8a", leg="#3d3d4d", body="#6b5a7a", skin="#9aaa84",
                    boot="#2a2a2a"),
    "Cowboy1": dict(arm="#e8e0d0", leg="#3a4a6b", body="#5a3a20", skin="#e0b08a",
                    boot="#4a2a15"),
    "Cowboy2": dict(arm="#b83a2a", leg="#3a3a3a", body="#3a2a1a", skin="#d8a07a",
                    boot="#2a1a10"),
    "Cowboy3": dict(arm="#d8c070", leg="#4a3a2a", body="#6b4a2a", skin="#e8b890",
                    boot="#3a2010"),
    "Archer1": dict(arm="#c8a070", leg="#8a6a40", body="#b08a58", skin="#c89070",
                    boot="#5a3a20"),
    "Archer2": dict(arm="#b89060", leg="#6a5030", body="#9a7448", skin="#a87050",
                    boot="#4a3018"),
    "Archer3": dict(arm="#d0b080", leg="#7a5a38", body="#c09868", skin="#b88060",
                    boot="#5a3a20"),
    "Astro1": dict(arm="#e8ecf0", leg="#d0d4d8", body="#f4f6f8", skin="#8fa57a",
                   boot="#707880"),
    "Astro2": dict(arm="#f0e0c0", leg="#d8c8a8", body="#f8ecd0", skin="#a0b08a",
                   boot="#806850"),
    "Mummy1": dict(arm="#e0d8b8", leg="#d8d0b0", body="#e8e0c0", skin="#c8c0a0",
                   boot="#b8b090"),
    "Mummy2": dict(arm="#d8cca8", leg="#d0c4a0", body="#e0d4b0", skin="#c0b494",
                   boot="#a89c80"),
    "Mummy3": dict(arm="#e8e4d0", leg="#dcd8c0", body="#f0ecd8", skin="#ccc8b0",
                   boot="#bcb8a0"),
}


def rr(x, w, h, colour, y=0.0, r=None):
    return {"shape": "roundedRect", "x": x, "y": y, "width": w, "height": h,
            "radius": round(r if r is not None else min(w, h) / 2.2, 3), "color": colour}


def poly(points, colour):
    return {"shape": "polygon", "points": [round(p, 3) for p in points], "color": colour}


def circle(x, y, r, colour):
    return {"shape": "circle", "x": x, "y": y, "radius": r, "color": colour}


def hat(kind):
    """The headgear, on the head bone (x up the head, +y forward)."""
    if kind == "Police":  # a peaked cap with its badge
        return poly([0.22, -0.16, 0.36, -0.15, 0.38, 0.12, 0.3, 0.2, 0.24, 0.26, 0.2, 0.14],
                    "#17224d")
    if kind.startswith("Zombie"):  # a flat cap
        return poly([0.22, -0.17, 0.33, -0.15, 0.34, 0.14, 0.26, 0.25, 0.22, 0.16], "#5a4a36")
    if kind.startswith("Cowboy"):  # a wide hat
        return poly([0.2, -0.34, 0.26, -0.34, 0.28, -0.14, 0.44, -0.12, 0.46, 0.1, 0.28, 0.12,
                     0.26, 0.34, 0.2, 0.34], "#6b4424")
    if kind.startswith("Archer"):  # a feathered band
        return poly([0.24, -0.17, 0.3, -0.17, 0.5, -0.1, 0.3, 0.17, 0.24, 0.17], "#8a2a1a")
    if kind.startswith("Astro"):  # the round glass helmet
        return {"shape": "circle", "x": 0.16, "y": 0, "radius": 0.27, "color": "#9fd8ff80"}
    # a striped headdress
    return poly([0.3, -0.2, 0.32, 0.2, 0.1, 0.26, -0.12, 0.2, -0.14, 0.12, 0.06, 0.16, 0.12,
                 -0.18], "#2a4a9a")


def gun(kind):
    """What the front hand holds (the hand bone points along the arm)."""
    if kind == "Police":
        return poly([0.0, -0.03, 0.2, -0.03, 0.2, 0.03, 0.05, 0.04, 0.04, 0.12, -0.02, 0.12],
                    "#202020")
    if kind == "Cowboy2":  # the goo sprayer: a tank and a nozzle
        return poly([-0.04, -0.07, 0.3, -0.04, 0.34, 0.0, 0.3, 0.04, -0.04, 0.07], "#3fae3a")
    if kind == "Cowboy3":  # the goo launcher: a fat tube
        return poly([-0.08, -0.09, 0.36, -0.08, 0.36, 0.08, -0.08, 0.09], "#2f7f2a")
    if kind.startswith("Cowboy"):  # the heavy revolver
        return poly([0.0, -0.03, 0.26, -0.03, 0.26, 0.03, 0.05, 0.04, 0.03, 0.13, -0.03, 0.12],
                    "#5a5a60")
    if kind.startswith("Archer"):  # the bow
        return poly([0.02, -0.02, 0.1, -0.3, 0.14, -0.3, 0.07, 0.0, 0.14, 0.3, 0.1, 0.3],
                    "#6b4020")
    if kind.startswith("Astro"):  # the ray gun
        return poly([0.0, -0.04, 0.22, -0.05, 0.28, 0.0, 0.22, 0.05, 0.0, 0.04], "#d83a3a")
    return None


def skin(kind):
    c = KINDS[kind]
    zombie = kind.startswith("Zombie") or kind.startswith("Astro") or kind.startswith("Mummy")
    eye = "#ff2020" if zombie else "#202020"
    s = {
        "armB": {"upperArm": rr(0.15, 0.34, 0.12, c["arm"])},
        "foreArmB": {"foreArm": rr(0.14, 0.32, 0.1, c["skin"] if zombie else c["arm"])},
        "thighB": {"thigh": rr(0.22, 0.5, 0.16, c["leg"])},
        "shinB": {"shin": rr(0.2, 0.46, 0.13, c["leg"])},
        "footB": {"foot": poly([-0.04, 0.06, 0.2, 0.05, 0.2, -0.05, -0.04, -0.06], c["boot"])},
        "body": {"body": poly([-0.06, 0.19, 0.32, 0.21, 0.58, 0.17, 0.58, -0.17, 0.32, -0.21,
                               -0.06, -0.19], c["body"])},
        "head": {"head": circle(0.16, 0.0, 0.17, c["skin"])},
        "face": {"face": circle(0.2, 0.09, 0.035, eye)},
        "hat": {"hat": hat(kind)},
        "thighF": {"thigh": rr(0.22, 0.5, 0.16, c["leg"])},
        "shinF": {"shin": rr(0.2, 0.46, 0.13, c["leg"])},
        "footF": {"foot": poly([-0.04, 0.06, 0.2, 0.05, 0.2, -0.05, -0.04, -0.06], c["boot"])},
        "armF": {"upperArm": rr(0.15, 0.34, 0.12, c["arm"])},
        "foreArmF": {"foreArm": rr(0.14, 0.32, 0.1, c["skin"] if zombie else c["arm"])},
    }
    if kind == "Police":  # the badge on the chest and the baton at the belt
        s["belt"] = {"belt": poly([0.02, -0.2, 0.08, -0.2, 0.08, 0.2, 0.02, 0.2, 0.02, 0.05,
                                   -0.35, 0.07, -0.35, 0.02, 0.02, 0.0], "#101010")}
        s["quiver"] = {"quiver": circle(0.42, 0.1, 0.05, "#f0c020")}
    elif kind.startswith("Zombie"):  # the torn shirt
        s["belt"] = {"belt": poly([0.0, -0.19, 0.14, -0.1, 0.05, 0.0, 0.16, 0.08, 0.0, 0.19],
                                  "#4a3a28")}
    elif kind.startswith("Cowboy"):  # the waistcoat
        s["belt"] = {"belt": poly([0.05, -0.2, 0.55, -0.17, 0.55, -0.04, 0.1, 0.05, 0.55, 0.06,
                                   0.55, 0.17, 0.05, 0.2], "#2a1a10")}
    elif kind.startswith("Archer"):  # the quiver on the back, fringes on the shirt
        s["quiver"] = {"quiver": poly([0.1, -0.3, 0.7, -0.22, 0.72, -0.12, 0.12, -0.18],
                                      "#6b3a1a")}
        s["belt"] = {"belt": poly([0.28, -0.21, 0.34, -0.21, 0.34, 0.21, 0.28, 0.21], "#7a5030")}
    elif kind.startswith("Mummy"):  # the bandages
        s["belt"] = {"belt": poly([0.1, -0.2, 0.16, -0.2, 0.3, 0.21, 0.24, 0.21], "#b8ae8c")}
        s["quiver"] = {"quiver": poly([0.35, -0.2, 0.41, -0.2, 0.5, 0.18, 0.44, 0.18],
                                      "#b8ae8c")}
    elif kind.startswith("Astro"):  # the air pack
        s["quiver"] = {"quiver": rr(0.3, 0.4, 0.16, "#9aa0a8", y=-0.24)}
    g = gun(kind)
    if g:
        s["gun"] = {"gun": g}
    return s


def bones():
    return [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": 0.95},
        {"name": "torso", "parent": "hip", "y": 0.05, "rotation": 90, "length": 0.58},
        {"name": "head", "parent": "torso", "x": 0.6, "length": 0.34},
        {"name": "upperArmB", "parent": "torso", "x": 0.5, "y": -0.05, "rotation": 175,
         "length": 0.3},
        {"name": "foreArmB", "parent": "upperArmB", "x": 0.3, "rotation": -10, "length": 0.28},
        {"name": "upperArmF", "parent": "torso", "x": 0.5, "y": 0.05, "rotation": 185,
         "length": 0.3},
        {"name": "foreArmF", "parent": "upperArmF", "x": 0.3, "rotation": -10, "length": 0.28},
        {"name": "handF", "parent": "foreArmF", "x": 0.28, "length": 0.08},
        {"name": "muzzle", "parent": "handF", "x": 0.3, "y": 0.02},
        {"name": "thighB", "parent": "hip", "x": 0.04, "rotation": -90, "length": 0.47},
        {"name": "shinB", "parent": "thighB", "x": 0.47, "length": 0.44},
        {"name": "footB", "parent": "shinB", "x": 0.44, "rotation": -90, "length": 0.16},
        {"name": "thighF", "parent": "hip", "x": -0.04, "rotation": -90, "length": 0.47},
        {"name": "shinF", "parent": "thighF", "x": 0.47, "length": 0.44},
        {"name": "footF", "parent": "shinF", "x": 0.44, "rotation": -90, "length": 0.16},
        {"name": "ikNogaF", "parent": "root", "x": -0.04, "y": 0.05},
        {"name": "ikNogaB", "parent": "root", "x": 0.04, "y": 0.05},
        {"name": "ikZiemiaF", "parent": "root", "x": -0.2, "y": 0.04},
        {"name": "ikZiemiaB", "parent": "root", "x": -0.12, "y": 0.04},
    ]


def slots():
    names = {"armB": ("upperArmB", "upperArm"), "foreArmB": ("foreArmB", "foreArm"),
             "thighB": ("thighB", "thigh"), "shinB": ("shinB", "shin"),
             "footB": ("footB", "foot"), "quiver": ("torso", "quiver"),
             "body": ("torso", "body"), "belt": ("torso", "belt"), "head": ("head", "head"),
             "face": ("head", "face"), "hat": ("head", "hat"), "thighF": ("thighF", "thigh"),
             "shinF": ("shinF", "shin"), "footF": ("footF", "foot"),
             "armF": ("upperArmF", "upperArm"), "foreArmF": ("foreArmF", "foreArm"),
             "gun": ("handF", "gun")}
    return [{"name": n, "bone": names[n][0], "attachment": names[n][1]} for n in SKIN_SLOTS]


def rot(*keys):
    return {"rotate": [[t, a] for t, a in keys]}


def legs(period, swing):
    h = period / 2
    return {
        "thighF": rot((0, -90 + swing), (h, -90 - swing), (period, -90 + swing)),
        "shinF": rot((0, 0), (h / 2, 30), (h, 0), (period, 0)),
        "thighB": rot((0, -90 - swing), (h, -90 + swing), (period, -90 - swing)),
        "shinB": rot((0, 0), (h, 0), (h * 1.5, 30), (period, 0)),
        "hip": {"translate": [[0, 0, 0], [h / 2, 0, 0.04], [h, 0, 0], [h * 1.5, 0, 0.04],
                              [period, 0, 0]]},
    }


def fire(arm, times, duration=0.5, kick=8):
    """The front arm held at `arm` degrees, kicking at each shot, one "Fire" per time."""
    keys = [(0, arm)]
    for t in times:
        keys += [(t, arm), (t + 0.05, arm + kick), (t + 0.15, arm)]
    keys.append((duration, arm))
    return {"duration": duration,
            "bones": {"upperArmF": rot(*keys), "foreArmF": rot((0, 0), (duration, 0))},
            "events": [{"time": t, "name": "Fire"} for t in times]}


def animations():
    run = legs(0.5, 35)
    run.update({"upperArmB": rot((0, 140), (0.25, 210), (0.5, 140)),
                "torso": rot((0, 80), (0.5, 80))})
    return {
        "Anim_Idle": {"duration": 1.2, "bones": {
            "torso": rot((0, 90), (0.6, 87), (1.2, 90)),
            "head": rot((0, 0), (0.6, 4), (1.2, 0)),
            "upperArmF": rot((0, 185), (1.2, 185))}},
        "Anim_Run": {"duration": 0.5, "bones": run},
        "Anim_Celuje": {"duration": 0.5, "bones": {
            "upperArmF": rot((0, 185), (0.35, 95), (0.5, 92)),
            "foreArmF": rot((0, -10), (0.35, 0), (0.5, 0))}},
        "Anim_Fire": fire(92, [0.1, 0.35]),
        "Anim_RunFire": dict(fire(-80, [0.15, 0.4], 0.6, -8),
                             bones=dict(run, upperArmF=rot((0, -80), (0.6, -80)),
                                        foreArmF=rot((0, 0), (0.6, 0)))),
        "Anim_RunFireFront": dict(fire(95, [0.15, 0.4], 0.6),
                                  bones=dict(run, upperArmF=rot((0, 95), (0.6, 95)),
                                             foreArmF=rot((0, 0), (0.6, 0)))),
        "Zombie_Idle": {"duration": 1.6, "bones": {
            "torso": rot((0, 96), (0.8, 100), (1.6, 96)),
            "head": rot((0, -10), (0.8, 6), (1.6, -10)),
            "upperArmF": rot((0, 100), (0.8, 94), (1.6, 100)),
            "upperArmB": rot((0, 96), (0.8, 104), (1.6, 96)),
            "foreArmF": rot((0, 0), (1.6, 0)), "foreArmB": rot((0, 0), (1.6, 0))}},
        "Run": {"duration": 0.5, "bones": legs(0.5, 35)},
        "Walk": {"duration": 0.9, "bones": legs(0.9, 20)},
        "DethRot": {"duration": 0.5, "bones": {
            "upperArmF": rot((0, 60), (0.25, 140), (0.5, 60)),
            "upperArmB": rot((0, 120), (0.25, 40), (0.5, 120)),
            "thighF": rot((0, -60), (0.25, -120), (0.5, -60)),
            "thighB": rot((0, -120), (0.25, -60), (0.5, -120))}},
        "Deth1": {"duration": 0.6, "bones": {
            "hip": {"rotate": [[0, 0], [0.4, -85], [0.6, -90]],
                    "translate": [[0, 0, 0], [0.4, 0, -0.7], [0.6, 0, -0.8]]},
            "upperArmF": rot((0, 185), (0.6, 120)), "head": rot((0, 0), (0.6, 15))}},
        "Deth2": {"duration": 0.6, "bones": {
            "hip": {"rotate": [[0, 0], [0.4, 80], [0.6, 90]],
                    "translate": [[0, 0, 0], [0.4, 0, -0.7], [0.6, 0, -0.8]]},
            "upperArmB": rot((0, 175), (0.6, 250)), "head": rot((0, 0), (0.6, -20))}},
    }


def skeleton():
    skins = {"default": skin("Zombie1")}
    for k in KINDS:
        skins[k] = skin(k)
    return {
        "defaultMix": 0.1,
        "bones": bones(),
        "slots": slots(),
        "skins": skins,
        "events": {"Fire": {}, "FireEnd": {}, "Laduje": {}},
        "ik": [
            {"name": "IK_Nog_Front", "bones": ["thighF", "shinF"], "target": "ikNogaF",
             "mix": 0, "bendPositive": True},
            {"name": "IK_Nog_Back", "bones": ["thighB", "shinB"], "target": "ikNogaB",
             "mix": 0, "bendPositive": True},
            {"name": "IK_Ground_F", "bones": ["footF"], "target": "ikZiemiaF", "mix": 0},
            {"name": "IK_Ground_B", "bones": ["footB"], "target": "ikZiemiaB", "mix": 0},
            # The gun arm aims at the dragon while the figure takes aim and fires.
            {"name": "IK_Celuj", "bones": ["upperArmF", "foreArmF"], "mix": 0,
             "bendPositive": False},
        ],
        "animations": animations(),
    }


def controller():
    """Idle shows track 0 alone; "Walk" and "Run" move the legs over it."""
    def to(a, b, param, mode):
        return {"from": a, "to": b, "duration": 0.1,
                "conditions": [{"parameter": param, "mode": mode}]}
    return {
        "parameters": [{"name": "Run", "type": "bool", "default": False},
                       {"name": "Walk", "type": "bool", "default": False}],
        "layers": [{
            "name": "Base Layer", "weight": 1, "defaultState": "Idle",
            "states": [{"name": "Idle"}, {"name": "Walk", "skeleton": "Walk"},
                       {"name": "Run", "skeleton": "Run"}],
            "transitions": [to("Idle", "Run", "Run", "if"), to("Idle", "Walk", "Walk", "if"),
                            to("Walk", "Run", "Run", "if"), to("Run", "Walk", "Walk", "if"),
                            to("Run", "Idle", "Run", "ifNot"),
                            to("Walk", "Idle", "Walk", "ifNot")],
        }],
    }
