#pragma once
// The game's physics layers, named as in the layer table assets/config/layers.json
// (same names, same numbers: the physics world reads from there which layers never
// touch, and editor data names its masks with these names). Masks are built from
// the names,
//
//   eng::LayerMask ground = Layers::Ground | Layers::Ground2;
//
// and a layer's own number, for an object's layer, is Layers::Ground.number (an object's
// layer() compares with the name directly). A layer is not a number by accident: it
// passes neither for a mask's bits nor for a layer number without saying which.
#include "platform/core/LayerMask.h"

namespace Layers {

struct Layer {
  int number;

  constexpr eng::LayerMask mask() const { return eng::LayerMask(1u << number); }
  constexpr operator eng::LayerMask() const { return mask(); }
  friend constexpr bool operator==(Layer a, int layer) { return a.number == layer; }
};

constexpr eng::LayerMask operator|(Layer a, Layer b) { return a.mask().bits | b.mask().bits; }
constexpr eng::LayerMask operator|(eng::LayerMask m, Layer b) { return m.bits | b.mask().bits; }

inline constexpr Layer Default{0};
inline constexpr Layer DragonDive{2};  // the dragon's second collider while it dives
inline constexpr Layer Sky{4};         // the sky gradient, drawn by the sky camera alone
inline constexpr Layer Neutral{8};
inline constexpr Layer Debris{9};
inline constexpr Layer Bricks{10};
inline constexpr Layer BricksPlain{11};
inline constexpr Layer Ground{13};
inline constexpr Layer Buildings{14};
inline constexpr Layer Enemies{15};
inline constexpr Layer LooseBodies{16};
inline constexpr Layer Metal{17};
inline constexpr Layer DragonSecond{18};  // the dragon's second collider otherwise
inline constexpr Layer DragonBody{19};
inline constexpr Layer Coins{20};
inline constexpr Layer Rubber{21};
inline constexpr Layer Poison{22};
inline constexpr Layer EnemySenses{23};  // an enemy's head and body triggers
inline constexpr Layer GunSight{24};     // the guns' sights, which see only vehicles
inline constexpr Layer DistantTower{28};
inline constexpr Layer Vehicles{29};
inline constexpr Layer Ground2{30};  // a second ground layer

// Every name above with its layer, as the layer table must hold them.
struct Named {
  const char* name;
  Layer layer;
};
inline constexpr Named All[] = {
    {"Default", Default},
    {"DragonDive", DragonDive},
    {"Sky", Sky},
    {"Neutral", Neutral},
    {"Debris", Debris},
    {"Bricks", Bricks},
    {"BricksPlain", BricksPlain},
    {"Ground", Ground},
    {"Buildings", Buildings},
    {"Enemies", Enemies},
    {"LooseBodies", LooseBodies},
    {"Metal", Metal},
    {"DragonSecond", DragonSecond},
    {"DragonBody", DragonBody},
    {"Coins", Coins},
    {"Rubber", Rubber},
    {"Poison", Poison},
    {"EnemySenses", EnemySenses},
    {"GunSight", GunSight},
    {"DistantTower", DistantTower},
    {"Vehicles", Vehicles},
    {"Ground2", Ground2},
};

}  // namespace Layers
