#pragma once
// A sign that tips over when something runs into it and swings back upright over two
// seconds; while it swings it cannot be knocked again.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
}  // namespace eng

class BujakT : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  eng::TweenHandle MojAnim;
  int Kierunek = 1;  // +1 when knocked from the right, -1 from the left
  bool wAnim = false;
  eng::AssetRef<AudioEvent> Dzwiek;

  eng::Sequence Animuj();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Kolider(bool on);
};
