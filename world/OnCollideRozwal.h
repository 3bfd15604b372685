#pragma once
// Something that falls apart on a hard knock: it leaves its parts behind (a blast, a
// splash), sprays scraps and goes.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"

class OnCollideRozwal : public eng::Component {
 public:
  std::vector<eng::TemplateRef> RzeczyDoZesp;  // spawned where it broke
  bool CzySpamowacSkrawki = false;
  bool CzySpExploPartikle = false;
  bool CzyBomba = false;
  bool CzySpamRadioPlusk = false;
  eng::Color MojKolor{0.5f, 0.5f, 0.5f, 1};
  eng::AssetRef<AudioEvent> OnHitAudio;

  void Rozwal();

  void Fields(eng::FieldVisitor& v) override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
  static void Methods(eng::MethodTable& t);
};
