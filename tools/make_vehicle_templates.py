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
