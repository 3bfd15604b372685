#include "opponents/EnemyLife.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "opponents/Animal.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(EnemyLife);

void EnemyLife::Fields(eng::FieldVisitor& v) {
  v("SkinName", SkinName);
  v("JestemBomblem", JestemBomblem);
  v("AudioDeth", AudioDeth);
  v("AnimalSkr", AnimalSkr);
}

void EnemyLife::OnEnable() {
  Zabity = false;
  if (LevelLinks::ListaTrans* zombi = LevelLinks::ZombiWGrzee())
    OddajDoPuli::DodajDoListy(*zombi, transform());
}

void EnemyLife::OnDisable() {
  if (LevelLinks::ListaTrans* zombi = LevelLinks::ZombiWGrzee())
    OddajDoPuli::UsunZListy(*zombi, transform());
}

void EnemyLife::Dostal(eng::Vec3 PozKolizji_, float) {
  if (Zabity) return;
  Zabity = true;
  PozKolizji = PozKolizji_;
  PositionalSound* m = PositionalSound::instance;
  if (AudioLinks::JestAudioManager()) {
    if (AudioDeth && ExtRandom<int>::SplitChance()) {
      if (eng::AudioSource* s = AudioLinks::Audio2Source())
        AudioDeth->Play(*s, m ? m->OdlVel(transform().position()) : 1.0f);
    }
    AudioLinks::Audio4FromString("hit", 1, 1);
  }
  HubLinks::UstawDethSkinName(SkinName);
  if (EffectService* e = EffectService::instance) e->SpamComboGui(transform().position());
  if (AnimalSkr) AnimalSkr->Zabij();
  Usun();
}

void EnemyLife::Usun() { OddajDoPuli::Oddaj(gameObject()); }

void EnemyLife::Methods(eng::MethodTable& t) { t.Add("Usun", &EnemyLife::Usun); }
