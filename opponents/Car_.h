#pragma once
// The body of every enemy car: racers, army trucks, the cars of a boss.
//
// Each hit crumples the side it struck (front, back or, in between, the middle: three
// stages that play once per life) and, while the car is on screen, costs it life, which
// its `Car_Life` shows as dents, lost parts and the floating bar. A boss car hands each
// hit to its boss first and reports the boss's death instead of dying itself.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class Collider2D;
class Collision2D;
class GameObject;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
}  // namespace eng
class BossCar;
class Car_Engin;
class Car_Life;

class Car_ : public eng::Component {
 public:
  eng::Ref<Car_Life> CarLifeSkr;
  eng::Color MojKolor{1, 1, 1, 1};
  std::vector<std::string> MetalSound;  // impact clips, used without MetalSoudEv
  eng::AssetRef<AudioEvent> MetalSoudEv;
  std::vector<std::string> AudioDeth;  // death clips the boss plays
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<BossCar> BossCarSkr;
  eng::Ref<eng::Animator> Anim;           // the stage animations "Reset", "Front", "Back", "Middle"
  eng::Ref<eng::Collider2D> MyKol;        // the whole shape
  eng::Ref<eng::Collider2D> KoliderRozw;  // the crumpled shape
  std::vector<eng::Ref<eng::GameObject>> KolaObj;       // the wheels
  std::vector<eng::Ref<eng::WheelJoint2D>> Kola;        // their joints, handed to the drive
  std::vector<eng::Ref<eng::GameObject>> FallowWhills;  // mudguards that follow the wheels
  eng::Ref<Car_Engin> Car_EnginSkr;
  std::vector<eng::Ref<eng::GameObject>> DoWylPoZabiciu;    // on while alive
  std::vector<eng::Ref<eng::GameObject>> DoWlaczPoZabiciu;  // on once wrecked
  std::vector<std::string> ExploSound;
  std::vector<eng::Ref<eng::Transform>> KierowcaObj;  // driver and passengers drawn in the car
  std::vector<eng::TemplateRef> DethKierowcaDoZesp;   // the corpse of each
  std::vector<std::string> DethSkinName;              // the skin each corpse wears
  int MyLayer = 0;
  std::string myTag;
  float Wyrzymalosc = 15;  // impact speed that crumples the struck side
  bool Flip = false;       // the art faces the other way
  bool Boos = false;
  bool Intro = false;
  bool Przyzczepiony = false;  // towed or carried by another car
  bool Zabity = false;
  bool Back = false;
  bool Front = false;
  bool Middle = false;

  // A hit of power `moc` at `Poz`.
  void Dostall(float moc, eng::Vec2 Poz);
  // Crumples the side of the car a hit at `Poz` struck; nothing within half a unit of
  // its middle line but the middle stage.
  void StronaUderzenia(eng::Vec3 Poz);
  void RozwalFront(eng::Vec3 poz);
  void RozwalBack(eng::Vec3 poz);
  void RozwalMiddle();
  // Safe to call again on a wreck.
  void Zabij();
  // Leaves the racers in play and goes back to the world pool.
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnCollisionEnter2D(eng::Collision2D& collision) override;
  static void Methods(eng::MethodTable& t);

 private:
  void DzwiekUderzenia();
  void DzwiekKontaktu(float a);
  void SprawdzKola();
  void Rozbij();
  // Whether a hard contact at speed `a` with a body on `layer` counts as a hit.
  bool Uderzenie(int layer, float a) const;
  void ZabijZaloge();
  float Glosnosc() const;
  eng::Sequence WlaczAnimRozw();

  std::vector<eng::Vec3> LokPozKolLista;  // each wheel's place in the car, saved at creation
};
