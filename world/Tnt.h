#pragma once
// A TNT crate: the dragon, a loose body or a car sets it off (a touchy one, anything at
// all) in one explosion and a blast, and it is gone.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Tnt : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> Explo;
  eng::Color myKolor{0.5f, 0.5f, 0.5f, 1};
  bool Drweno_ = true;
  bool Kamien_ = true;
  bool Iskry_ = false;
  float SiezeOfExplo = 6;
  bool PartikleExplosio_ = true;
  bool ZabijaMnieWszystko = false;  // any contact sets it off

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Wybuch(eng::Vec3 B);
};
