#pragma once
// The life of every ground enemy. It has no hit points: the first hit kills it, once
// per life. The death leaves blood, a cry, the hit sound, a hat flung off, a pooled
// corpse in the enemy's skin thrown up and to the right, the kill caption with its
// brain, a car without driver, and the enemy goes back to the world pool.
//
// While enabled the enemy counts among the ground enemies in play, and once a second
// it checks whether it has fallen 10 units behind the left screen edge, where it is
// taken out of play without a death. A car that runs it over kills it.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class Animal;
class Car_Engin;

class EnemyLife : public eng::Component {
 public:
  // Behind the left screen edge by more than this, an enemy leaves play.
  static constexpr float kZaKrawedzia = 10;

  bool Zabity = false;
  eng::TemplateRef DethObject;  // the corpse
  bool NieSpamowany = false;    // placed in a segment: removal only switches it off
  bool Blood = false;
  std::string SkinName = "Police";  // the figure's skin, handed to its corpse
  eng::Ref<Car_Engin> CarEngSkr;    // the car this enemy drives
  eng::AssetRef<AudioEvent> AudioDeth{"Data/Sounds/EnemyLife_AudioDeth"};  // null: the shared cry
  eng::TemplateRef Czapka;     // the hat flung off at death
  eng::Ref<Animal> AnimalSkr;  // the animal this enemy rides, killed with it
  bool JestemBomblem = false;  // the bubble of the bubble gun
  eng::TemplateRef PartBlue;   // where a bubble dies

  // A hit at `PozKolizji_`. The power is not read: any hit kills, the first one only;
  // a ridden animal is hit again every time.
  void Dostal(eng::Vec3 PozKolizji_, float moc);
  // Out of play without a death; nothing for an enemy already out.
  void Usun();

  // The throw of a death from `hit` at `self`: the corpse's and the hat's velocity.
  static eng::Vec2 LotTrupa(eng::Vec3 hit, eng::Vec3 self);
  static eng::Vec2 LotCzapki(eng::Vec3 hit, eng::Vec3 self);
  // Whether an enemy at x has fallen far enough behind the left edge at `krawedzX`.
  static bool ZaEkranem(float x, float krawedzX) { return x < krawedzX - kZaKrawedzia; }

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
  static void Methods(eng::MethodTable& t);

 private:
  void Deth();
  void Glosy(eng::Vec3 p);
  eng::Sequence SprawdzEkranE();
  eng::Vec3 PozKolizji;
  std::string szablon_;  // the template's name, for the kill count
};
