#pragma once
// A reward pickup: it pops out with a physics body, tumbles, and can be collected once
// its short wait is over (until then it wears the tag "A", which the collector ignores).
// It never returns to the pool by itself; the collector returns it.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class Collision2D;
class Rigidbody2D;
}  // namespace eng

class PickUp : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  bool Stop = false;  // neither arms itself nor gets its launch
  eng::Ref<eng::Collider2D> Kol;
  eng::AssetRef<AudioEvent> AudioKolizji;
  float Czekaj = 0.1f;
  float Force = 10;
  bool WBok = false;  // launched sideways only (the perfect-jump reward)

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  eng::Sequence UzbrojE();
  eng::Sequence WyrzutE();
};
