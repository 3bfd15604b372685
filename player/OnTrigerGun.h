#pragma once
// A pooled bullet of the pickup guns: it bursts in yellow smoke on the ground, sparks
// along buildings and flies on, and, when it is an exploding one, blasts vehicles, metal
// and enemies. An exploding bullet leaves scraps and a small explosion whenever it goes
// out of play, by a hit or because its time is up.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Sequence.h"

class OnTrigerGun : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> HitGround;
  eng::AssetRef<AudioEvent> HitMetal;
  bool WybuchakPoKolizji = false;
  bool GoldWybuch = false;

  // Back to the world pool, out of play.
  void Usun();
  // Out of play after `sekundy` unless it went back and came out again meanwhile.
  void WrocPo(float sekundy);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence WrocPoE(float sekundy);
  void Wybuch(eng::Vec3 B, const eng::AssetRef<AudioEvent>& dzwiek);
};
