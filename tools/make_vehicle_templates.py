"""The vehicles' own parts, added to the racer and flyer bodies of
make_roster_templates.py: the floating health bar's marker over the roof, the damage
overlays a car shows as it loses life (dents, a cracked windscreen, bullet holes, a torn
bonnet), and the bar's template itself, "P/MiniPrel" in the interface pool.

make_roster_templates.py calls it; run that script, not this one.
"""

# Overlays: (name, x, y, w, h, colour) on a car 3.2 long whose body sits 0.3 to 1.55 up.
CAR_OVERLAYS = [
    ("Wgniecenie", -1.1, 0.7, 0.7, 0.35, "#3a2018"),
    ("Szyba", 0.6, 1.3, 0.6, 0.3, "#c8d8e0"),
    ("Dziury", 0.0, 0.65, 0.8, 0.2, "#111111"),
    ("Maska", 1.2, 0.95, 0.7, 0.15, "#5a5a5a"),
]
FLYER_OVERLAYS = [
    ("Wgniecenie", -0.8, 1.0, 0.7, 0.4, "#3a3e42"),
    ("Szyba", 0.8, 1.1, 0.5, 0.4, "#d0e0e8"),
    ("Dziury", 0.0, 0.8, 0.9, 0.2, "#111111"),
    ("Ogon", 1.7, 1.1, 0.6, 0.2, "#222428"),
]
BAR = "P/MiniPrel"


def boss_overlays():
    """The car's overlays stretched over a boss twice its size."""
    return [(n, x * 2, y * 2, w * 2, h * 2, c) for n, x, y, w, h, c in CAR_OVERLAYS]


def _quad(x, y, w, h, colour):
    x0, x1, y0, y1 = -w / 2, w / 2, -h / 2, h / 2
    return {"type": "MeshRenderer2D", "sortingLayer": "Characters", "sortingOrder": 5,
            "vertices": [[round(x0, 2), round(y0, 2)], [round(x1, 2), round(y0, 2)],
                         [round(x1, 2), round(y1, 2)], [round(x0, 2), round(y1, 2)]],
            "colors": [colour] * 4, "triangles": [0, 1, 2, 0, 2, 3]}


def _overlay(name, x, y, w, h, colour):
    return {"name": name, "position": [x, y, 0], "active": False,
            "components": [_quad(x, y, w, h, colour)]}


def add_life_parts(tpl, height, overlays):
    """Puts the bar marker and the overlays into a vehicle template and links them to its
    `Car_Life`."""
    obj = tpl["object"]
    name = obj["name"]
    children = obj.setdefault("children", [])
    children.append({"name": "Prel", "position": [0, height, 0], "active": False,
                     "components": [{"type": "Prel"}]})
    for o in overlays:
        children.append(_overlay(*o))
    for c in obj["components"]:
        if c["type"] == "Car_Life":
            c["PrelSkr"] = {"ref": name + "/Prel"}
            c["Rozw2D"] = [{"ref": name + "/" + o[0]} for o in overlays]
            c["ObiektDoZesp"] = []
            c["MojKolor"] = "#8a3020"
    return tpl


def mini_prel():
    """A small rounded bar, red fill on a dark back, with a white percentage label."""
    return {"object": {"name": "MiniPrel", "components": [
        {"type": "MiiPrel", "Label": {"ref": "MiniPrel/Napis"},
         "PrelSprite": {"ref": "MiniPrel/Wypelnienie"}},
        {"type": "UIFollowTarget", "disableIfInvisible": False}],
        "children": [
            {"name": "Tlo", "components": [
                {"type": "UISprite", "width": 84, "height": 16, "cornerRadius": 8,
                 "color": "#202020d0", "depth": 20}]},
            {"name": "Wypelnienie", "components": [
                {"type": "UISprite", "width": 80, "height": 12, "cornerRadius": 6,
                 "color": "#e03020", "fillAmount": 1, "depth": 21}]},
            {"name": "Napis", "position": [0, 20, 0], "components": [
                {"type": "UILabel", "text": "100%", "fontSize": 20, "color": "#ffffff",
                 "depth": 22, "effectStyle": 2, "effectColor": "#000000"}]},
        ]}}


# A racer at full drive (SpeetSet, degrees per second on wheels of radius WHEEL_R) runs
# about 25 units/s, ahead of a dragon at 22; at half drive about 12.5, so it falls back;
# the catch-up boost adds some 10 more for a car pushed to the left edge.
WHEEL_R = 0.4
SEDAN_TUNING = {"SpeetSet": 3600, "ExtraSpeedSet": 1500, "SetMaxVel": 28,
                "JakSzybkoWytracaExtrSp": 80, "OdlWhenRun": 4.5, "WhenStop": 0.7,
                "NaEkrKiedyZaczZwalnia": 0.62}
SEDAN = [  # rusty red sedan, a zombie at the wheel with one arm out of the window
    (0, 0.75, 3.4, 0.7, "#9a3a22"), (0.2, 1.3, 1.8, 0.5, "#b0492c"),
    (0.65, 1.3, 0.6, 0.36, "#a8c0c8"), (-0.25, 1.3, 0.6, 0.36, "#a8c0c8"),
    (-1.6, 0.8, 0.2, 0.2, "#ffe08a"), (1.62, 0.8, 0.16, 0.2, "#c02010"),
    (-0.8, 0.62, 0.5, 0.16, "#6a2a18"), (0.7, 0.9, 0.4, 0.12, "#6a2a18"),
]


DRIVER = [(0, 0, 0.28, 0.3, "#7aa05a"), (-0.3, -0.27, 0.5, 0.12, "#7aa05a"),
          (0.04, 0.03, 0.06, 0.06, "#d02010")]
DRIVER_CORPSE = "A_Pref/Zombie/Trupy/TrupImpr"


def _mesh(parts, order=0):
    verts, cols, tris = [], [], []
    for cx, cy, w, h, c in parts:
        b = len(verts)
        x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
        verts += [[round(x0, 2), round(y0, 2)], [round(x1, 2), round(y0, 2)],
                  [round(x1, 2), round(y1, 2)], [round(x0, 2), round(y1, 2)]]
        cols += [c] * 4
        tris += [b, b + 1, b + 2, b, b + 2, b + 3]
    return {"type": "MeshRenderer2D", "sortingLayer": "Characters", "sortingOrder": order,
            "vertices": verts, "colors": cols, "triangles": tris}


def _wheel(car, name, x, layer):
    return {"name": name, "position": [x, WHEEL_R, 0], "layer": layer, "tag": "O",
            "components": [
                {"type": "Rigidbody2D", "mass": 1.5, "angularDrag": 0.05},
                {"type": "CircleCollider2D", "radius": WHEEL_R, "friction": 1.2},
                _mesh([(0, 0, 0.8, 0.8, "#1c1c1c"), (0, 0, 0.36, 0.36, "#8a8a8a")], 6),
                {"type": "OponaSkr", "CarSkr": {"ref": car}}]}


def _joint(car, wheel, x):
    return {"type": "WheelJoint2D", "connectedBody": {"ref": car + "/" + wheel},
            "anchor": [x, WHEEL_R], "connectedAnchor": [0, 0],
            "autoConfigureConnectedAnchor": False, "useMotor": True,
            "motor": {"motorSpeed": 0, "maxMotorTorque": 1000},
            "suspension": {"frequency": 5, "dampingRatio": 0.7, "angle": 90},
            "breakForce": 100000}


def sedan(name, layer, life=3):
    """A racer on two motored wheels: the body is a trigger the dragon rams through, the
    wheels carry it on the ground."""
    engine = {"type": "Car_Engin", "Rig": {"ref": name}}
    engine.update(SEDAN_TUNING)
    tpl = {"object": {
        "name": name, "layer": layer, "tag": "Car",
        "components": [
            {"type": "Rigidbody2D", "mass": 12, "gravityScale": 1, "linearDrag": 0.1,
             "angularDrag": 3},
            {"type": "BoxCollider2D", "size": [3.4, 1.2], "offset": [0, 1.0],
             "isTrigger": True},
            _mesh(SEDAN, 4),
            _joint(name, "KoloT", 1.1), _joint(name, "KoloP", -1.1),
            {"type": "Car_Life", "CarLife": life},
            {"type": "Car_", "Rig": {"ref": name}, "CarLifeSkr": {"ref": name},
             "Car_EnginSkr": {"ref": name},
             "KolaObj": [{"ref": name + "/KoloT"}, {"ref": name + "/KoloP"}],
             "KierowcaObj": [{"ref": name + "/Kierowca"}],
             "DethKierowcaDoZesp": [DRIVER_CORPSE], "DethSkinName": ["Zombie1"]},
            engine,
        ],
        "children": [_wheel(name, "KoloT", 1.1, layer), _wheel(name, "KoloP", -1.1, layer),
                     {"name": "Kierowca", "position": [-0.25, 1.32, 0],
                      "components": [_mesh(DRIVER, 5)]}],
    }}
    return add_life_parts(tpl, 2.2, CAR_OVERLAYS)


def spawner(path, delay):
    """A delayed spawner of `path` for a segment."""
    return {"type": "SpamObiekt", "Obiekt": path, "TimeOpoz": round(delay, 2)}
