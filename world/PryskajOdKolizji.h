#pragma once
// A soft, wet thing: a hard knock splashes bubbles and a stain, and the picture wobbles.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

class PryskajOdKolizji : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioPlusk;
  eng::Ref<eng::Transform> DoSklaownia;  // the picture that wobbles
  eng::TweenHandle t;                    // its running wobble

  void Fields(eng::FieldVisitor& v) override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  void Podskocz();
};
