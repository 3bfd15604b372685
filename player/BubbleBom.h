#pragma once
// The bubble bomb: a bubble field that grows around the dragon for two seconds and turns
// every enemy it reaches into a floating bubble, knocks drones out of the sky and breaks
// small things.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
}  // namespace eng

class BubbleBom : public eng::Component {
 public:
  float StartSize = 0.1f;
  float EndSize = 3;
  eng::TemplateRef PartBuble;
  eng::TemplateRef BubleZPref;
  eng::AssetRef<AudioEvent> BubbleAudio;
  eng::TweenHandle Tween;
  static constexpr float kCzas = 2;  // seconds of growth

  // An enemy in place of which a bubble floats off; it is removed without a death.
  void ZrobBombel(eng::GameObject& wrog);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
