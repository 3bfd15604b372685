#include "opponents/LotPtaka.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(LotPtaka);

void LotPtaka::Fields(eng::FieldVisitor& v) { v("Audio", Audio); }

void LotPtaka::Wylacz() {
  eng::Vec3 p = transform().position();
  if (EffectService* m = EffectService::instance) {
    m->BubleSpam(p, 10);
    m->ExplodSpam(p);
    m->BombaSpam(p, 6, 1);
    m->SkrawkiSpam(p, 10, {0, 0, 0, 1});
  }
  if (Audio) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) Audio->Play(*s, 1);
  }
  OddajDoPuli::Oddaj(gameObject());
}

void LotPtaka::Methods(eng::MethodTable& t) { t.Add("Wylacz", &LotPtaka::Wylacz); }
