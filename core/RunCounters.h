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
// The guns: shots by gun, hits by what they struck, reloads, pickup guns mounted, castles
// conquered and tower bulbs taken.
inline constexpr eng::WholeCount ShotsPrincess{"shots_princess"};
inline constexpr eng::WholeCount ShotsGunner{"shots_gunner"};
inline constexpr eng::WholeCount ShotsPickup{"shots_pickup"};
inline constexpr eng::WholeCount HitsCar{"hits_car"};
inline constexpr eng::WholeCount HitsFlyer{"hits_flyer"};
inline constexpr eng::WholeCount HitsEnemy{"hits_enemy"};
inline constexpr eng::WholeCount HitsGround{"hits_ground"};
inline constexpr eng::WholeCount HitsBuilding{"hits_building"};
inline constexpr eng::WholeCount Reloads{"reloads"};
inline constexpr eng::WholeCount PickupGuns{"pickup_guns"};
inline constexpr eng::WholeCount Castles{"castles"};
inline constexpr eng::WholeCount Bulbs{"bulbs"};
inline constexpr eng::WholeCount Frames{"frames"};
inline constexpr eng::DecimalCount GameSeconds{"game_seconds", 3};

inline constexpr eng::SummaryCounter kLine[] = {
    SlowMo,          Deaths,        Revives,       Modes,        Runs,
    Distance,        Jumps,         Underground,   Stalls,       SegmentsPlaced,
    SegmentsRemoved, Collapsed,     Broken,        Blasts,       Decals,
    Safes,           DragonBombs,   RammedEnemies, RammedCars,   RammedFlyers,
    RammedAnimals,   ShotsPrincess, ShotsGunner,   ShotsPickup,  HitsCar,
    HitsFlyer,       HitsEnemy,     HitsGround,    HitsBuilding, Reloads,
    PickupGuns,      Castles,       Bulbs,         Frames,       GameSeconds,
};

// A fresh summary: every counter of the line at zero.
inline void Register() { eng::RunSummary::Register(kLine); }

}  // namespace RunCounters
