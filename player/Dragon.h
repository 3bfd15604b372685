#pragma once
// The dragon's movement: a held finger dives it into the ground, letting go brings it
// up and out in a jump.
//
// For now only the dive flag that windows and the pause clear; the touch handling and
// the physics come with the dragon.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Dragon : public eng::Component {
 public:
  inline static eng::Ref<Dragon> instance;

  bool NurkujT = false;

  bool Nurkuj() const { return NurkujT; }
  void SetNurkuj(bool v) { NurkujT = v; }

  void Awake() override;
  void OnDestroy() override;
};
