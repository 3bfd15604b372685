"""The sounds of the turret heads, robot guns, mines, touch hazards and horned beasts,
for tools/make_hub_sounds.py: synthesised clips by name and the sound events the
opponents' templates name (Data/Sounds/<Class>_<field>).

The hub generator hands in its recipes, so these sounds are made the same way as its
own; the random variation has a seed of its own, so adding them changes nothing else.
"""
import random

RNG = random.Random(2804)


def _seed(d):
    if isinstance(d, dict) and "seed" in d:
        d["seed"] = RNG.randint(1, 999)
    return d


def sounds(rc):
    """rc: the hub generator's recipes by name (impact, metal, whoosh, sweep, click, voice)."""
    s = {}
    # A bow string: a short bright pluck falling in pitch.
    s["arrow_twang"] = rc["sweep"](900, 420, 0.12, "triangle", 0.4, 4200)
    s["arrow_thud"] = _seed(rc["impact"](140, 0.12, 1800, 0.45))
    # Stone doors: long low filtered noise.
    s["stone_grind_open"] = _seed(rc["whoosh"](0.5, 120, 700))
    s["stone_grind_close"] = _seed(rc["whoosh"](0.45, 160, 500))
    s["robot_start"] = rc["sweep"](180, 720, 0.35, "square", 0.3, 2600)
    s["plasma_shot"] = rc["sweep"](1600, 220, 0.18, "saw", 0.35, 5000)
    s["mine_beep"] = rc["click"](2200, 0.35)
    s["mine_salvo"] = _seed(rc["impact"](70, 0.35, 3000, 0.6))
    s["hazard_clang"] = _seed(rc["metal"](700, 0.35, 0.45))
    s["hazard_crack"] = _seed(rc["impact"](200, 0.14, 4200, 0.45))
    s["hazard_splinter"] = _seed(rc["impact"](160, 0.2, 3400, 0.5))
    s["beast_bellow"] = rc["voice"](110, 80, 0.6, "saw", 0.45, 3)
    s["beast_thump"] = _seed(rc["impact"](60, 0.22, 1200, 0.6))
    s["jar_break"] = _seed(rc["impact"](240, 0.16, 5200, 0.45))
    return s


# Sound events: clips to pick among and the pitch range.
EVENTS = {
    "AtakGlowa_AudioStrzala": (["arrow_twang"], 0.9, 1.22),
    "AtakGlowa_DorrOpen": (["stone_grind_open"], 0.9, 1.22),
    "AtakGlowa_DorrClose": (["stone_grind_close"], 0.9, 1.22),
    "Arrow_HitSound": (["arrow_thud"], 0.89, 1.22),
    "RoboStrzeladlo_AudioStart": (["robot_start"], 0.89, 1.22),
    "Mina_PIpPip": (["mine_beep"], 1.0, 1.0),
    "Mina_FireSound": (["mine_salvo"], 1.0, 1.0),
    "KilerRogi_AudioAtak": (["beast_bellow"], 0.9, 1.1),
    "KilerRogi_AudioHit": (["beast_thump"], 0.9, 1.1),
    "killerBullet_AudioE": (["plasma_shot"], 0.9, 1.1),
}
