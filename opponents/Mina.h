#pragma once
// A mine's trap: the dragon coming near makes it beep, blink its lamp and fire one
// projectile from each barrel, once in its life.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class Mina : public eng::Component {
 public:
  static constexpr double kMrugniecie = 0.05;
  static constexpr int kMrugniec = 7;
  static constexpr double kZyciePocisku = 5;

  eng::AssetRef<AudioEvent> PIpPip{"Data/Sounds/Mina_PIpPip"};
  eng::AssetRef<AudioEvent> FireSound{"Data/Sounds/Mina_FireSound"};
  eng::Ref<eng::GameObject> Swiatelko;
  std::vector<eng::Ref<eng::Transform>> Lufy;
  eng::TemplateRef Pocisk;
  bool Wykryto = false;  // never cleared: a mine fires once
  eng::Ref<eng::Rigidbody2D> Rig;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence WykrytoE();
  void Fire();
};
