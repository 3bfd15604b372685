#pragma once
// A crate with a surprise: broken by the dragon or a loose body it bursts in yellow
// scraps and a small blast and leaves a power-up crate behind.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

class HiddenSuprise : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioDzwiek;

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
