#!/usr/bin/env python3
"""Writes the synthesised sounds the run hub, the audio manager and the opponents name,
and the sound events that pick among them.

Sounds go to assets/sounds/<name>.json (the synth format of platform/audio/SoundSynth.h);
a sound file that exists already is left as it is, so hand-tuned sounds and sounds made
by other tools are kept. Sound events go to assets/resources/Data/Sounds/<name>.json and
are always rewritten. The random variation is seeded, so the output never changes.

    python3 tools/make_hub_sounds.py [--root DIR]
"""
import argparse
import json
import os
import random

import turret_sounds

RNG = random.Random(8121)


def r(a, b, nd=3):
    return round(RNG.uniform(a, b), nd)


def adsr(a, d, s, rel):
    return {"attack": a, "decay": d, "sustain": s, "release": rel}


# ---- recipes: each gives one sound's parameters ----

def whoosh(length=0.35, low=400, high=2600):
    return {"kind": "noise", "attack": round(length * 0.45, 3), "decay": round(length * 0.55, 3),
            "curve": 1.6, "seed": RNG.randint(1, 999),
            "filter": {"type": "bandpass", "cutoff": low, "cutoffEnd": high, "q": r(1.6, 2.6)},
            "volume": 0.45}


def impact(depth=90, length=0.25, bright=2200, vol=0.55):
    return {"kind": "layers", "volume": vol, "seed": RNG.randint(1, 999), "layers": [
        {"kind": "noise", "attack": 0.002, "decay": length, "curve": 2.4,
         "filter": {"type": "lowpass", "cutoff": bright, "cutoffEnd": 200}},
        {"kind": "sweep", "wave": "sine", "from": depth * 2, "to": depth * 0.5,
         "curve": "exponential", "duration": round(length * 0.5, 3),
         "adsr": adsr(0.002, 0.08, 0.4, round(length * 0.5, 3)), "volume": 0.8}]}


def explosion(length=1.0, vol=0.7):
    return {"kind": "layers", "volume": vol, "seed": RNG.randint(1, 999), "layers": [
        {"kind": "noise", "attack": 0.004, "decay": length, "curve": 2.5,
         "filter": {"type": "lowpass", "cutoff": r(2200, 3200, 0), "cutoffEnd": 120, "q": 0.9}},
        {"kind": "sweep", "wave": "sine", "from": r(95, 125, 0), "to": 30, "curve": "exponential",
         "duration": round(length * 0.4, 3), "adsr": adsr(0.003, 0.2, 0.5, round(length * 0.3, 3)),
         "volume": 0.8}]}


def metal(freq=900, length=0.4, vol=0.45):
    return {"kind": "layers", "volume": vol, "seed": RNG.randint(1, 999), "layers": [
        {"kind": "chord", "wave": "triangle", "notes": [freq, round(freq * 1.47), round(freq * 2.09)],
         "duration": 0.02, "adsr": adsr(0.001, length, 0.0, 0.1), "volume": 0.6},
        {"kind": "noise", "attack": 0.001, "decay": 0.06,
         "filter": {"type": "highpass", "cutoff": 2500}, "volume": 0.5}]}


def chime(notes, bpm=900, wave="square", vol=0.4):
    return {"kind": "sequence", "bpm": bpm, "volume": vol, "tracks": [
        {"wave": wave, "gate": 0.9, "adsr": adsr(0.002, 0.06, 0.5, 0.08), "notes": notes}]}


def sweep(a, b, length=0.3, wave="square", vol=0.35, cutoff=3500):
    return {"kind": "sweep", "wave": wave, "from": a, "to": b, "curve": "exponential",
            "duration": length, "adsr": adsr(0.003, 0.08, 0.6, 0.06),
            "filter": {"type": "lowpass", "cutoff": cutoff}, "volume": vol}


def click(freq=1400, vol=0.35):
    return {"kind": "layers", "volume": vol, "layers": [
        {"kind": "noise", "attack": 0.001, "decay": 0.03,
         "filter": {"type": "bandpass", "cutoff": freq, "q": 3}},
        {"kind": "tone", "wave": "sine", "frequency": freq, "duration": 0.01,
         "adsr": adsr(0.001, 0.03, 0, 0.02), "volume": 0.6}]}


def voice(base, to, length=0.5, wave="saw", vol=0.4, q=4):
    """A growl or shout: a gliding buzz through a formant-like band."""
    return {"kind": "sweep", "wave": wave, "from": base, "to": to, "curve": "linear",
            "duration": length, "adsr": adsr(0.03, 0.1, 0.7, 0.12),
            "filter": {"type": "bandpass", "cutoff": base * 6, "cutoffEnd": to * 4, "q": q},
            "volume": vol}


def laugh(base="F3", vol=0.35):
    steps = ["F3", "G3", "A3", "E3"] if base == "F3" else ["A3", "B3", "C4", "G3"]
    notes = " ".join(f"{RNG.choice(steps)} -" for _ in range(5))
    return {"kind": "sequence", "bpm": 720, "volume": vol, "tracks": [
        {"wave": "saw", "gate": 0.7, "adsr": adsr(0.01, 0.05, 0.6, 0.05),
         "filter": {"type": "bandpass", "cutoff": 1000, "q": 3}, "notes": notes}]}


def claps(length=2.0):
    hits = " ".join("C6" if RNG.random() < 0.8 else "-" for _ in range(int(length * 8)))
    return {"kind": "layers", "volume": 0.5, "seed": RNG.randint(1, 999), "layers": [
        {"kind": "noise", "attack": 0.3, "decay": length, "curve": 1.2,
         "filter": {"type": "bandpass", "cutoff": 1600, "q": 0.8}, "volume": 0.6},
        {"kind": "sequence", "bpm": 480, "volume": 0.3, "tracks": [
            {"wave": "noise", "gate": 0.2, "adsr": adsr(0.001, 0.03, 0, 0.02),
             "filter": {"type": "bandpass", "cutoff": 1800, "q": 1.5}, "notes": hits}]}]}


def jingle(notes, bass, bpm, wave="square", vol=0.5):
    return {"kind": "sequence", "bpm": bpm, "volume": vol, "tracks": [
        {"wave": wave, "volume": 0.5, "adsr": adsr(0.005, 0.1, 0.6, 0.15),
         "filter": {"type": "lowpass", "cutoff": 3200}, "notes": notes},
        {"wave": "triangle", "volume": 0.45, "adsr": adsr(0.005, 0.2, 0.5, 0.2), "notes": bass}]}


# ---- the game's sounds by name ----

def sounds():
    s = {}
    # Clips played by name.
    s["hit"] = impact(110, 0.18, 2600)
    s["Splash"] = {"kind": "noise", "attack": 0.006, "decay": 0.38, "curve": 2.2,
                   "filter": {"type": "bandpass", "cutoff": 1800, "cutoffEnd": 380, "q": 1.1},
                   "volume": 0.5}
    s["imp_r_4"] = impact(160, 0.12, 3000, 0.45)
    s["whoossmall2"] = whoosh(0.3, 2200, 500)
    s["whoos_small"] = whoosh(0.3, 450, 2400)
    s["whoosh"] = whoosh(0.5, 300, 2000)
    s["WHOOSH_"] = whoosh(0.6, 250, 3000)
    s["WHOOSH_2"] = whoosh(0.45, 600, 3400)
    s["EXPL1"] = explosion(0.9)
    s["explo2"] = explosion(0.7, 0.65)
    s["Exp2"] = explosion(1.2, 0.7)
    s["ROBOTIC_T"] = {"kind": "layers", "volume": 0.4, "layers": [
        sweep(200, 900, 0.5, "square", 0.5, 2500),
        chime("C5:0.5 G5:0.5 C6", 480, "square", 0.4)]}
    s["RELOAD"] = {"kind": "layers", "volume": 0.45, "layers": [
        click(900, 0.6), {"kind": "sequence", "bpm": 400, "volume": 0.5, "tracks": [
            {"wave": "noise", "gate": 0.3, "adsr": adsr(0.001, 0.04, 0, 0.02),
             "filter": {"type": "bandpass", "cutoff": 2600, "q": 2}, "notes": "- C5 - - C5"}]}]}
    s["bubble_effect_04"] = chime("C6:0.5 E6:0.5 G6:0.5 C7", 720, "sine", 0.4)
    for name, notes in [("collect_item_05", "E6 B6"), ("collect_item_08", "G5 C6 E6"),
                        ("collect_item_11", "C6 G6"), ("collect_item_12", "A5 E6 A6"),
                        ("collect_item_13", "D6 F#6 A6"), ("collect_item_15", "F5 A5 C6 F6"),
                        ("collect_item_19", "B5 D#6 F#6 B6")]:
        s[name] = chime(notes, RNG.choice([720, 840, 960]), RNG.choice(["square", "triangle"]))
    s["AUDIENCE_Claps_"] = claps(2.2)
    s["door_open1"] = {"kind": "layers", "volume": 0.45, "layers": [
        voice(90, 140, 0.6, "saw", 0.4, 6), impact(70, 0.2, 900, 0.4)]}
    s["DOOR_Close"] = {"kind": "layers", "volume": 0.5, "layers": [
        voice(120, 80, 0.3, "saw", 0.35, 6), impact(60, 0.3, 1200, 0.5)]}
    s["zarowkaBOm"] = {"kind": "layers", "volume": 0.5, "layers": [
        sweep(300, 1200, 0.25, "sine", 0.5), explosion(0.5, 0.4)]}
    s["Cash"] = chime("C7:0.5 E7:0.5 G7 C8:2", 900, "square", 0.35)
    s["errorSound"] = chime("E3 C3:2", 360, "square", 0.35)
    s["gui_020"] = click(1800)
    s["ICE_SKATING"] = whoosh(0.4, 3000, 5000)
    s["SPACE_WARP_"] = sweep(120, 2400, 1.0, "saw", 0.35, 4000)
    s["SPACE_W2"] = sweep(2400, 120, 0.9, "saw", 0.35, 4000)
    s["shield_recharge"] = sweep(300, 1500, 0.8, "triangle", 0.4)
    s["shield_up_001"] = chime("C5:0.5 E5:0.5 G5:0.5 C6:2", 600, "triangle", 0.4)
    s["beep_zap_fun_03"] = sweep(1600, 400, 0.2, "square", 0.35)
    s["mechanical_001"] = {"kind": "sequence", "bpm": 600, "volume": 0.45, "tracks": [
        {"wave": "noise", "gate": 0.4, "adsr": adsr(0.001, 0.05, 0, 0.03),
         "filter": {"type": "bandpass", "cutoff": 700, "q": 2}, "notes": "C4 C4 - C4 C4 C4"}]}
    s["happy_collect_01"] = chime("G5:0.5 B5:0.5 D6:0.5 G6:2", 720, "square", 0.4)
    s["Shot_Shel"] = impact(220, 0.1, 5000, 0.45)
    s["opona2"] = {"kind": "noise", "attack": 0.05, "decay": 0.6, "curve": 1.3,
                   "filter": {"type": "bandpass", "cutoff": 2800, "cutoffEnd": 1800, "q": 6},
                   "volume": 0.35}
    s["Car_Door"] = {"kind": "layers", "volume": 0.5, "layers": [
        metal(400, 0.15, 0.4), impact(80, 0.15, 1500, 0.5)]}
    # Jingles.
    s["Incepction"] = jingle("D4:2 D4:2 A4:4 | G4:2 F4:2 D4:4", "D2:4 D2:4 | Bb1:4 A1:4", 140,
                             "saw", 0.5)
    s["0_Victory Fanfare"] = jingle("C5:0.5 C5:0.5 C5:0.5 E5:1.5 G5:0.5 C6:3",
                                    "C3:2 G2:2 C3:3", 160, "square", 0.5)
    s["0_Victory Ivo Marlan"] = jingle("G4:0.5 C5:0.5 E5:0.5 G5:1 E5:0.5 G5:3",
                                       "C3:1.5 G2:1.5 C3:3", 150, "square", 0.5)
    s["0_The sound of loss"] = jingle("A4:2 G4:2 F4:2 E4:4 | D4:2 C4:2 B3:2 A3:6",
                                      "A2:6 E2:4 | D2:6 A1:6", 90, "triangle", 0.45)
    # Clips behind the sound events, the enemies' picks and the guns (our own names).
    for i, (a, b) in enumerate([(80, 110), (60, 90)], 1):
        s[f"tower_rumble_{i}"] = impact(a, 0.5, 600, 0.45)
        s[f"ground_hit_{i}"] = impact(b, 0.25, 1400, 0.5)
    for i, f in enumerate([820, 1150], 1):
        s[f"metal_hit_{i}"] = metal(f, 0.35)
        s[f"metal_impact_{i}"] = {"kind": "layers", "volume": 0.55, "layers": [
            metal(f * 0.7, 0.5, 0.45), impact(90, 0.2, 2000, 0.4)]}
    for i, (a, b) in enumerate([(520, 720), (600, 440)], 1):
        s[f"princess_shout_{i}"] = voice(a, b, 0.35, "saw", 0.35, 3)
    for i, base in enumerate(["F3", "A3"], 1):
        s[f"zombie_laugh_{i}"] = laugh(base)
    for i, (a, b) in enumerate([(90, 60), (110, 70)], 1):
        s[f"enemy_roar_{i}"] = voice(a, b, 0.8, "saw", 0.45, 5)
        s[f"zombie_attack_{i}"] = voice(a * 1.6, b * 1.4, 0.4, "saw", 0.4, 4)
        s[f"enemy_attack_{i}"] = voice(a * 2.2, b * 2.5, 0.3, "square", 0.35, 4)
        s[f"enemy_death_{i}"] = voice(a * 2, b, 0.6, "saw", 0.4, 4)
    s["zombie_jump"] = voice(150, 260, 0.25, "saw", 0.35, 4)
    for i in (1, 2):
        s[f"brick_break_{i}"] = {"kind": "layers", "volume": 0.5, "seed": RNG.randint(1, 999),
                                 "layers": [impact(r(70, 100, 0), 0.3, 1800, 0.5),
                                            {"kind": "noise", "attack": 0.002, "decay": 0.4,
                                             "curve": 3,
                                             "filter": {"type": "highpass", "cutoff": 1200},
                                             "volume": 0.3}]}
    s["fry"] = {"kind": "noise", "attack": 0.02, "decay": 0.7, "curve": 1.2,
                "filter": {"type": "highpass", "cutoff": 3000}, "volume": 0.35}
    s["blue_coin"] = chime("E6 G#6 B6:2", 1200, "triangle", 0.4)
    for i, notes in enumerate(["B5 E6:3", "C#6 F#6:3", "A5 D6:3"], 1):
        s[f"coin_{i}"] = chime(notes, 600, "square", 0.42)
    s["animal_roar"] = voice(140, 90, 0.7, "saw", 0.45, 5)
    s["animal_hurt"] = voice(260, 140, 0.35, "saw", 0.4, 4)
    s["boss_death"] = voice(70, 40, 1.2, "saw", 0.5, 5)
    s["drone_blast"] = explosion(0.6, 0.6)
    s["pickup_gun"] = {"kind": "layers", "volume": 0.45, "layers": [
        click(900, 0.5), chime("C6 G6", 900, "square", 0.4)]}
    s["pickup_life"] = chime("C6:0.5 E6:0.5 G6:0.5 C7:0.5 E7:2", 960, "sine", 0.45)
    s["pickup_dragon"] = {"kind": "layers", "volume": 0.5, "layers": [
        voice(120, 70, 0.6, "saw", 0.4, 5), chime("C5 G5 C6:2", 480, "square", 0.35)]}
    s["pickup_magnet"] = sweep(400, 1600, 0.35, "sine", 0.4)
    s["pickup_bubble"] = chime("G6:0.5 C7:0.5 G7", 960, "sine", 0.4)
    for i, (low, cut) in enumerate([(300, 5000), (240, 4200), (200, 3600), (420, 6000),
                                   (360, 5200), (120, 2600), (100, 2200)], 1):
        s[f"gun_{i}"] = {"kind": "layers", "volume": 0.45, "seed": RNG.randint(1, 999), "layers": [
            {"kind": "noise", "attack": 0.001, "decay": 0.09, "curve": 2.6,
             "filter": {"type": "lowpass", "cutoff": cut, "cutoffEnd": 400}},
            sweep(low * 2, low, 0.05, "square", 0.4, cut)]}
    return s


# Sound events: clips to pick among and the pitch range (time factor applied on play).
EVENTS = {
    "ExploAudio": (["Explosion", "explo2"], 0.9, 1.1),
    "AudioWWiezy": (["tower_rumble_1", "tower_rumble_2"], 0.85, 1.15),
    "AudioGround": (["ground_hit_1", "ground_hit_2"], 0.89, 1.22),
    "AudioMetal": (["metal_hit_1", "metal_hit_2"], 0.89, 1.22),
    "AudioKsiezAtak": (["princess_shout_1", "princess_shout_2"], 0.95, 1.1),
    "AudioZombiSmiech": (["zombie_laugh_1", "zombie_laugh_2"], 0.9, 1.15),
    "EnemyRyk": (["enemy_roar_1", "enemy_roar_2"], 0.89, 1.22),
    "ZombiJump": (["zombie_jump"], 0.89, 1.22),
    "AudioBrick": (["brick_break_1", "brick_break_2"], 0.89, 1.22),
    "AudioZombieAtak": (["zombie_attack_1", "zombie_attack_2"], 0.89, 1.22),
    "AudioFryy": (["fry"], 0.9, 1.1),
    "AudioMetalImpakt": (["metal_impact_1", "metal_impact_2"], 0.89, 1.22),
    "DodanieCoinBustu": (["blue_coin"], 0.95, 1.05),
    "EnemyLife_AudioDeth": (["enemy_death_1", "enemy_death_2"], 0.89, 1.22),
    "Animal_AudioRyk": (["animal_roar"], 0.9, 1.1),
    "Animal_AudioHurt": (["animal_hurt"], 0.9, 1.1),
    "EnemyPojazd_ExploSound": (["explo2", "Exp2"], 0.89, 1.22),
    "Life_Rozne_DethSound": (["Splash", "hit"], 0.89, 1.22),
    "LotPtaka_AudioBid": (["drone_blast"], 0.9, 1.1),
    "BossCar_AudioDeth": (["boss_death"], 0.9, 1.0),
    "Zebranie_Bron": (["pickup_gun"], 0.95, 1.05),
    "Zebranie_Zycie": (["pickup_life"], 1.0, 1.0),
    "Zebranie_Smok": (["pickup_dragon"], 1.0, 1.0),
    "Zebranie_Magnes": (["pickup_magnet"], 1.0, 1.0),
    "Zebranie_Babel": (["pickup_bubble"], 1.0, 1.0),
    "Zebranie_Monety": (["coin_1", "coin_2", "coin_3"], 0.95, 1.1),
    "Zebranie_Medal": (["happy_collect_01"], 1.0, 1.0),
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
    a = ap.parse_args()
    made = kept = 0
    every = sounds()
    every.update(turret_sounds.sounds(dict(impact=impact, metal=metal, whoosh=whoosh,
                                           sweep=sweep, click=click, voice=voice)))
    EVENTS.update(turret_sounds.EVENTS)
    for name, data in every.items():
        path = os.path.join(a.root, "sounds", name + ".json")
        if os.path.exists(path):
            kept += 1
            continue
        write(path, data)
        made += 1
    for name, (clips, lo, hi) in EVENTS.items():
        write(os.path.join(a.root, "resources", "Data", "Sounds", name + ".json"),
              {"type": "SimpleAudioEvent", "clips": clips,
               "volume": {"minValue": 1, "maxValue": 1},
               "pitch": {"minValue": lo, "maxValue": hi}})
    print(f"sounds: {made} written, {kept} kept; events: {len(EVENTS)}")


if __name__ == "__main__":
    main()
