/*
 * Breaks the object after a hard collision or a call of Rozwal by name: it is counted, its parts
 * are spawned, the chosen effects and the sound play, and Rekwizyt::Oddaj takes it. A missing pool
 * or EffectService skips only its own share.
 */
#include "world/OnCollideRozwal.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(OnCollideRozwal);

void OnCollideRozwal::Fields(eng::FieldVisitor& v) {
  v("RzeczyDoZesp", RzeczyDoZesp);
  v("CzySpamowacSkrawki", CzySpamowacSkrawki);
  v("CzySpExploPartikle", CzySpExploPartikle);
  v("CzyBomba", CzyBomba);
  v("CzySpamRadioPlusk", CzySpamRadioPlusk);
  v("MojKolor", MojKolor);
  v("OnHitAudio", OnHitAudio);
}

void OnCollideRozwal::Methods(eng::MethodTable& t) { t.Add("Rozwal", &OnCollideRozwal::Rozwal); }

void OnCollideRozwal::OnCollisionEnter2D(eng::Collision2D& c) {
  if (!gameObject().activeInHierarchy() || !PomocnikEfektow::Twarde(c)) return;
  Rozwal();
}

void OnCollideRozwal::Rozwal() {
  // Tested here too, since a call through the method table does not pass the collision handler; an
  // inactive object is not counted or broken again.
  if (!gameObject().activeInHierarchy()) return;
  Rekwizyt::Policz();
  const eng::Vec3 P = transform().position();
  if (eng::SpawnPool* pool = PomocnikEfektow::WorldPool()) {
    for (const eng::TemplateRef& rzecz : RzeczyDoZesp) {
      // An entry that yields no template is passed over and the others still spawn.
      if (std::shared_ptr<eng::Prefab> p = rzecz.shared())
        pool->Spawn(p, P, transform().rotation());
    }
  }
  if (EffectService* m = EffectService::instance) {
    if (CzySpamowacSkrawki) m->SkrawkiSpam(P, 20, MojKolor);
    if (CzySpExploPartikle) m->ExplodSpam(P);
    if (CzyBomba) m->BombaSpam(P, 3, 0.2f);
    if (CzySpamRadioPlusk) m->RadioActivSpamPlusk(P);
  }
  PomocnikEfektow::Graj(OnHitAudio.get(), 1, PomocnikEfektow::OdlVel(P));
  // Kept last, so the object is still in place while its parts and effects are made.
  Rekwizyt::Oddaj(gameObject());
}
