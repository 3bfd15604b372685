#include "player/TrigerDragon.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "core/StoreItemsClass.h"
#include "opponents/Animal.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyPojazd.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "world/PodajObraz.h"

REGISTER_COMPONENT(TrigerDragon);

namespace {

bool Niesmiertelny() { return RunLinks::Niesmierelnyy(); }

// Vehicles and living targets: metal bodies, and the layer told apart by tag.
bool Pojazd(const eng::GameObject& o) {
  return o.layer() == Layers::Metal || o.layer() == Layers::Vehicles;
}

// The receiver of a rammed object, or null with one log line naming what lacks it.
template <class T>
T* Odbiorca(eng::GameObject& o, const char* nazwa) {
  T* r = o.GetComponent<T>();
  if (!r) eng::Log::Warning("TrigerDragon: '", o.name(), "' tagged '", o.tag(), "' has no ", nazwa);
  return r;
}

// The rams' shake. The follow camera plays its presets by name; the run hub's named shake
// table takes this over when it exists.
void WstrzasKamery() { HubLinks::ProKamShake("ShakePreset3"); }

void Graj(const std::string& klip, void (*bank)(eng::AudioClipPtr, float, float)) {
  if (!AudioLinks::JestAudioManager() || klip.empty()) return;
  bank(eng::AudioSystem::Get().LoadClip(klip), 1, 1);
}

}  // namespace

void TrigerDragon::Fields(eng::FieldVisitor& v) {
  v("Kasownik", Kasownik);
  v("AudioExplo", AudioExplo);
  v("AudioFryy", AudioFryy);
  v("AudioWrum", AudioWrum);
  v("Rig", Rig);
}

void TrigerDragon::Awake() {
  if (!Rig) Rig = gameObject().GetComponentInParent<eng::Rigidbody2D>();
}

void TrigerDragon::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() == kWarstwaTrucizny) {
    Trucizna();
  } else if (Pojazd(o) && o.CompareTag("Car")) {
    WjazdCar(o);
  } else if (Pojazd(o) && o.CompareTag("Lata")) {
    WjazdLata(o);
  }
}

void TrigerDragon::OnTriggerExit2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() == Layers::Bricks) {
    WyjazdCegla(o);
  } else if (Pojazd(o) && o.CompareTag("Car")) {
    WyjazdCar(o);
  } else if (Pojazd(o) && o.CompareTag("Lata")) {
    WyjazdLata(o);
  } else if (Pojazd(o) && o.CompareTag("An")) {
    WyjazdAnimal(o);
  } else if (Pojazd(o) && o.CompareTag("E")) {
    WyjazdCzesc(o);
  } else if (o.layer() == Layers::Ground) {
    WyjazdZiemia();
  }
}

// ---- the rows ----

void TrigerDragon::Trucizna() {
  if (WTruzciznie || Niesmiertelny()) return;
  Graj(AudioFryy, &AudioLinks::Audio1S);
  WTruzciznie = true;
  StartSequence(TruciznaE());
}

// A light hit on the way in; the full one comes on the way out.
void TrigerDragon::WjazdCar(eng::GameObject& o) {
  Car_* car = Odbiorca<Car_>(o, "Car_");
  if (!car) return;
  eng::Vec3 p = transform().position();
  car->Dostall(0.1f, {p.x, p.y});
  DzwiekZderzenia();
  Ryk();
  MalyWybuch(&o.transform());
  Iskry();
}

void TrigerDragon::WjazdLata(eng::GameObject& o) {
  EnemyPojazd* lata = Odbiorca<EnemyPojazd>(o, "EnemyPojazd");
  if (!lata) return;
  eng::Vec3 p = transform().position();
  lata->Dostal(1, {p.x, p.y});
  DzwiekZderzenia();
  Odrzut();
  MalyWybuch(&o.transform());
  Rzut(lata->Rig.get());
  Iskry();
  Wstrzas();
}

void TrigerDragon::WyjazdCegla(eng::GameObject& o) {
  if (EffectService* e = EffectService::instance) e->SpamKasownik(o.transform().position());
  o.SetActive(false);
}

void TrigerDragon::WyjazdCar(eng::GameObject& o) {
  Car_* car = Odbiorca<Car_>(o, "Car_");
  if (!car) return;
  if (car->Boos) MalyWybuch(&transform());
  eng::RunSummary::Add(RunCounters::RammedCars, 1);
  eng::Vec3 p = transform().position();
  car->Dostall(1, {p.x, p.y});
  DzwiekZderzenia();
  Ryk();
  Odrzut();
  MalyWybuch(&o.transform());
  Rzut(car->Rig.get());
  Iskry();
}

void TrigerDragon::WyjazdLata(eng::GameObject& o) {
  EnemyPojazd* lata = Odbiorca<EnemyPojazd>(o, "EnemyPojazd");
  if (!lata) return;
  eng::RunSummary::Add(RunCounters::RammedFlyers, 1);
  eng::Vec3 p = transform().position();
  lata->Dostal(1, {p.x, p.y});
  DzwiekZderzenia();
  Ryk();
  Odrzut();
  MalyWybuch(&o.transform());
  Rzut(lata->Rig.get());
  Iskry();
  Wstrzas();
}

void TrigerDragon::WyjazdAnimal(eng::GameObject& o) {
  Animal* zwierz = Odbiorca<Animal>(o, "Animal");
  if (!zwierz) return;
  eng::RunSummary::Add(RunCounters::RammedAnimals, 1);
  zwierz->Zabij();
  Ryk();
  MalyWybuch(&o.transform());
}

// The same one life whatever the dragon's speed: the part's vehicle decides the rest.
void TrigerDragon::WyjazdCzesc(eng::GameObject& o) {
  PodajObraz* czesc = Odbiorca<PodajObraz>(o, "PodajObraz");
  if (!czesc) return;
  Car_Life* zycie = czesc->CarLifeSkr.get();
  if (!zycie) {
    eng::Log::Warning("TrigerDragon: part '", o.name(), "' links no Car_Life");
    return;
  }
  zycie->SetLife(zycie->Life() - 1);
  MalyWybuch(nullptr);  // attached to the run hub
  DzwiekZderzenia();
  Wstrzas();
}

// Bursting out of the ground drops the dragon's bomb with the power the dig left behind.
void TrigerDragon::WyjazdZiemia() {
  if (EffectService* e = EffectService::instance)
    e->SpamBombDragon(transform().position(), e->pola.MocBonbDrag);
}

// ---- the pieces ----

void TrigerDragon::DzwiekZderzenia() { Graj(AudioExplo, &AudioLinks::Audio2S); }

void TrigerDragon::Ryk() { Graj(AudioWrum, &AudioLinks::Audio3S); }

void TrigerDragon::Odrzut() {
  if (!Rig) return;
  eng::Vec2 v = Rig->velocity();
  if (v.magnitude() <= 0.00001f) return;
  Rig->AddForce(v.normalized() * 10, eng::ForceMode2D::Impulse);
}

// The effect service puts its small explosion where it is asked; `naObiekcie` names
// the object it belongs to once the service can attach it.
void TrigerDragon::MalyWybuch(eng::Transform* /*naObiekcie*/) {
  if (EffectService* e = EffectService::instance) e->ExplodSpamSmall(transform().position());
}

void TrigerDragon::Iskry() {
  if (EffectService* e = EffectService::instance) e->IskrySpam(transform().position(), 10);
}

// Only a slow dragon throws what it rams: a fast one already carries it along.
void TrigerDragon::Rzut(eng::Rigidbody2D* pojazd) {
  Dragon* d = Dragon::instance.get();
  if (!d || !pojazd || d->VelX >= kMaxVelXRzutu) return;
  float vx = d->Rig ? d->Rig->velocity().x : 0;
  pojazd->AddForce({vx + 10, 10}, eng::ForceMode2D::Impulse);
}

void TrigerDragon::Wstrzas() {
  ++Wstrzasy;
  WstrzasKamery();
}

// Ticks 0.01 s of game time apart: the push and the damage follow the frame rate. The
// tick that finds the pool gone still pushes and hurts once.
eng::Sequence TrigerDragon::TruciznaE() {
  while (WTruzciznie) {
    co_await eng::WaitForSeconds(0.01);
    ++TikiTrucizny;
    uint32_t maska = HubLinks::JestHub() ? HubLinks::LayerPoison() : Layers::Poison.mask().bits;
    eng::Vec3 p = transform().position();
    if (eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, 1, Kol, maska) == 0) WTruzciznie = false;
    if (Rig && !(Dragon::instance && Dragon::instance->NurkujT)) Rig->AddForce({0, 300});
    if (!Niesmiertelny() && Player::instance) {
      if (StoreItemsClass* smok = RunLinks::WybSmokNaStale())
        Player::instance->SetLife(Player::instance->Life() - smok->OdpNaLawe);
    }
  }
}
