#pragma once
// The horns of a charging animal: they hurt the dragon, throw it up, play the animal's
// hit and make the whole herd sprint. The horns rest for a second after each hit.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace eng
class Animal_Engin;

class KilerRogi : public eng::Component {
 public:
  static constexpr double kOdpoczynek = 1;
  static constexpr float kMoc = 0.5f;

  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::Collider2D> Kol;
  eng::Ref<eng::Rigidbody2D> MyRig;
  std::vector<std::string> Sounds;  // by name
  eng::Ref<Animal_Engin> AnimEnignSkr;
  eng::AssetRef<AudioEvent> AudioAtak{"Data/Sounds/KilerRogi_AudioAtak"};
  eng::AssetRef<AudioEvent> AudioHit{"Data/Sounds/KilerRogi_AudioHit"};

  // The dragon's velocity after the horns: a fifth across, 20 more upwards.
  static eng::Vec2 Wyrzut(eng::Vec2 v) { return {v.x / 5, v.y + 20}; }

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Poczkaj();
  eng::Sequence UzbrojE();
};
