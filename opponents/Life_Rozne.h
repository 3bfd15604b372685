#pragma once
// A small destructible (tag "Rozny"): barrels, crates, slime jars. The princess's shots,
// the bubble weapon and loose bodies wear its life down; it breaks the first time its
// life runs out, with its death sound (and a green splash for the slime jars), and goes
// back to the world pool.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Life_Rozne : public eng::Component {
 public:
  float LifeT = 1;
  float SetLife = 1;
  bool OdBomby = true;
  bool GreenPlum = false;
  eng::AssetRef<AudioEvent> DethSound{"Data/Sounds/Life_Rozne_DethSound"};
  bool Zabity = false;

  float Life() const { return LifeT; }
  void SetLifeT(float v) { LifeT = v; }

  void Dostal(float Moc);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Methods(eng::MethodTable& t);

 private:
  void Zabij();
};
