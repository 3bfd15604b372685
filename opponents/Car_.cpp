#include "opponents/Car_.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/BossCar.h"
#include "opponents/Car_Life.h"
#include "opponents/NaEkranie.h"
#include "opponents/OddajDoPuli.h"
#include "opponents/Prel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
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
  v("Anim", Anim);
  v("MyKol", MyKol);
  v("KoliderRozw", KoliderRozw);
  v("Wyrzymalosc", Wyrzymalosc);
  v("Flip", Flip);
  v("Boos", Boos);
  v("Intro", Intro);
}

void Car_::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  if (!CarLifeSkr) CarLifeSkr = GetComponent<Car_Life>();
}

void Car_::OnEnable() { Zabity = false; }

void Car_::OnSpawned() {
  Zabity = Back = Front = Middle = false;
  if (MyKol) {
    MyKol->SetEnabled(true);
    if (KoliderRozw) KoliderRozw->SetEnabled(false);
  }
  if (Anim) Anim->Play("Reset");
  if (Rig) {
    Rig->SetVelocity({0, 0});
    Rig->SetAngularVelocity(0);
  }
}

void Car_::Dostall(float moc, eng::Vec2 Poz) {
  eng::RunSummary::Add(RunCounters::CarHits, 1);
  if (BossCarSkr) BossCarSkr->BossDostal(moc);
  const eng::Vec3 gdzie{Poz.x, Poz.y, 0};
  if (EffectService* e = EffectService::instance) e->ExplodSpamSmall(gdzie);
  DzwiekUderzenia();
  if (Anim) StronaUderzenia(gdzie);
  if (!CarLifeSkr || !LevelLinks::JestLewelMenager() ||
      !NaEkranie::PrawoOdLewejKrawedzi(transform().position().x, 1))
    return;
  CarLifeSkr->SetLife(CarLifeSkr->Life() - moc);
  CarLifeSkr->ObslLifeRozw(CarLifeSkr->Life(), gdzie);
  if (CarLifeSkr->Life() > 0) return;
  if (!BossCarSkr) {
    Zabij();
  } else {
    BossCarSkr->Zabity();
    if (CarLifeSkr->PrelSkr) CarLifeSkr->PrelSkr->gameObject().SetActive(false);
  }
}

void Car_::StronaUderzenia(eng::Vec3 Poz) {
  const float x = transform().InverseTransformPoint(Poz).x;
  if (x > 0.5f) {
    Flip ? RozwalFront(Poz) : RozwalBack(Poz);
  } else if (x < -0.5f) {
    Flip ? RozwalBack(Poz) : RozwalFront(Poz);
  } else if (x > -0.5f && x < 0.5f) {
    RozwalMiddle();
  }
}

void Car_::RozwalFront(eng::Vec3 poz) {
  if (Front) return;
  Front = true;
  eng::RunSummary::Add(RunCounters::Stages, "front", 1);
  if (!Anim) return;
  if (EffectService* fx = EffectService::instance) {
    const eng::Vec3 car = transform().position();
    if (Intro) fx->SpamFireSmoke(poz + (car - poz) * 0.9f, &transform(), 10);
    fx->ExplodSpamSmall(poz);
    fx->DymSpam(car, 1, 2, {0, 0, 0, 1});
    fx->IskrySpam(car, 10);
  }
  Anim->Play("Front");
}

void Car_::RozwalBack(eng::Vec3 poz) {
  if (Back) return;
  Back = true;
  eng::RunSummary::Add(RunCounters::Stages, "back", 1);
  if (!Anim) return;
  if (EffectService* fx = EffectService::instance) {
    const eng::Vec3 car = transform().position();
    if (Intro) fx->SpamFireSmoke(poz + (car - poz) * 0.9f, &transform(), 10);
    fx->DymSpam(car, 1, 2, {0, 0, 0, 1});
    fx->ExplodSpamSmall(poz);
    fx->SkrawkiSpam(car, 6, MojKolor);
  }
  Anim->Play("Back");
}

void Car_::RozwalMiddle() {
  if (Middle || Boos) return;
  Middle = true;
  eng::RunSummary::Add(RunCounters::Stages, "middle", 1);
  if (Anim) Anim->Play("Middle");
  if (MyKol) {
    MyKol->SetEnabled(false);
    if (KoliderRozw) KoliderRozw->SetEnabled(true);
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
  eng::RunSummary::Add(RunCounters::Wrecks, gameObject().name(), 1);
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
