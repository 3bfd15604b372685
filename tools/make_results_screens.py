#!/usr/bin/env python3
"""Writes the results screen, its side panels, the revive offer and the pop-up windows
as templates under assets/resources/ (Interface/, Menu/). The art is flat vector shapes
in interface units (720 high): a brass time machine with a clock face, a glass tank and
six bulb sockets; a princess in a dress and crown, one dress per world; pink brains,
gold coins and light bulbs.

The main scene holds the side panels, the white flash, the x2 button and the bulb panel
through the Interface/Wynik* templates written here, one template line each.

    python3 tools/make_results_screens.py [--root DIR]
"""
import argparse
import json
import os

RECT, ELLIPSE, POLYGON = 0, 1, 2
VERTICAL = 1

CREAM = "#f3e6c4"
INK = "#3a2a1a"
BRASS = "#c8a046"
BRASS_DARK = "#8a6a22"
GOLD = "#f5c518"
GOLD_DARK = "#c99a10"
BRAIN = "#f08cb4"
BRAIN_DARK = "#c95d8a"
GLASS = [0.75, 0.9, 1.0, 0.45]
FUEL = "#7be07b"

# Skins of the results princess, world by world: dress, trim.
SKINS = {
    "Normal": ("#f28fc4", "#ffffff"),
    "WildWest": ("#b0703a", "#f0d090"),
    "Kosmo": ("#8fb8e8", "#e0f0ff"),
    "Egipt": ("#f4efe0", GOLD),
}


# ---- building blocks ----

def node(name, pos=None, children=None, components=None, active=True, scale=None):
    n = {"name": name}
    if pos is not None:
        n["position"] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        n["scale"] = scale
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(color, w, h, depth, shape=RECT, radius=0, points=None, **extra):
    c = {"type": "UISprite", "color": color, "width": w, "height": h, "depth": depth}
    if shape != RECT:
        c["shape"] = shape
    if radius:
        c["cornerRadius"] = radius
    if points:
        c["points"] = points
    c.update(extra)
    return c


def shape(name, pos, color, w, h, depth, shape_=RECT, radius=0, points=None, active=True,
          **extra):
    return node(name, pos, components=[sprite(color, w, h, depth, shape_, radius, points,
                                              **extra)], active=active)


def label(name, pos, depth, size, color=INK, key=None, text=None, pivot=None, width=None,
          active=True):
    c = {"type": "UILabel", "fontSize": size, "depth": depth, "color": color}
    if text is not None:
        c["text"] = text
    if pivot:
        c["pivot"] = pivot
    if width:
        c["maxWidth"] = width
    comps = [c]
    if key:
        comps.append({"type": "UILocalize", "key": key})
    return node(name, pos, components=comps, active=active)


def ref(path):
    return {"ref": path}


# ---- pictures ----

def bulb(name, pos, depth, scale=1.0, lit=True, active=True):
    """A light bulb: a round glass, a glowing filament and a screw base."""
    s = scale
    glass = "#fff6b0" if lit else "#d8d8d8"
    return node(name, pos, active=active, children=[
        shape("Szklo", (0, 8 * s), glass, 40 * s, 44 * s, depth, ELLIPSE),
        shape("Drucik", (0, 6 * s), "#f0a020", 14 * s, 4 * s, depth + 1, radius=2 * s),
        shape("Gwint", (0, -18 * s), "#9a9a9a", 20 * s, 14 * s, depth, radius=3 * s),
        shape("Gwint2", (0, -26 * s), "#6a6a6a", 12 * s, 6 * s, depth, radius=2 * s),
    ])


def brain(name, pos, depth, scale=1.0, active=True):
    """A pink brain: two lobes with darker folds."""
    s = scale
    return node(name, pos, active=active, children=[
        shape("LewyPlat", (-11 * s, 0), BRAIN, 30 * s, 32 * s, depth, ELLIPSE),
        shape("PrawyPlat", (11 * s, 0), BRAIN, 30 * s, 32 * s, depth, ELLIPSE),
        shape("Bruzda", (0, 0), BRAIN_DARK, 3 * s, 26 * s, depth + 1, radius=1.5 * s),
        shape("Zwoj1", (-12 * s, 6 * s), BRAIN_DARK, 14 * s, 3 * s, depth + 1, radius=1.5 * s),
        shape("Zwoj2", (12 * s, -6 * s), BRAIN_DARK, 14 * s, 3 * s, depth + 1, radius=1.5 * s),
        shape("Rdzen", (4 * s, -17 * s), BRAIN_DARK, 8 * s, 10 * s, depth, radius=3 * s),
    ])


def coin(name, pos, depth, size=40, active=True):
    """A gold coin with its rim and a stamped star."""
    star = [[0, 9], [3, 3], [9, 3], [4, -1], [6, -8], [0, -4], [-6, -8], [-4, -1], [-9, 3],
            [-3, 3]]
    k = size / 40
    return node(name, pos, active=active, children=[
        shape("Rant", (0, 0), GOLD_DARK, size, size, depth, ELLIPSE),
        shape("Lico", (0, 0), GOLD, size * 0.8, size * 0.8, depth + 1, ELLIPSE),
        shape("Gwiazda", (0, 0), GOLD_DARK, size, size, depth + 2, POLYGON,
              points=[[x * k, y * k] for x, y in star]),
    ])


def princess(depth):
    """The princess: a dress per world (only the current world's shows), arms, a face
    and a golden crown."""
    skins = []
    for skin, (dress, trim) in SKINS.items():
        skins.append(node("Skin_" + skin, active=(skin == "Normal"), children=[
            shape("Suknia", (0, -30), dress, 0, 0, depth, POLYGON,
                  points=[[-34, -40], [34, -40], [12, 30], [-12, 30]]),
            shape("Pas", (0, -2), trim, 26, 6, depth + 1, radius=3),
            shape("Gorset", (0, 10), dress, 24, 26, depth, radius=6),
        ]))
    return [
        shape("RekaL", (-18, 6), "#f5d0b0", 8, 28, depth - 1, radius=4),
        shape("RekaP", (18, 6), "#f5d0b0", 8, 28, depth - 1, radius=4),
    ] + skins + [
        shape("Wlosy", (0, 34), "#f0c040", 34, 36, depth + 1, ELLIPSE),
        shape("Twarz", (0, 32), "#f8dcc0", 26, 28, depth + 2, ELLIPSE),
        shape("OkoL", (-5, 34), INK, 4, 5, depth + 3, ELLIPSE),
        shape("OkoP", (5, 34), INK, 4, 5, depth + 3, ELLIPSE),
        shape("Usta", (0, 25), "#d04060", 8, 3, depth + 3, radius=1.5),
        shape("Korona", (0, 52), GOLD, 0, 0, depth + 3, POLYGON,
              points=[[-12, -6], [12, -6], [12, 6], [6, 0], [0, 8], [-6, 0], [-12, 6]]),
    ]


# ---- the results screen ----

SLOTS_X = [-125, -75, -25, 25, 75, 125]


def machine(depth):
    """The brass time machine: body, clock, bulb sockets, the tank with its gauge, the
    covers, the doors, the start button and the floor light."""
    d = depth
    sockets = []
    for i, x in enumerate(SLOTS_X):
        sockets.append(shape("Gniazdo%d" % i, (x, 226), BRASS_DARK, 30, 14, d + 1, radius=4))
    # Every slot is lit in the template; the screen hides those the world has not won.
    slots = [bulb("Zarowka%d" % i, (x, 252), d + 2, 0.9) for i, x in enumerate(SLOTS_X)]
    spokes = [shape("Szprycha", (0, 0), BRASS_DARK, 6, 110, d + 4, radius=3)]
    covers = [shape("Zaslepka%d" % i, (0, -100 + 40 * i), "#7a7f88", 164, 38, d + 9, radius=4,
                    active=False) for i in range(4)]
    splashes = [shape("Plusk%d" % i, (-40 + 40 * i, 44), "#bff0bf", 46, 22, d + 8, ELLIPSE,
                      active=False) for i in range(3)]
    return [
        shape("Podloga", (0, -268), "#2a2f40", 560, 24, d, radius=10),
        shape("LightOnFloor", (0, -262), [1, 0.95, 0.6, 0.8], 360, 30, d + 1, ELLIPSE,
              active=False),
        shape("Nogi", (0, -236), BRASS_DARK, 260, 40, d + 1, radius=8),
        shape("Korpus", (0, 10), BRASS, 320, 440, d + 1, radius=36),
        shape("KorpusCien", (0, -190), BRASS_DARK, 320, 40, d + 2, radius=16),
        shape("Nity", (0, 210), BRASS_DARK, 300, 8, d + 2, radius=4),
    ] + sockets + slots + [
        shape("Tarcza", (0, 140), "#fbf5e6", 120, 120, d + 3, ELLIPSE),
        shape("TarczaRant", (0, 140), BRASS_DARK, 132, 132, d + 2, ELLIPSE),
        node("ZegarKolo", (0, 140), children=[
            shape("Wskazowka", (0, 22), INK, 6, 48, d + 5, radius=3),
            shape("Wskazowka2", (14, 0), INK, 32, 5, d + 5, radius=2.5),
        ] + spokes),
        shape("CenterZegr", (0, 140), INK, 12, 12, d + 6, ELLIPSE),
        shape("Zbiornik", (0, -40), GLASS, 170, 170, d + 3, radius=20),
        shape("PrelMozgi", (0, -40), FUEL, 160, 160, d + 4, radius=16,
              fillDirection=VERTICAL, fillAmount=0),
        node("Plyn", (0, 314), children=[
            shape("PoziomPlynu", (0, -434), "#2e9e3e", 160, 6, d + 5, radius=3),
        ]),
        shape("Odblask", (-55, -20), [1, 1, 1, 0.35], 14, 120, d + 6, radius=7),
        label("ProcMozgow", (-10, -40), d + 7, 40, text="0"),
        label("Procent", (40, -40), d + 7, 30, text="%"),
        shape("Lejek", (0, 66), BRASS_DARK, 0, 0, d + 3, POLYGON,
              points=[[-60, 12], [60, 12], [24, -10], [-24, -10]]),
        shape("DrzwiL", (-30, 80), "#6b4a1a", 60, 16, d + 5, radius=4),
        shape("DrzwiP", (30, 80), "#6b4a1a", 60, 16, d + 5, radius=4),
    ] + covers + splashes + [
        shape("TloBtn", (95, -180), [0.4, 1, 0.5, 0.5], 140, 70, d + 9, radius=35, active=False),
        node("BtnStartMachine", (95, -180), active=False, components=[
            sprite("#3fbf4f", 120, 56, d + 10, radius=28),
            {"type": "UIHitArea"},
            {"type": "UIButton", "onClick": [{"target": ref("Wynik"),
                                              "method": "StartTimeTravel"}]},
        ], children=[label("Label", (0, 0), d + 11, 30, "#ffffff", key="StartMachine")]),
        shape("Blik", (60, 120), [1, 1, 1, 0.4], 30, 90, d + 7, ELLIPSE),
    ]


def results_screen():
    d = 2
    kont = [
        label("WorldNameL", (0, 334), d + 20, 36, "#ffffff"),
        label("NextWorldNameL", (0, 302), d + 20, 22, "#c8d0e8"),
        label("PoziomLabel", (0, -318), d + 20, 30, "#ffffff"),
    ] + machine(d) + [
        node("Ksiezniczka", (110, -150), active=False, children=[
            node("KsiezniczkaRend", children=princess(d + 12)),
        ]),
        bulb("ZarokwoDoAnim", (-15, 100), d + 20, 1.0, active=False),
    ]
    k = "Wynik/Kont/"
    comp = {
        "type": "Wynik",
        "WorldNameL": ref(k + "WorldNameL"),
        "PoziomLabel": ref(k + "PoziomLabel"),
        "NextWorldNameL": ref(k + "NextWorldNameL"),
        "ProcMozgow": ref(k + "ProcMozgow"),
        "PoziomPlynu": ref(k + "Plyn/PoziomPlynu"),
        "KsiezniczkaRend": ref(k + "Ksiezniczka/KsiezniczkaRend"),
        "Ksiezniczka": ref(k + "Ksiezniczka"),
        "AnimsPlysk": [ref(k + "Plusk%d" % i) for i in range(3)],
        "Dorr": [ref(k + "DrzwiL"), ref(k + "DrzwiP")],
        "ZarokwoDoAnim": ref(k + "ZarokwoDoAnim"),
        "Zarowki": [ref(k + "Zarowka%d" % i) for i in range(6)],
        "Zaslepki": [ref(k + "Zaslepka%d" % i) for i in range(4)],
        "PrelMozgi": ref(k + "PrelMozgi"),
        "BtnStartMachine": ref(k + "BtnStartMachine"),
        "TloBtn": ref(k + "TloBtn"),
        "Blik": ref(k + "Blik"),
        "ZegarKolo": ref(k + "ZegarKolo"),
        "CenterZegr": ref(k + "CenterZegr"),
        "LightOnFloor": ref(k + "LightOnFloor"),
    }
    return {"object": node("Wynik", components=[comp], children=[
        node("Kont", (0, 2000), children=kont),
    ])}


# ---- the side panels, the flash, the x2 button and the bulb panel (main scene) ----

def badge(name, pos, depth):
    """A record badge: a red rosette with a gold star."""
    return node(name, pos, active=False, children=[
        shape("Rozeta", (0, 0), "#e0443a", 44, 44, depth, ELLIPSE),
        coin("Gwiazda", (0, 0), depth + 1, 30),
        label("Napis", (0, -30), depth + 2, 16, "#e0443a", key="Record"),
    ])


# The panels rest at (-50, -60) and (0, -60); their containers rest where the results
# move them. Each container's content sits in a holder ("Linia") placed so that the
# columns stand at x = -440 and x = 440, clear of the machine; the code moves icons and
# badges inside the holders by the labels' lengths.
LEFT_X = -440
RIGHT_X = 440


def holder(x, y, children):
    return node("Linia", (x, y), children=children)


def side_left():
    d = 60
    bar = [bulb("Pasek%d" % i, (-75 + 30 * i, 0), d + 3, 0.6) for i in range(6)]
    p = "WynikL/"
    x0 = LEFT_X + 50
    comp = {
        "type": "WynikL",
        "ZebraneMozgiL": ref(p + "MozgiKont/Linia/ZebraneMozgiL"),
        "HighScoreL": ref(p + "HIGHSORE_Kont/Linia/HighScoreL"),
        "RekordMozgi": ref(p + "MozgiKont/Linia/RekordMozgi"),
        "RekordHS": ref(p + "HIGHSORE_Kont/Linia/RekordHS"),
        "MozgiKont": ref(p + "MozgiKont"),
        "HIGHSORE_Kont": ref(p + "HIGHSORE_Kont"),
        "ZarowkiKont": ref(p + "ZarowkiKont"),
        "SpriteMozg": ref(p + "MozgiKont/Linia/SpriteMozg"),
        "ZAROWKInaPasku": [ref(p + "ZarowkiKont/Linia/Pasek%d/Szklo" % i) for i in range(6)],
    }
    return {"object": node("WynikL", (-800, 0), active=False, components=[comp], children=[
        shape("Ramka", (x0, -20), CREAM, 300, 440, d, radius=24),
        label("Tytul", (x0, 170), d + 1, 30, key="BRAINS"),
        node("MozgiKont", (-100, 163), children=[holder(x0 - 206 - 20, -23, [
            label("ZebraneMozgiL", (-30, 0), d + 2, 44, text="0", pivot=[0, 0.5]),
            brain("SpriteMozg", (21, 0), d + 2, 1.1),
            badge("RekordMozgi", (70, 20), d + 4),
        ])]),
        node("HIGHSORE_Kont", (-200, 0), active=False, children=[holder(x0, 0, [
            label("Wynik", (0, 40), d + 1, 26, key="Score"),
            label("HighScoreL", (0, -10), d + 2, 52, text="0"),
            badge("RekordHS", (22, -10), d + 4),
        ])]),
        node("ZarowkiKont", (-500, 0), children=[holder(x0, -60, [
            shape("Listwa", (0, 0), "#3a3f50", 200, 50, d + 1, radius=12),
        ] + bar)]),
    ])}


def coin_line(name, pos, hx, hy, key, value_name, icon_name, size, value_x, pivot, depth):
    """A coin line: its caption, the value and the coin icon, which the code keeps left
    of the value by the value's length."""
    return node(name, pos, active=False, children=[holder(hx, hy, [
        label("Opis", (0, 42), depth + 1, 22, key=key),
        label(value_name, (value_x, 0), depth + 2, size, text="0", pivot=pivot),
        coin(icon_name, (-20, 0), depth + 2, size - 6),
    ])])


def side_right():
    d = 60
    p = "WynikR/"
    comp = {
        "type": "WynikR",
        "TotalCoinsIle": ref(p + "TotalCoinCKont/Linia/TotalCoinsIle"),
        "SpriteTotalCoins": ref(p + "TotalCoinCKont/Linia/SpriteTotalCoins"),
        "CoinCollectedIle": ref(p + "CoinCKont/Linia/CoinCollectedIle"),
        "SpriteColectCoins": ref(p + "CoinCKont/Linia/SpriteColectCoins"),
        "RekordCoinsCol": ref(p + "CoinCKont/Linia/RekordCoinsCol"),
        "PerfectJumpILe": ref(p + "JumpKont/Linia/PerfectJumpILe"),
        "RekordJump": ref(p + "JumpKont/Linia/RekordJump"),
        "TotalCoinCKont": ref(p + "TotalCoinCKont"),
        "CoinCKont": ref(p + "CoinCKont"),
        "JumpKont": ref(p + "JumpKont"),
    }
    total = coin_line("TotalCoinCKont", (400, 0), RIGHT_X, 110, "TotalCoins", "TotalCoinsIle",
                      "SpriteTotalCoins", 46, 35, [1, 0.5], d)
    run = coin_line("CoinCKont", (400, -123), RIGHT_X, 143, "RunCoins", "CoinCollectedIle",
                    "SpriteColectCoins", 38, 28, None, d)
    run["children"][0]["children"].append(badge("RekordCoinsCol", (-10, 30), d + 4))
    jumps = node("JumpKont", (400, 46), active=False, children=[holder(RIGHT_X, -130, [
        label("Opis", (0, 42), d + 1, 22, key="PerfectJumps"),
        label("PerfectJumpILe", (15, 0), d + 2, 40, text="0", pivot=[0, 0.5]),
        badge("RekordJump", (-10, 30), d + 4),
    ])])
    return {"object": node("WynikR", (800, 0), active=False, components=[comp], children=[
        shape("Ramka", (RIGHT_X, -20), CREAM, 300, 440, d, radius=24),
        total, run, jumps,
    ])}


def flash():
    return {"object": shape("TloWyniki", (0, 0), "#ffffff", 4000, 4000, 95, active=False)}


def x2_button():
    return {"object": node("BtnX2", (330, -250), active=False, components=[
        sprite("#e0a030", 150, 64, 70, radius=18), {"type": "UIButton"}, {"type": "BtnX2"},
    ], children=[
        label("Label", (20, 0), 72, 36, "#ffffff", text="x2"),
        shape("Play", (-40, 0), "#ffffff", 0, 0, 72, POLYGON,
              points=[[-10, -13], [14, 0], [-10, 13]]),
    ])}


def bulb_panel():
    return {"object": node("PanelGetZarowke", active=False, components=[
        {"type": "PanelGetZar", "tekst2": ref("PanelGetZarowke/tekst2"),
         "Zarowka": ref("PanelGetZarowke/Zarowka")},
    ], children=[
        shape("Ramka", (0, 0), CREAM, 520, 380, 80, radius=30),
        shape("Poswiata", (0, 40), [1, 0.95, 0.5, 0.6], 240, 240, 81, ELLIPSE),
        node("Zarowka", (0, 50), scale=[3, 3, 1], children=bulb("Obraz", (0, 0), 82)["children"]),
        label("tekst2", (0, -130), 85, 42, text="1/6"),
    ])}


# ---- the revive offer ----

def revive_popup():
    d = 1
    k = "RevivePOPUP/Kont/"
    comp = {"type": "Revive_PopUp", "Time": 10, "TextZegar": ref(k + "Zegra/TextZegar"),
            "CykAudio": "Click", "BtnReviveN": ref(k + "BtnReviveN"),
            "BtnReviveAds": ref(k + "BtnReviveAds"), "Zegra": ref(k + "Zegra")}
    heart = [[0, -40], [-44, 0], [-44, 22], [-24, 40], [0, 26], [24, 40], [44, 22], [44, 0]]
    return {"object": node("RevivePOPUP", components=[comp], children=[
        node("Tlo", components=[sprite([0, 0, 0, 0.45], 4000, 4000, 0), {"type": "UIHitArea"}]),
        node("Kont", children=[
            shape("Ramka", (0, 0), CREAM, 620, 420, d, radius=28),
            label("Tytul", (0, 30), d + 2, 40, key="Revive"),
            shape("Serce", (-200, 110), "#e0443a", 0, 0, d + 2, POLYGON, points=heart),
            node("Zegra", (200, 110), children=[
                shape("Tarcza", (0, 0), "#ffffff", 110, 110, d + 2, ELLIPSE),
                shape("Rant", (0, 0), INK, 120, 120, d + 1, ELLIPSE),
                label("TextZegar", (0, 0), d + 3, 40, text="0:10"),
            ]),
            node("BtnReviveN", (-150, -90), components=[
                sprite("#e0a030", 250, 84, d + 3, radius=16), {"type": "UIButton"},
                {"type": "BtnRevive", "AudioKupiony": "Cash", "AudioBrakKasy": "errorSound"},
            ], children=[
                coin("Ikona", (-70, 0), d + 4, 44),
                label("Cena", (25, 0), d + 4, 38, "#ffffff", text="500"),
            ]),
            node("BtnReviveAds", (150, -90), components=[
                sprite("#5fb04a", 250, 84, d + 3, radius=16), {"type": "UIButton"},
                {"type": "BtnFreeRevive"},
            ], children=[
                shape("Ikona", (0, 0), "#ffffff", 0, 0, d + 4, POLYGON,
                      points=[[-14, -18], [20, 0], [-14, 18]]),
            ]),
        ]),
    ])}


# ---- windows ----

def window(name, title_key, text_key, extra_comps=None, extra_children=None, title_ref=False,
           size=(640, 420)):
    """A window under Menu/: the dimming backdrop and the content that slides, with its
    title, its text and the close button BtnOk."""
    root_comps = [{"type": "WinAnim", "Kont": ref(name + "/Kont"),
                   "BlackBG": ref(name + "/BlackBG")}] + (extra_comps or [])
    kont = [
        shape("Ramka", (0, 0), CREAM, size[0], size[1], 1, radius=28),
        label("Tytul", (0, size[1] / 2 - 55), 2, 42, key=title_key),
        label("Opis", (0, 20), 2, 28, key=text_key, width=size[0] - 80),
    ] + (extra_children or []) + [
        node("BtnOk", (0, -size[1] / 2 + 60), components=[
            sprite("#5fb04a", 240, 70, 3, radius=16), {"type": "UIButton"},
            {"type": "BtnZamknijOkno"},
        ], children=[label("Label", (0, 0), 4, 32, "#ffffff", key="TutOk")]),
    ]
    return {"object": node(name, components=root_comps, children=[
        node("BlackBG", components=[sprite([0, 0, 0, 0], 4000, 4000, 0, radius=0),
                                    {"type": "UIHitArea"}]),
        node("Kont", children=kont),
    ])}


def description_window(name, arrow=None):
    holder = node("AnimItem", (0, 60), children=[node("KontObrazek")])
    extra = [holder]
    if arrow:
        extra.append(shape("Strzalka", arrow[0], "#e0443a", 0, 0, 5, POLYGON, points=arrow[1]))
    w = window(name, None, None, extra_children=extra, size=(640, 460))
    kont = w["object"]["children"][1]["children"]
    # The opener writes the title and the text.
    kont[1]["components"] = kont[1]["components"][:1]
    kont[2]["components"] = kont[2]["components"][:1]
    kont[2]["position"] = [0, -60, 0]
    p = name + "/Kont/"
    w["object"]["components"].append({
        "type": "OknoOpis", "Label": ref(p + "Opis"), "LabelTitle": ref(p + "Tytul"),
        "KontObrazek": ref(p + "AnimItem/KontObrazek"), "AnimItem": ref(p + "AnimItem")})
    return w


ARROW_DOWN = ((0, -290), [[-30, 30], [30, 30], [30, 0], [50, 0], [0, -50], [-50, 0], [-30, 0]])
ARROW_LEFT = ((-380, 0), [[30, -30], [30, 30], [0, 30], [0, 50], [-50, 0], [0, -50], [0, -30]])


def language_window():
    name = "WinOpisLang"
    toggles = []
    for i, (lang, text) in enumerate([("English", "English"), ("Polish", "Polski")]):
        toggles.append(node(lang, (-130 + 260 * i, -10), components=[
            sprite("#d8c8a0", 220, 70, 3, radius=16),
            {"type": "UIToggle", "group": 7, "activeSprite": ref("%s/Kont/%s/Wybrany" % (name, lang)),
             "onChange": [{"target": ref("%s/Kont/%s" % (name, lang)), "method": "Wybierz"}]},
            {"type": "JakiJezyk", "NazwaJEzyka": lang},
        ], children=[
            shape("Wybrany", (0, 0), "#5fb04a", 220, 70, 4, radius=16),
            label("Label", (0, 0), 5, 32, text=text),
        ]))
    w = window(name, "LangTitle", None, extra_children=toggles)
    kont = w["object"]["children"][1]["children"]
    del kont[2]  # no text line
    w["object"]["components"].append({
        "type": "OknoJezyki",
        "ToggleJezyki": [ref("%s/Kont/%s" % (name, lang)) for lang in ("English", "Polish")]})
    return w


# ---- the tutorial pictures ----

def brain_picture():
    return {"object": node("Brain", children=[brain("Mozg", (0, 0), 10, 3.0)])}


def princess_picture():
    wave = node("Machanie", (26, 40), children=[
        shape("Dlon", (0, 0), "#f5d0b0", 10, 30, 9, radius=5)])
    return {"object": node("Czesc", scale=[2, 2, 1], children=princess(10) + [wave])}


TEMPLATES = {
    "Interface/Wynik": results_screen,
    "Interface/WynikL": side_left,
    "Interface/WynikR": side_right,
    "Interface/WynikTlo": flash,
    "Interface/WynikBtnX2": x2_button,
    "Interface/WynikPanelGetZar": bulb_panel,
    "Interface/RevivePOPUP": revive_popup,
    "Interface/Brain": brain_picture,
    "Interface/Czesc": princess_picture,
    "Menu/WinOpisSklep": lambda: description_window("WinOpisSklep"),
    "Menu/WinTut_ArrowDol": lambda: description_window("WinTut_ArrowDol", ARROW_DOWN),
    "Menu/WinTut_ArrowLeft": lambda: description_window("WinTut_ArrowLeft", ARROW_LEFT),
    "Menu/WinRateApp": lambda: window("WinRateApp", "RateTitle", "RateText"),
    "Menu/WinOpisLang": language_window,
}


def clean(o):
    """Drops the localisation of lines whose key is left to the opener."""
    if isinstance(o, dict):
        if "components" in o:
            o["components"] = [c for c in o["components"]
                               if not (c.get("type") == "UILocalize" and c.get("key") is None)]
        for v in o.values():
            clean(v)
    elif isinstance(o, list):
        for v in o:
            clean(v)
    return o


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = ap.parse_args()
    for path, make in TEMPLATES.items():
        out = os.path.join(args.root, "assets", "resources", path + ".json")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w", encoding="utf-8") as f:
            json.dump(clean(make()), f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
