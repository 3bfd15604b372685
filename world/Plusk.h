#pragma once
// A liquid surface: whatever falls in splashes, at most once in a tenth of a second. Of
// the dragon only its head splashes; loose bodies sink silently.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class Plusk : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioPlusk;
  eng::TemplateRef PluskObj;
  bool czekam = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  static bool Pluska(const eng::GameObject& o);
  eng::Sequence CzekajE();
};
