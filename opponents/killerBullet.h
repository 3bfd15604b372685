#pragma once
// A goo shot: it stains the dragon's head or body it hits, takes life, hisses and
// bubbles, and ends there.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

namespace eng {
class Collider2D;
}  // namespace eng

class killerBullet : public eng::Component {
 public:
  eng::TemplateRef PlamaMaz;
  bool CzyWylaczycPoKolizi = true;
  eng::AssetRef<AudioEvent> AudioE;  // only whether it is set counts
  bool EfektExplosi = false;
  float MocZabijania = 0.5f;

  void Wylacz();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
