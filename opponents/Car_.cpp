#include "opponents/Car_.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "opponents/BossCar.h"
#include "opponents/Car_Life.h"
#include "opponents/NaEkranie.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(Car_);

void Car_::Fields(eng::FieldVisitor& v) {
  v("CarLifeSkr", CarLifeSkr);
  v("MojKolor", MojKolor);
  v("MetalSound", MetalSound);
  v("MetalSoudEv", MetalSoudEv);
  v("AudioDeth", AudioDeth);
  v("Rig", Rig);
  v("BossCarSkr", BossCarSkr);
  v("Boos", Boos);
}

void Car_::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  if (!CarLifeSkr) CarLifeSkr = GetComponent<Car_Life>();
}

void Car_::OnEnable() { Zabity = false; }

void Car_::Dostall(float moc, eng::Vec2 Poz) {
  if (Boos && BossCarSkr) BossCarSkr->BossDostal(moc);
  if (EffectService* e = EffectService::instance) e->ExplodSpamSmall({Poz.x, Poz.y, 0});
  DzwiekUderzenia();
  if (!CarLifeSkr || !NaEkranie::PrawoOdLewejKrawedzi(transform().position().x, 1)) return;
  CarLifeSkr->SetLife(CarLifeSkr->Life() - moc);
  if (CarLifeSkr->Life() > 0) return;
  if (!Boos) {
    Zabij();
  } else if (BossCarSkr) {
    BossCarSkr->Zabity();
  }
}

void Car_::DzwiekUderzenia() {
  if (!AudioLinks::JestAudioManager()) return;
  PositionalSound* m = PositionalSound::instance;
  float vol = m ? m->OdlVel(transform().position()) : 1.0f;
  if (MetalSoudEv) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) MetalSoudEv->Play(*s, vol);
  } else if (!MetalSound.empty()) {
    AudioLinks::Audio4S(
        eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(MetalSound)),
        eng::Random::Range(0.89f, 1.22f), vol);
  }
}

void Car_::Zabij() {
  if (Zabity) return;
  Zabity = true;
  AudioLinks::Audio4FromString("hit", 1, 1);
}

void Car_::Usun() {
  if (LevelLinks::ListaTrans* scigacze = LevelLinks::ScigaczeWGrze())
    OddajDoPuli::UsunZListy(*scigacze, transform());
  OddajDoPuli::Oddaj(gameObject());
}

void Car_::Methods(eng::MethodTable& t) {
  t.Add("Zabij", &Car_::Zabij);
  t.Add("Usun", &Car_::Usun);
}
