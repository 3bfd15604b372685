#include "opponents/Life_Rozne.h"

#include "core/AudioLinks.h"
#include "core/PositionalSound.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Life_Rozne);

void Life_Rozne::Fields(eng::FieldVisitor& v) {
  v("Life", Life);
  v("ZielonySplash", ZielonySplash);
  v("DethSound", DethSound);
}

void Life_Rozne::Awake() { lifeStart_ = Life; }

// A pooled destructible comes back whole.
void Life_Rozne::OnSpawned() {
  Life = lifeStart_;
  Zabity = false;
}

void Life_Rozne::Dostal(float Moc) {
  Life -= Moc;
  if (Life > 0 || Zabity) return;
  Zabity = true;
  if (AudioLinks::JestAudioManager() && DethSound) {
    PositionalSound* m = PositionalSound::instance;
    if (eng::AudioSource* s = AudioLinks::Audio1Source())
      DethSound->Play(*s, m ? m->OdlVel(transform().position()) : 1.0f);
  }
  OddajDoPuli::Oddaj(gameObject());
}

void Life_Rozne::Methods(eng::MethodTable& t) { t.Add("Dostal", &Life_Rozne::Dostal); }
