#!/usr/bin/env python3
"""Writes the store items, the guns and the backdrop colour sets as data assets under
assets/resources/Data/ (Items/, Guns/, Kolory/). Everything is derived from the tables
below, so running it again gives the same files.

Binding ids (the code relies on them): single-use 1 is the revive; upgrade 0 is the extra
life; guns are upgrade ids 2..8 with pickup kinds "Gun1".."Gun7" (id 3 the green gun,
"Gun6" the missile launcher, id 8 the extreme one); 11, 12 and 13 are the power-up
dragons (13 "Dragons/Godzilla"); 18 is the medal; permanent dragons 0, 1, 2; worlds 0..3.

    python3 tools/make_store_data.py [--root DIR]
"""
import argparse
import colorsys
import json
import os

SINGLE_USE, UNLOCKABLE, UPGRADE, DRAGON, WORLD = 0, 1, 2, 3, 4

# Upgrade levels 0..6 cost entry L for the next level: 7 entries.
UPGRADE_PRICES = [300, 600, 1200, 2000, 3200, 5000, 8000]
# Crates per run by owned level - 1 (levels 1..6).
CRATES = [1, 1, 2, 2, 3, 3]

# id, pickup kind, key stem, picture, sound event, first crate, crate spacing
UPGRADES = [
    (0, "ExtraLife", "ExtraLife", "Serce", "Zebranie_Zycie", 400, 900),
    (2, "Gun1", "Gun1", "Bron1", "Zebranie_Bron", 300, 700),
    (3, "Gun2", "Gun2", "Bron2", "Zebranie_Bron", 300, 700),
    (4, "Gun3", "Gun3", "Bron3", "Zebranie_Bron", 300, 750),
    (5, "Gun4", "Gun4", "Bron4", "Zebranie_Bron", 300, 800),
    (6, "Gun5", "Gun5", "Bron5", "Zebranie_Bron", 300, 800),
    (7, "Gun6", "Gun6", "Bron6", "Zebranie_Bron", 300, 900),
    (8, "Gun7", "Gun7", "Bron7", "Zebranie_Bron", 300, 1000),
    (9, "Magnes", "Magnes", "Magnes", "Zebranie_Magnes", 350, 800),
    (10, "Bubble", "Bubble", "Babel", "Zebranie_Babel", 350, 850),
    (11, "Palec", "Palec", "Palec", "Zebranie_Smok", 600, 1400),
    (12, "Tsunami", "Tsunami", "Tsunami", "Zebranie_Smok", 600, 1400),
    (13, "Godzilla", "Godzilla", "Godzilla", "Zebranie_Smok", 700, 1600),
    (14, "20_Coins", "Coins20", "Monety", "Zebranie_Monety", 250, 600),
    (18, "Medal", "Medal", "Medal", "Zebranie_Medal", 1500, 3000),
]
POWER_UP_DRAGONS = {11: "Dragons/Palec", 12: "Dragons/Tsunami", 13: "Dragons/Godzilla"}
# The level from which an upgrade item is sold (the rest from the start): the bigger guns
# and the giant lizard.
REQUIRED_LEVEL = {7: 3, 8: 3, 13: 3}

# Permanent dragons: id, key stem, template, life lost per 0.01 s in poison, own price.
# Upgrade level U (armour, time underground, nitro; 0..9) costs entry U; the dragon's own
# price is the last entry.
DRAGONS = [
    (0, "SmokCzerwony", "Dragons/SmokCzerwony", 0.15, 0),
    (1, "SmokMetal", "Dragons/SmokMetal", 0.10, 25000),
    (2, "SmokCzarny", "Dragons/SmokCzarny", 0.12, 40000),
]
DRAGON_UPGRADES = [400, 800, 1400, 2200, 3200, 4500, 6000, 8000, 10500, 13500]

# Worlds: entry 0 the locked price, entry 1 the return ticket.
WORLDS = [(0, [0, 0]), (1, [15000, 1500]), (2, [30000, 3000]), (3, [50000, 5000])]

# Guns in the order of the hub's list; entry 0 is never chosen (a placeholder).
# name, store id, icon, shot interval, reserve, magazine
GUNS = [
    ("Weapon1", 0, 0, 0.0, 0, 0),
    ("PopPop", 2, 0, 0.30, 120, 6),
    ("GreenBee", 3, 1, 0.22, 150, 8),
    ("RataTata", 4, 2, 0.10, 300, 20),
    ("SpaceGun", 5, 3, 0.18, 180, 10),
    ("Bouncing", 6, 4, 0.25, 140, 8),
    ("Missile", 7, 5, 0.60, 60, 4),
    ("MissileExtreme", 8, 6, 0.45, 80, 6),
]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def item(kind, ident, name, stem, picture, **extra):
    d = {"type": "StoreItemsClass", "NazwaPomocDlaM": name, "JakiRdzaj": kind, "id": ident,
         "Title": f"Item{stem}Title", "Opis": f"Item{stem}Opis", "ImageName": picture}
    d.update(extra)
    return d


def items():
    out = {"Revive": item(SINGLE_USE, 1, "Revive", "Revive", "Revive", PriceUpgradeAndr=[500])}
    for ident, name, stem, picture, sound, first, every in UPGRADES:
        extra = {"PriceUpgradeAndr": UPGRADE_PRICES, "NazwaPowerUpToSpam": name,
                 "DzwiekZebrania": f"Data/Sounds/{sound}", "IleRazyWystapi": CRATES,
                 "PoiluMetrach": first, "CoIleMetrow": every}
        if name.startswith("Gun"):
            extra["PrefGun"] = f"Bronie/{name}"  # the pickup gun (tools/make_gun_content.py)
        if ident in REQUIRED_LEVEL:
            extra["WymagLewelExp"] = REQUIRED_LEVEL[ident]
        if ident in POWER_UP_DRAGONS:
            extra.update(JestemSmokiem=True, SciezkaDoDragona=POWER_UP_DRAGONS[ident])
        out[stem] = item(UPGRADE, ident, name, stem, picture, **extra)
    for ident, stem, path, poison, price in DRAGONS:
        out[f"Dragon{ident}"] = item(DRAGON, ident, stem, stem, stem,
                                     PriceUpgradeAndr=DRAGON_UPGRADES + [price],
                                     SciezkaDoDragona=path, OdpNaLawe=poison)
    for ident, prices in WORLDS:
        out[f"World{ident}"] = item(WORLD, ident, f"World{ident}", f"World{ident}",
                                    f"Swiat{ident}", PriceUpgradeAndr=prices)
    return out


def guns():
    out = {}
    for i, (name, ident, icon, every, reserve, magazine) in enumerate(GUNS):
        g = {"type": "WeaponClass", "NameTemp": name, "IdGun": ident, "IdGunUISprite": icon,
             "AnimWeponSet": "WeaponSet", "AnimWeponIdle": "WeaponIdle", "AnimFire": "Fire",
             "Czestotliwosc": every, "FirePower": [1, 1, 2, 2, 3, 3, 4],
             "FireRate": [magazine] * 7, "Ammo": [reserve] * 7, "AmmoTemp": reserve,
             "FireRateTemp": magazine, "Wmagazynku": 0,
             "AudioFire": [f"gun_{min(max(i, 1), 7)}"] if i else []}
        out[f"Gun{i}"] = g
    return out


# ---- colour sets: four times of day per world, from one hue each ----

WORLD_HUES = [  # sky hue, wall hue, ground hue
    (0.74, 0.08, 0.07),  # the zombie town: violet dusk, brick walls, brown earth
    (0.07, 0.09, 0.08),  # the wild west: orange sky, adobe walls, ochre earth
    (0.58, 0.62, 0.6),   # the moon: blue-grey sky, steel walls, grey dust
    (0.92, 0.78, 0.3),   # the last world: crimson sky, purple walls, olive ground
]
TIMES = [  # sky lightness, saturation, light on walls
    (0.55, 0.55, 1.0),   # day
    (0.45, 0.7, 0.85),   # dusk
    (0.22, 0.6, 0.55),   # night
    (0.5, 0.5, 0.9),     # dawn
]


def rgb(h, s, l, a=1.0):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, max(0, min(1, l)), max(0, min(1, s)))
    return [round(r, 3), round(g, 3), round(b, 3), a]


def colour_set(world, time):
    sky, wall, ground = WORLD_HUES[world]
    l, s, light = TIMES[time]
    return {
        "type": "KoloryBgClass",
        "NieboGradient": [rgb(sky, s, l + 0.18), rgb(sky + 0.02, s, l + 0.08),
                          rgb(sky + 0.04, s, l), rgb(sky + 0.08, s * 0.9, l - 0.1)],
        "NieboGlow": rgb(0.12, 0.9, 0.6 + 0.2 * light),
        "KolorPlanow": [rgb(sky, s * 0.5, l * 0.55), rgb(sky, s * 0.6, l + 0.12),
                        rgb(sky, s * 0.45, l * 0.4), rgb(sky, s * 0.4, l * 0.3)],
        "KolorChmur": [rgb(sky, 0.2, 0.85 * light + 0.1), rgb(sky, 0.3, 0.6 * light + 0.1),
                       rgb(sky, 0.2, 0.75 * light + 0.1), rgb(sky, 0.3, 0.5 * light + 0.1)],
        "Glow": rgb(sky + 0.1, 0.6, l + 0.25, 0.6),
        "KolorMurow": rgb(wall, 0.45, 0.45 * light + 0.1),
        "BlikLightAndShadow": [rgb(wall, 0.3, 0.7 * light + 0.1), rgb(wall, 0.4, 0.2 * light)],
        "OknoWhiteAndGlow": [rgb(0.14, 0.8, 0.5 + 0.3 * (1 - light)), rgb(0.12, 0.9, 0.55, 0.7)],
        "OknaWtle": [rgb(0.13, 0.7, 0.45 + 0.2 * (1 - light)), rgb(0.13, 0.6, 0.4)],
        "TerenKolor": [rgb(ground, 0.5, 0.35 * light + 0.1), rgb(ground, 0.45, 0.2 * light + 0.05)],
    }


def thunder():
    flash = {"type": "KoloryBgClass",
             "NieboGradient": [rgb(0.6, 0.2, 0.95)] * 4, "NieboGlow": rgb(0.6, 0.1, 1.0),
             "KolorPlanow": [rgb(0.6, 0.2, 0.8)] * 4, "KolorChmur": [rgb(0.6, 0.1, 0.95)] * 4,
             "Glow": rgb(0.6, 0.3, 0.9, 0.8), "KolorMurow": rgb(0.6, 0.15, 0.85),
             "BlikLightAndShadow": [rgb(0.6, 0.1, 1.0), rgb(0.6, 0.2, 0.6)],
             "OknoWhiteAndGlow": [rgb(0.6, 0.1, 1.0), rgb(0.6, 0.2, 0.9)],
             "OknaWtle": [rgb(0.6, 0.1, 0.95)] * 2, "TerenKolor": [rgb(0.6, 0.1, 0.8)] * 2}
    night = colour_set(0, 2)
    return {"Grzmot_Blysk": flash, "Grzmot_Noc": night}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
    a = ap.parse_args()
    data = os.path.join(a.root, "resources", "Data")
    for name, d in items().items():
        write(os.path.join(data, "Items", name + ".json"), d)
    for name, d in guns().items():
        write(os.path.join(data, "Guns", name + ".json"), d)
    for w in range(4):
        for t in range(4):
            write(os.path.join(data, "Kolory", f"Swiat{w}_{t}.json"), colour_set(w, t))
    for name, d in thunder().items():
        write(os.path.join(data, "Kolory", name + ".json"), d)
    print("store items, guns and colour sets written")


if __name__ == "__main__":
    main()
