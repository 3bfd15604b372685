#include "opponents/EnemyPojazd.h"

#include "core/AudioLinks.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "opponents/BossCar.h"
#include "opponents/Car_Life.h"
#include "opponents/NaEkranie.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(EnemyPojazd);

void EnemyPojazd::Fields(eng::FieldVisitor& v) {
  v("ExploSound", ExploSound);
  v("CarLifeSkr", CarLifeSkr);
  v("Rig", Rig);
  v("BossCarSkr", BossCarSkr);
}

void EnemyPojazd::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  if (!CarLifeSkr) CarLifeSkr = GetComponent<Car_Life>();
}

void EnemyPojazd::OnEnable() { Zabity = false; }

void EnemyPojazd::Dostal(float moc, eng::Vec2) {
  if (!CarLifeSkr || !NaEkranie::PrawoOdLewejKrawedzi(transform().position().x, 1)) return;
  CarLifeSkr->SetLife(CarLifeSkr->Life() - moc);
  if (CarLifeSkr->Life() <= 0) {
    if (BossCarSkr) {
      BossCarSkr->Zabity();
    } else {
      Zabij();
    }
  } else if (BossCarSkr) {
    BossCarSkr->BossDostal(moc);
  }
}

void EnemyPojazd::Zabij() {
  if (LevelLinks::ListaTrans* latajacy = LevelLinks::LatajacyWGrze())
    OddajDoPuli::UsunZListy(*latajacy, transform());
  if (Zabity) return;
  Zabity = true;
  if (AudioLinks::JestAudioManager() && ExploSound) {
    PositionalSound* m = PositionalSound::instance;
    if (eng::AudioSource* s = AudioLinks::Audio1Source())
      ExploSound->Play(*s, m ? m->OdlVel(transform().position()) : 1.0f);
  }
}

void EnemyPojazd::Methods(eng::MethodTable& t) { t.Add("Zabij", &EnemyPojazd::Zabij); }
