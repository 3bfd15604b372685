#!/usr/bin/env python3
"""Writes the store and the settings screens as templates under assets/resources/: the
store with its category bar and pages (Interface/Store), the view of one store tile
(Interface/ITEM_PREF), one picture per store item (Interface/<ImageName>), the settings
buttons (Menu/ButtonySetings) and the reset question (Menu/WinResetData).

The art is flat vector shapes in interface units (720 high), the same building blocks
as the results screens.

    python3 tools/make_store_screens.py [--root DIR]
"""
import argparse
import json
import os

import make_results_screens as rs
from make_results_screens import ELLIPSE, POLYGON, label, node, ref, shape, sprite

INK = rs.INK
CREAM = rs.CREAM
GOLD, GOLD_DARK = rs.GOLD, rs.GOLD_DARK
GREEN = "#5fb04a"
ORANGE = "#f08a24"
RED = "#e0443a"
BLUE = "#4a78b0"
PANEL = "#2b3446"

# The pages, in the category bar's order: key of the toggle's label, items per sub-page.
PAGES = [
    ("StoreDragons", [["Dragon0"], ["Dragon1"], ["Dragon2"]], True),
    ("StorePowerUps", [["ExtraLife", "Magnes", "Bubble"], ["Palec", "Tsunami", "Godzilla"],
                       ["Coins20"]], False),
    ("StoreGuns", [["Gun1", "Gun2", "Gun3"], ["Gun4", "Gun5", "Gun6"], ["Gun7"]], False),
    ("StoreSingleUse", [["Revive"]], False),
    ("StoreWorlds", [["World0", "World1"], ["World2", "World3"]], False),
]
TILE_X = [-290, 0, 290]
D = 44  # the tiles' base depth, above the page panel


def button(name, pos, color, w, h, depth, method=None, target=None, key=None, text=None,
           comps=None, children=None, active=True):
    c = [sprite(color, w, h, depth, radius=14), {"type": "UIButton"}]
    if method:
        c[1]["onClick"] = [{"target": ref(target), "method": method}]
    c += comps or []
    kids = [label("Label", (0, 0), depth + 1, 28, "#ffffff", key=key, text=text)]
    return node(name, pos, components=c, children=kids + (children or []), active=active)


def badge(name, pos, depth, count_name=None, active=False):
    """A red "!" or a number in a red disc, pulsing."""
    kids = [shape("Kolo", (0, 0), RED, 38, 38, depth, ELLIPSE)]
    kids.append(label(count_name or "Znak", (0, 0), depth + 1, 24, "#ffffff",
                      text="" if count_name else "!"))
    return node(name, pos, components=[{"type": "wykrzykink"}], children=kids, active=active)


def stars(prefix, n, x0, dx, y, depth, size=22):
    star = [[0, 10], [3, 3], [10, 3], [4, -1], [6, -9], [0, -4], [-6, -9], [-4, -1], [-10, 3],
            [-3, 3]]
    k = size / 20
    return [shape(f"{prefix}{j}", (x0 + j * dx, y), GOLD, size, size, depth, POLYGON,
                  points=[[a * k, b * k] for a, b in star], active=False) for j in range(n)]


# ---- the tile's view ----

def upgrade_row(name, key, y, depth):
    p = "ITEM_PREF/DragonWlasciwosci/" + name
    return node(name, (60, y), children=[
        label("Nazwa", (-120, 18), depth, 22, "#ffffff", key=key),
        node("Gwiazdy", (-120, -10), children=stars("S", 9, -64, 16, 0, depth, 14)),
        node("Btn", (100, 0), components=[sprite(GREEN, 130, 56, depth, radius=12),
                                          {"type": "UIButton"}], children=[
            label("Cena", (12, 0), depth + 1, 24, "#ffffff", text="0"),
            rs.coin("Moneta", (-44, 0), depth + 1, 22),
            badge("Wykrzyk", (60, 24), depth + 2),
        ]),
    ]), p


def item_view():
    d = D
    rows, paths = [], []
    for name, key, y in (("Armor", "StoreArmor", 60), ("Ground", "StoreGround", 0),
                         ("Nitro", "StoreNitro", -60)):
        row, p = upgrade_row(name, key, y, d + 3)
        rows.append(row)
        paths.append(p)
    kids = [
        node("ParikleItem", (0, 0), active=False),
        node("KontNormalny", children=[
            shape("Tlo", (0, 0), [1, 1, 1, 0.08], 250, 360, d - 1, radius=22),
            # The light and the shadow under the item go with the normal panel too.
            shape("ShadowUnderItem", (0, -100), [0, 0, 0, 0.35], 150, 30, d, ELLIPSE),
            shape("GlowUnderItem", (0, -100), [1, 0.9, 0.4, 0.5], 190, 50, d, ELLIPSE,
                  active=False),
            shape("LightZdolu", (0, -40), [1, 1, 0.7, 0.25], 200, 200, d, ELLIPSE,
                  active=False),
            shape("SpriteZaznaczony", (0, 0), [1, 0.85, 0.3, 0.35], 258, 368, d - 1, radius=24,
                  active=False),
            # The buy and select buttons go with the normal panel: the equipped dragon
            # shows its upgrade rows instead.
            node("ButtonBuy", (0, -140), components=[sprite([0, 0, 0, 0], 200, 60, d + 2),
                                                     {"type": "UIButton"}], children=[
                shape("GreenB_Buy", (0, 0), GREEN, 200, 60, d + 2, radius=14),
                shape("OrangeB_Buy", (0, 0), ORANGE, 200, 60, d + 2, radius=14, active=False),
                label("Upgrade_B_Buy", (0, 44), d + 3, 18, "#ffffff", key="StoreBuy"),
                label("CenaLabel", (14, 0), d + 3, 28, "#ffffff", text="0"),
                rs.coin("CoinSpriteBuy", (-40, 4), d + 3, 26),
                badge("Wykrzyk_BtnBuy", (92, 24), d + 4),
            ]),
            button("ButtonEqiup", (0, -140), BLUE, 200, 60, d + 2, key="StoreSelect",
                   active=False),
        ]),
        node("AnimItem", (0, -40), children=[node("KontImage")]),
        label("LebelNazwa", (0, 150), d + 2, 26, "#ffffff", text="", width=230),
        label("LalbelRodzaj", (0, 118), d + 2, 20, GOLD, text="", width=230),
        node("StarsKont", (0, 90), children=stars("Star", 5, -56, 28, 0, d + 2), active=False),
        node("Lock", (0, -30), active=False, children=[
            shape("Kablak", (0, 22), "#8a8a8a", 44, 44, d + 4, ELLIPSE),
            shape("Srodek", (0, 22), PANEL, 26, 26, d + 5, ELLIPSE),
            shape("Korpus", (0, -6), "#c8a046", 64, 50, d + 6, radius=8),
        ]),
        node("Fistasze_1", (90, 130), active=False, children=[
            shape("Kolo", (0, 0), GREEN, 40, 40, d + 4, ELLIPSE),
            label("Ok", (0, 0), d + 5, 26, "#ffffff", text="✓"),
        ]),
        # The item itself: a click opens its description.
        node("ButtonItem", (0, -30), components=[
            sprite([0, 0, 0, 0], 200, 160, d + 1), {"type": "UIButton"}]),
        node("DragonWlasciwosci", (0, 0), active=False, children=[
            shape("Tlo", (0, 0), [1, 1, 1, 0.1], 820, 380, d - 1, radius=24)] + rows),
        node("PartStars", (0, 0)),
        node("PartStars2", (0, 0), active=False),
        node("PartGlow", (0, 0), active=False),
    ]
    p = "ITEM_PREF/"
    v = {"type": "Item_pref"}
    for n in ("KontNormalny", "KontImage", "LebelNazwa", "LalbelRodzaj", "ButtonItem", "Lock",
              "Fistasze_1", "ParikleItem", "StarsKont", "AnimItem", "PartStars", "PartStars2",
              "PartGlow", "DragonWlasciwosci"):
        v[n] = ref(p + ("AnimItem/KontImage" if n == "KontImage" else n))
    for n in ("SpriteZaznaczony", "ShadowUnderItem", "GlowUnderItem", "LightZdolu"):
        v[n] = ref(p + "KontNormalny/" + n)
    v["ButtonBuy"] = ref(p + "KontNormalny/ButtonBuy")
    v["ButtonEqiup"] = ref(p + "KontNormalny/ButtonEqiup")
    for n in ("CenaLabel", "Upgrade_B_Buy", "GreenB_Buy", "OrangeB_Buy", "CoinSpriteBuy",
              "Wykrzyk_BtnBuy"):
        v[n] = ref(p + "KontNormalny/ButtonBuy/" + n)
    v["Stars"] = [ref(p + f"StarsKont/Star{j}") for j in range(5)]
    v["TextOrange"] = [1.0, 0.6, 0.15, 1.0]
    for (short, tag), path in zip((("ARMOR", "Arm"), ("GROUND", "Groun"), ("NITRO", "Nitro")),
                                  paths):
        v["ButtonBuy" + short] = ref(path + "/Btn")
        v["CenaLabel" + short] = ref(path + "/Btn/Cena")
        v["Wykrzyk_Btn" + tag] = ref(path + "/Btn/Wykrzyk")
        v["Stars" + short] = [ref(path + f"/Gwiazdy/S{j}") for j in range(9)]
    return {"object": node("ITEM_PREF", components=[v], children=kids)}


# ---- the pictures, one per item ----

def poly(name, pos, color, pts, depth, active=True):
    return shape(name, pos, color, 0, 0, depth, POLYGON, points=pts, active=active)


def gun(n):
    """A gun growing with n: from a small pistol to a big launcher."""
    length = 60 + 16 * n
    h = 18 + 3 * n
    kids = [shape("Lufa", (length / 4, 10), "#6a6a7a", length, h, 10, radius=4),
            shape("Chwyt", (-length / 6, -18), "#4a3a2a", 22, 40, 10, radius=5),
            shape("Pasek", (length / 4, 10), ["#f5c518", "#7be07b", "#e0443a", "#8fb8e8",
                                               "#f08cb4", "#f08a24", RED][n - 1],
                  length * 0.6, 5, 11)]
    if n >= 6:
        kids.append(shape("Rakieta", (length / 2 + 20, 10), RED, 30, h - 4, 11, ELLIPSE))
    return kids


def dragon(color, belly, extra=None):
    kids = [shape("Cialo", (0, 0), color, 120, 70, 10, ELLIPSE),
            shape("Brzuch", (6, -10), belly, 70, 34, 11, ELLIPSE),
            shape("Glowa", (62, 26), color, 56, 46, 11, ELLIPSE),
            shape("Oko", (72, 34), "#ffffff", 14, 14, 12, ELLIPSE),
            shape("Zrenica", (74, 34), "#000000", 6, 8, 13, ELLIPSE),
            poly("Skrzydlo", (-10, 30), color, [[-30, 0], [20, 0], [0, 50]], 9),
            poly("Ogon", (-60, -10), color, [[0, 10], [0, -10], [-40, 0]], 9)]
    return kids + (extra or [])


def world(sky, ground, extra):
    return [shape("Niebo", (0, 10), sky, 180, 130, 9, radius=18),
            shape("Ziemia", (0, -40), ground, 180, 40, 10, radius=10)] + extra


PICTURES = {
    "Serce": lambda: [poly("Serce", (0, 0), RED, [[0, -50], [-55, 5], [-40, 40], [-15, 45],
                                                   [0, 25], [15, 45], [40, 40], [55, 5]], 10)],
    "Magnes": lambda: [shape("Luk", (0, 10), RED, 110, 110, 10, ELLIPSE),
                       shape("Srodek", (0, 10), PANEL, 56, 56, 11, ELLIPSE),
                       shape("Wyciecie", (0, -30), PANEL, 56, 80, 11),
                       shape("L", (-42, -34), "#d8d8d8", 26, 28, 12),
                       shape("P", (42, -34), "#d8d8d8", 26, 28, 12)],
    "Babel": lambda: [shape("Banka", (0, 0), [0.6, 0.85, 1, 0.45], 120, 120, 10, ELLIPSE),
                      shape("Blask", (-24, 26), [1, 1, 1, 0.8], 26, 16, 11, ELLIPSE)],
    "Monety": lambda: [rs.coin(f"M{i}", (0, -30 + 14 * i), 10 + i, 70) for i in range(4)] + [
        label("Ile", (0, 40), 16, 34, INK, text="20")],
    "Palec": lambda: [shape("Palec", (0, -10), "#f5d0b0", 30, 90, 10, radius=14),
                      shape("Dlon", (0, -50), "#f5d0b0", 70, 50, 10, radius=16),
                      poly("Piorun", (36, 40), GOLD, [[0, 30], [-14, 0], [2, 0], [-8, -30],
                                                      [16, 6], [0, 6], [10, 30]], 11)],
    "Tsunami": lambda: [poly("Fala", (0, -10), "#3a8ad8", [[-80, -40], [80, -40], [70, 10],
                                                           [30, 40], [-10, 30], [-40, 0],
                                                           [-80, 0]], 10)] + [
        shape(f"Smok{i}", (-40 + 40 * i, 30 + 8 * i), RED, 26, 16, 11, ELLIPSE)
        for i in range(3)],
    "Godzilla": lambda: [shape("Cialo", (0, 0), "#4a8a4a", 70, 110, 10, radius=28),
                         shape("Glowa", (24, 56), "#4a8a4a", 50, 36, 11, radius=14),
                         shape("Noga", (-14, -60), "#3a6a3a", 24, 30, 10, radius=8),
                         shape("Noga2", (18, -60), "#3a6a3a", 24, 30, 10, radius=8),
                         poly("Kolce", (-30, 20), "#c8e0a0", [[0, 30], [-14, 10], [0, 0],
                                                              [-14, -20], [0, -30]], 11)],
    "Revive": lambda: [poly("Serce", (0, 0), RED, [[0, -40], [-44, 4], [-32, 32], [-12, 36],
                                                    [0, 20], [12, 36], [32, 32], [44, 4]], 10),
                       shape("Krag", (0, 0), "#7be07b", 130, 130, 8, ELLIPSE),
                       shape("Krag2", (0, 0), PANEL, 112, 112, 9, ELLIPSE),
                       poly("Grot", (52, 20), "#7be07b", [[-14, 0], [14, 0], [0, 20]], 9)],
    "SmokCzerwony": lambda: dragon("#d83a2a", "#f0b060"),
    "SmokMetal": lambda: dragon("#9aa0a8", "#c8ccd0", [
        shape(f"Nit{i}", (-30 + 20 * i, 6), "#5a5a60", 8, 8, 12, ELLIPSE) for i in range(4)]),
    "SmokCzarny": lambda: dragon("#2a2a30", "#5a4a6a"),
    "Swiat0": lambda: world("#6a4a9a", "#5a3a2a", [
        shape("Dom", (-40, 0), "#8a5a3a", 50, 60, 11), shape("Zombi", (40, -10), "#7bb04a",
                                                                 24, 50, 11, radius=8)]),
    "Swiat1": lambda: world("#f0a040", "#c89a50", [
        shape("Kaktus", (30, -4), "#3a8a3a", 20, 70, 11, radius=9),
        shape("Ramie", (44, 6), "#3a8a3a", 26, 12, 11, radius=6)]),
    "Swiat2": lambda: world("#1a2a4a", "#8a8a90", [
        shape("Planeta", (0, 10), "#b0b0b8", 90, 90, 11, ELLIPSE),
        shape("Krater", (-16, 20), "#8a8a90", 22, 22, 12, ELLIPSE),
        shape("Krater2", (20, -6), "#8a8a90", 16, 16, 12, ELLIPSE)]),
    "Swiat3": lambda: world("#c84a6a", "#b0a040", [
        poly("Piramida", (0, -20), "#e0c060", [[-60, 0], [60, 0], [0, 60]], 11)]),
}
for _n in range(1, 8):
    PICTURES[f"Bron{_n}"] = (lambda n: lambda: gun(n))(_n)


def lift(o, by):
    """Every widget of a picture drawn `by` higher, over the tile it sits on."""
    if isinstance(o, dict):
        for c in o.get("components", []):
            if "depth" in c:
                c["depth"] += by
        for k in o.get("children", []):
            lift(k, by)
    return o


PICTURE_DEPTH = D + 2  # over the tile's panel and light, under its labels and buttons


def picture(name):
    kids = [lift(k, PICTURE_DEPTH - 8) for k in PICTURES[name]()]
    locked = [shape("Cien", (0, 0), [0.1, 0.1, 0.15, 0.6], 190, 150, 14, radius=20)]
    root = name
    return {"object": node(name, components=[{
        "type": "ImageStore", "ImageLock": [ref(f"{root}/ImageLock")],
        "Unlock": [ref(f"{root}/Unlock")]}], children=[
        node("Unlock", children=kids),
        node("ImageLock", children=kids + locked, active=False),
    ])}


# ---- the store ----

def page(i, key, subpages, dragons):
    name = f"Strona{i}"
    p = f"Store/Stony/{name}"
    minis = []
    for k, items in enumerate(subpages):
        x0 = TILE_X[:len(items)] if len(items) == 3 else ([-150, 150] if len(items) == 2
                                                          else [0])
        tiles = [node(it, (x, 0), components=[{"type": "ItemStore",
                                                "StoreItemsC": f"Data/Items/{it}"}])
                 for it, x in zip(items, x0)]
        minis.append(node(f"Mini{k}", (1000 * k, 0), components=[{"type": "MiniStrona"}],
                          children=tiles, active=k == 0))
    kids = [node("KontenerNapisow", children=[
        label("Tytul", (0, 200), 41, 40, "#ffffff", key=key)]),
        node("KontenerItemsow", children=[node("AnimKont", children=minis)]),
        button("BtnL", (-480, -20), BLUE, 60, 90, 42, "Back", p, text="<"),
        button("BtnR", (480, -20), BLUE, 60, 90, 42, "Next", p, text=">"),
        node("PartEfektR"), node("PartEfektL")]
    comp = {"type": "strona", "AnimKont": ref(p + "/KontenerItemsow/AnimKont"),
            "MiniStronaList": [ref(f"{p}/KontenerItemsow/AnimKont/Mini{k}")
                               for k in range(len(subpages))],
            "MyKatTogle": ref(f"Store/Kategorie/Kat{i}"),
            "KontenerItemsow": ref(p + "/KontenerItemsow"),
            "KontenerNapisow": ref(p + "/KontenerNapisow"),
            "PartEfektR": ref(p + "/PartEfektR"), "PartEfektL": ref(p + "/PartEfektL"),
            "BtnL": ref(p + "/BtnL"), "BtnR": ref(p + "/BtnR"), "StronaZeSmokami": dragons}
    return node(name, components=[
        sprite(PANEL, 1060, 470, 40, radius=28), comp], children=kids, active=i == 0)


def store():
    pages = [page(i, key, subs, dr) for i, (key, subs, dr) in enumerate(PAGES)]
    n = len(PAGES)
    kats = []
    for i, (key, _, _) in enumerate(PAGES):
        x = (i - (n - 1) / 2) * 200
        kats.append(button(f"Kat{i}", (x, 0), "#3a4a66", 186, 58, 42, "Zmiana",
                           f"Store/Stony/Strona{i}", key=key,
                           children=[badge("Wykrzyk", (84, 24), 45, "Ile")]))
    root = {"type": "Store", "Kategorie": ref("Store/Kategorie"), "Stony": ref("Store/Stony"),
            "Strony": [ref(f"Store/Stony/Strona{i}") for i in range(n)],
            "IleWKateg": [ref(f"Store/Kategorie/Kat{i}/Wykrzyk/Ile") for i in range(n)],
            "Wykrzykiniki": [ref(f"Store/Kategorie/Kat{i}/Wykrzyk") for i in range(n)]}
    return {"object": node("Store", components=[root], children=[
        node("Kategorie", (0, 280), children=kats),
        node("Stony", (0, -30), children=pages),
        first_purchase_hint(n),
    ])}


def first_purchase_hint(pages):
    """A dark mask over the store and a hand on the red dragon's armour button; the
    store's other buttons wait while it shows. A click on it ends it."""
    p = "Store/TutBuy/"
    others = [ref(f"Store/Kategorie/Kat{i}") for i in range(pages)] + [
        ref(f"Store/Stony/Strona0/{b}") for b in ("BtnL", "BtnR")]
    hand = node("Reka", (200, 0), children=[
        shape("Dlon", (0, -36), "#f5d0b0", 56, 48, 62, radius=16),
        shape("Palec", (-14, 0), "#f5d0b0", 18, 56, 62, radius=9),
        shape("Mankiet", (0, -66), BLUE, 60, 18, 62, radius=6),
    ])
    return node("TutBuy", components=[
        sprite([0, 0, 0, 0], 4000, 4000, 60), {"type": "UIButton", "onClick": [
            {"target": ref("Store/TutBuy"), "method": "OnClick"}]},
        {"type": "TutBuy", "Reka": ref(p + "Reka"), "MaskaCzarna": ref(p + "MaskaCzarna"),
         "SortGroup": ref(p + "SortGroup"), "KolBtn": others}], children=[
        shape("MaskaCzarna", (0, 0), [0, 0, 0, 0.6], 4000, 4000, 60),
        # The armour row stays lit through the mask.
        shape("SortGroup", (160, 30), [1, 0.9, 0.5, 0.35], 150, 70, 61, radius=14),
        hand,
    ])


# ---- the settings ----

def switch(name, pos, comp, icon):
    p = "ButtonySetings/" + name
    return node(name, pos, components=[sprite(BLUE, 90, 90, 40, radius=45),
                                       {"type": "UIButton"}, {"type": comp, "Stop": ref(p + "/Stop")}],
                children=[label("Ikona", (0, 0), 41, 40, "#ffffff", text=icon),
                          poly("Stop", (0, 0), RED, [[-34, -40], [-40, -34], [34, 40], [40, 34]],
                               42)])


def settings():
    kids = [
        switch("BtnSound", (-160, 110), "btnSound", "♪"),
        switch("BtnMusic", (-50, 110), "btnMusic", "♫"),
        node("BtnLanguage", (60, 110), components=[
            sprite(BLUE, 90, 90, 40, radius=45), {"type": "UIButton"}, {"type": "btnLanguage"}],
            children=[label("Ikona", (0, 0), 41, 26, "#ffffff", text="ABC")]),
        node("BtnResetAsk", (170, 110), components=[
            sprite(RED, 90, 90, 40, radius=45), {"type": "UIButton"}, {"type": "btnResetAsk"}],
            children=[label("Ikona", (0, 0), 41, 40, "#ffffff", text="↺")]),
        button("BtnMenuGlowne", (0, 0), BLUE, 260, 76, 40, key="Back",
               comps=[{"type": "btnMenuGlowne"}]),
    ]
    names = ["BtnSound", "BtnMusic", "BtnLanguage", "BtnResetAsk", "BtnMenuGlowne"]
    return {"object": node("ButtonySetings", components=[
        {"type": "GuiFallowPoz"},
        {"type": "WlaczWszystko", "ObiektyDoWl": [ref("ButtonySetings/" + n) for n in names]},
    ], children=kids)}


def reset_window():
    w = rs.window("WinResetData", "ResetTitle", "ResetText")
    kont = w["object"]["children"][1]["children"]
    no = kont[-1]
    no["position"] = [140, -150, 0]
    no["components"][0]["width"] = 200
    no["children"][0]["components"][1]["key"] = "No"
    yes = button("BtnResetData", (-140, -150), RED, 200, 70, 3, key="ResetYes",
                 comps=[{"type": "btnResetData"}])
    kont.insert(len(kont) - 1, yes)
    return w


def templates():
    out = {"Interface/Store": store, "Interface/ITEM_PREF": item_view,
           "Menu/ButtonySetings": settings, "Menu/WinResetData": reset_window}
    for name in PICTURES:
        out["Interface/" + name] = (lambda n: lambda: picture(n))(name)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = ap.parse_args()
    for path, make in templates().items():
        out = os.path.join(args.root, "assets", "resources", path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            json.dump(rs.clean(make()), f, ensure_ascii=False, indent=1)
            f.write("\n")
    print("store, tile view, pictures, settings and reset question written")


if __name__ == "__main__":
    main()
