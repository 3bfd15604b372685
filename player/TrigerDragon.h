#pragma once
// The dragon's body trigger: what it touches hurts, feeds or slows the dragon.
//
// For now the poison only: in a poison pool the dragon is thrown up (unless it dives)
// and loses its dragon's poison damage every tick until it is clear of the pool. The
// other contacts come with the dragon's contacts.
#include <array>
#include <string>

#include "core/Layers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class TrigerDragon : public eng::Component {
 public:
  static constexpr int kWarstwaTrucizny = Layers::Poison.number;

  bool WTruzciznie = false;  // in poison
  std::array<eng::Collider2D*, 1> Kol{};
  eng::Ref<eng::Rigidbody2D> Rig;
  std::string AudioFryy = "fry";
  int TikiTrucizny = 0;  // poison ticks so far, for the checks

  eng::Sequence TruciznaE();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
