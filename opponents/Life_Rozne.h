#pragma once
// The life of a small destructible (tag "Rozny"): it dies the first time its life runs
// out, with its death sound, and goes back to the world pool.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class Life_Rozne : public eng::Component {
 public:
  float Life = 1;
  bool ZielonySplash = false;  // the green splash of the goo props (comes with the hazards)
  eng::AssetRef<AudioEvent> DethSound{"Data/Sounds/Life_Rozne_DethSound"};
  bool Zabity = false;

  void Dostal(float Moc);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  static void Methods(eng::MethodTable& t);

 private:
  float lifeStart_ = 1;
};
