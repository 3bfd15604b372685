#pragma once
// A hard knock on a prop: sparks, its impact sound and, for radioactive things, a green
// puff, a splash sound and a lava stain.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

class OnCollisionPart : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> ImpAudio;
  bool Iskry = false;
  bool SpamRadioAktiv = false;
  eng::TemplateRef PlamaLawaPref;

  void Fields(eng::FieldVisitor& v) override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
