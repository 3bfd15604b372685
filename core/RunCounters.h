#pragma once
// The counts of a headless run's summary line, each registered once, in the order the
// line prints them. Two things that count the same fact share one key.
#include "platform/core/RunSummary.h"

namespace RunCounters {

inline constexpr eng::WholeCount SlowMo{"slowmo"};  // slow motions begun
inline constexpr eng::WholeCount Deaths{"deaths"};
inline constexpr eng::WholeCount Revives{"revives"};
inline constexpr eng::ListCount Modes{"modes"};         // every mode the flow reached, in order
inline constexpr eng::WholeCount Runs{"runs"};          // runs that ended
inline constexpr eng::WholeCount Distance{"distance"};  // whole units, summed over runs
inline constexpr eng::WholeCount Jumps{"jumps"};        // bursts out of the ground
inline constexpr eng::DecimalCount Underground{"underground", 1};  // seconds dug
inline constexpr eng::WholeCount Stalls{"stalls"};  // seconds of free running without way
inline constexpr eng::WholeCount SegmentsPlaced{"segments_placed"};
inline constexpr eng::WholeCount SegmentsRemoved{"segments_removed"};
inline constexpr eng::WholeCount Collapsed{"collapsed"};  // buildings that began to sink
inline constexpr eng::WholeCount Broken{"broken"};        // props broken, every kind
inline constexpr eng::WholeCount Blasts{"blasts"};        // pooled blasts spawned
inline constexpr eng::WholeCount Decals{"decals"};        // wall-scrap holes bitten
inline constexpr eng::WholeCount Safes{"safes"};          // safes that paid
inline constexpr eng::WholeCount DragonBombs{"dragon_bombs"};
inline constexpr eng::WholeCount RammedEnemies{"rammed_enemies"};
inline constexpr eng::WholeCount RammedCars{"rammed_cars"};
inline constexpr eng::WholeCount RammedFlyers{"rammed_flyers"};
inline constexpr eng::WholeCount RammedAnimals{"rammed_animals"};
// Ground enemies killed, by template name.
inline constexpr eng::TallyCount Kills{"kills"};
inline constexpr eng::WholeCount Corpses{"corpses"};
inline constexpr eng::WholeCount Hats{"hats"};
inline constexpr eng::WholeCount Culled{"culled"};  // enemies left behind and taken out
inline constexpr eng::WholeCount Brains{"brains"};  // brains the run collected
inline constexpr eng::WholeCount EnemyShots{"enemy_shots"};
// Hits on the dragon by what hit it: "bullet", "fluid", "goo".
inline constexpr eng::TallyCount DragonHits{"dragon_hits"};
// The guns: shots by gun, hits by what they struck, reloads, pickup guns mounted, castles
// conquered and tower bulbs taken.
inline constexpr eng::TallyCount Shots{"shots"};  // "princess", "gunner", "pickup"
inline constexpr eng::TallyCount Hits{"hits"};    // "car", "flyer", "enemy", "ground", "building"
inline constexpr eng::WholeCount Reloads{"reloads"};
inline constexpr eng::WholeCount PickupGuns{"pickup_guns"};
inline constexpr eng::WholeCount Castles{"castles"};
inline constexpr eng::WholeCount Bulbs{"bulbs"};
// The results, the revive offer and the time machine.
inline constexpr eng::WholeCount Results{"results"};  // results screens made
inline constexpr eng::WholeCount BankedCoins{"banked_coins"};
inline constexpr eng::WholeCount BankedBrains{"banked_brains"};
inline constexpr eng::WholeCount BankedBulbs{"banked_bulbs"};
inline constexpr eng::WholeCount Records{"records"};  // records broken
inline constexpr eng::WholeCount ReviveOffers{"revive_offers"};
inline constexpr eng::WholeCount ReviveExpired{"revive_expired"};
inline constexpr eng::WholeCount ReviveCoins{"revive_coins"};
inline constexpr eng::WholeCount ReviveVideo{"revive_video"};
inline constexpr eng::WholeCount X2Offers{"x2_offers"};
inline constexpr eng::WholeCount Machine{"machine"};  // screens whose machine became ready
inline constexpr eng::WholeCount Travels{"travels"};
inline constexpr eng::WholeCount World{"world"};  // the current world at the end
// The colour themes, the far planes and the hazards.
inline constexpr eng::WholeCount ThemeChanges{"theme_changes"};  // colour sets applied
inline constexpr eng::WholeCount Themed{"themed"};         // list elements the last change painted
inline constexpr eng::WholeCount Planes{"planes"};         // far planes placed by every layer
inline constexpr eng::WholeCount PlanesMax{"planes_max"};  // most planes alive in one layer
inline constexpr eng::WholeCount Stains{"stains"};         // slime and lava stains on the dragon
inline constexpr eng::WholeCount Puddles{"puddles"};       // puddles left by droplets
inline constexpr eng::WholeCount FieldPulses{"field_pulses"};  // blue planet fields on
inline constexpr eng::WholeCount Scorches{"scorches"};         // orange planet scorch marks
// Coins, pickups, combos, the boost and the extra dragons.
inline constexpr eng::WholeCount Coins{"coins"};  // into the run's coin count, every way
inline constexpr eng::WholeCount BlueCoins{"blue_coins"};
inline constexpr eng::WholeCount PerfectJumps{"perfect_jumps"};
inline constexpr eng::WholeCount JumpRewards{"jump_rewards"};  // full sets of five
inline constexpr eng::WholeCount LavaBoosts{"lava_boosts"};
inline constexpr eng::WholeCount Crates{"crates"};
inline constexpr eng::WholeCount Pickups{"pickups"};
inline constexpr eng::WholeCount PickLife{"pick_life"};
inline constexpr eng::WholeCount PickMagnet{"pick_magnet"};
inline constexpr eng::WholeCount PickBubble{"pick_bubble"};
inline constexpr eng::WholeCount PickMedal{"pick_medal"};
inline constexpr eng::WholeCount PickGun{"pick_gun"};
inline constexpr eng::WholeCount PickCoins{"pick_coins"};
inline constexpr eng::WholeCount PickDragon{"pick_dragon"};
inline constexpr eng::WholeCount Bubbled{"bubbled"};  // enemies turned into bubbles
inline constexpr eng::WholeCount Strikes{"strikes"};  // the finger dragon's lightning
inline constexpr eng::WholeCount GiantBlasts{"giant_blasts"};
// Turrets, robot guns, homing rockets, weaving bombs, mines and the touch hazards.
inline constexpr eng::WholeCount TurretAttacks{"turret_attacks"};
inline constexpr eng::WholeCount Arrows{"arrows"};
inline constexpr eng::WholeCount ArrowHits{"arrow_hits"};  // arrows that hit the dragon
inline constexpr eng::WholeCount RobotSeries{"robot_series"};
inline constexpr eng::WholeCount Rockets{"rockets"};
inline constexpr eng::WholeCount RocketBlasts{"rocket_blasts"};
inline constexpr eng::WholeCount Bombs{"bombs"};  // weaving bombs launched
inline constexpr eng::WholeCount MinesFired{"mines_fired"};
inline constexpr eng::WholeCount MinesBlown{"mines_blown"};
// Hits on the dragon by the class of the hazard that dealt them.
inline constexpr eng::TallyCount HazardHits{"hazard_hits"};
inline constexpr eng::WholeCount DronesBlown{"drones_blown"};
inline constexpr eng::WholeCount RozneBroken{"rozne_broken"};  // small destructibles broken
// The vehicles: cars, vans, bikes and helicopters.
// Vehicles spawned, by template name.
inline constexpr eng::TallyCount Vehicles{"vehicles"};
inline constexpr eng::WholeCount RacersHeld{"racers_held"};  // racers refused: one was in play
inline constexpr eng::WholeCount CarStarts{"car_starts"};    // cars that set off
inline constexpr eng::WholeCount Catchups{"catchups"};       // catch-up boosts heard
inline constexpr eng::WholeCount CarHits{"car_hits"};
// Damage stages played, by side: "front", "back", "middle".
inline constexpr eng::TallyCount Stages{"stages"};
inline constexpr eng::WholeCount Overlays{"overlays"};   // damage overlays shown
inline constexpr eng::WholeCount PartsOff{"parts_off"};  // parts broken off
// Vehicles wrecked, by template name.
inline constexpr eng::TallyCount Wrecks{"wrecks"};
inline constexpr eng::WholeCount CrewCorpses{"crew_corpses"};
inline constexpr eng::WholeCount PassengersOut{"passengers_out"};
inline constexpr eng::WholeCount HealthBars{"health_bars"};  // bars taken from the interface
inline constexpr eng::WholeCount FlyersDown{"flyers_down"};
inline constexpr eng::WholeCount Knockbacks{"knockbacks"};
// The store, the captions, the loading label and the settings.
inline constexpr eng::WholeCount Bought{"bought"};  // purchases through a tile's buy button
inline constexpr eng::WholeCount DragonUpgrades{"dragon_upgrades"};
inline constexpr eng::WholeCount TooPoor{"too_poor"};  // not-enough-coins questions
inline constexpr eng::WholeCount Pages{"pages"};       // store sub-page changes
inline constexpr eng::WholeCount Descriptions{"descriptions"};
inline constexpr eng::WholeCount Captions{"captions"};
inline constexpr eng::WholeCount Preloads{"preloads"};  // loading labels that reached 100%
inline constexpr eng::WholeCount LanguageWindows{"language_windows"};
inline constexpr eng::WholeCount MusicSwitches{"music_switches"};
inline constexpr eng::WholeCount Frames{"frames"};
inline constexpr eng::DecimalCount GameSeconds{"game_seconds", 3};

inline constexpr eng::SummaryCounter kLine[] = {
    SlowMo,          Deaths,        Revives,       Modes,       Runs,
    Distance,        Jumps,         Underground,   Stalls,      SegmentsPlaced,
    SegmentsRemoved, Collapsed,     Broken,        Blasts,      Decals,
    Safes,           DragonBombs,   RammedEnemies, RammedCars,  RammedFlyers,
    RammedAnimals,   Kills,         Corpses,       Hats,        Culled,
    Brains,          EnemyShots,    DragonHits,    Coins,       BlueCoins,
    PerfectJumps,    JumpRewards,   LavaBoosts,    Crates,      Pickups,
    PickLife,        PickMagnet,    PickBubble,    PickMedal,   PickGun,
    PickCoins,       PickDragon,    Bubbled,       Strikes,     GiantBlasts,
    Shots,           Hits,          Reloads,       PickupGuns,  Castles,
    Bulbs,           Vehicles,      RacersHeld,    CarStarts,   Catchups,
    CarHits,         Stages,        Overlays,      PartsOff,    Wrecks,
    CrewCorpses,     PassengersOut, HealthBars,    FlyersDown,  Knockbacks,
    Results,         BankedCoins,   BankedBrains,  BankedBulbs, Records,
    ReviveOffers,    ReviveExpired, ReviveCoins,   ReviveVideo, X2Offers,
    Machine,         Travels,       World,         Bought,      DragonUpgrades,
    TooPoor,         Pages,         Descriptions,  Captions,    Preloads,
    LanguageWindows, MusicSwitches, ThemeChanges,  Themed,      Planes,
    PlanesMax,       Stains,        Puddles,       FieldPulses, Scorches,
    TurretAttacks,   Arrows,        ArrowHits,     RobotSeries, Rockets,
    RocketBlasts,    Bombs,         MinesFired,    MinesBlown,  HazardHits,
    DronesBlown,     RozneBroken,   Frames,        GameSeconds,
};

// A fresh summary: every counter of the line at zero.
inline void Register() { eng::RunSummary::Register(kLine); }

}  // namespace RunCounters
