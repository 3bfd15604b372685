#pragma once
// The shared life of a vehicle: cars, flying vehicles, boss herds and boss parts.
//
// Besides the value it shows the damage as the life falls: overlays (dents, cracks,
// holes) drawn nearest to each hit, parts that break off in order, a carried car that
// comes loose when the vehicle is badly hurt, and the floating health bar.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class Animal_Engin;
class Car_;
class MegaBoss;
class Prel;

class Car_Life : public eng::Component {
 public:
  float CarLife = 1;  // full life
  float LifeT = 1;
  std::vector<eng::Ref<eng::GameObject>> Rozw2D;          // damage overlays
  std::vector<int> LisaRozw;                              // overlays now shown
  int lastIleRozw = -100;                                 // -100: not updated yet
  std::vector<eng::Ref<eng::Transform>> ObiektDoRozwPoz;  // parts that break off
  std::vector<eng::TemplateRef> ObiektDoZesp;             // the loose template of each part
  std::vector<float> SmokeSkr;                            // seconds of fire smoke per part
  eng::AssetRef<AudioEvent> AudioRozw;
  bool SpamDrewnoPart = false;
  eng::Color MojKolor{1, 1, 1, 1};  // tint of scraps and splinters
  eng::Ref<Car_> Odczepianie;       // a car carried or towed by this one
  eng::Ref<Prel> PrelSkr;
  eng::Ref<Animal_Engin> AnimalEng;
  eng::Ref<MegaBoss> MegaBossSkr;

  float Life() const { return LifeT; }
  // 0.05 or less counts as none left.
  void SetLife(float value);
  // Shows the damage for life `po` after a hit at `Poz`.
  void ObslLifeRozw(float po, eng::Vec3 Poz);
  // The hidden overlay nearest to `Poz`, or -1 when every overlay is shown.
  int FindClosest(eng::Vec3 Poz) const;

  // The nearest whole number, halves to the even one.
  static int Zaokraglij(float v);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnSpawned() override;
  static void Methods(eng::MethodTable& t);

 private:
  void RozwElementow();
  int IlePokazanych() const;
  void PokazPasek(float ulamek, bool widoczny);
};
