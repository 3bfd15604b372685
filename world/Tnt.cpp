/*
 * OnTriggerEnter2D decides whether a contact counts, and Wybuch then plays the effects chosen by
 * the flags and switches the object off. The crate is deactivated, not destroyed, and nothing here
 * switches it on again.
 */
#include "world/Tnt.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(Tnt);

void Tnt::Fields(eng::FieldVisitor& v) {
  v("Explo", Explo);
  v("myKolor", myKolor);
  v("Drweno_", Drweno_);
  v("Kamien_", Kamien_);
  v("Iskry_", Iskry_);
  v("SiezeOfExplo", SiezeOfExplo);
  v("PartikleExplosio_", PartikleExplosio_);
  v("ZabijaMnieWszystko", ZabijaMnieWszystko);
}

// Two contacts of one step both arrive; the first switches the crate off, so the second
// finds it gone.
void Tnt::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  const bool odpala = ZabijaMnieWszystko || layer == Layers::LooseBodies.number ||
                      layer == Layers::DragonBody.number || layer == Layers::Metal.number;
  if (odpala) Wybuch(other.gameObject().transform().position());
}

// B is where the other body stood; only the wood and stone effects take it, along with the crate's
// own position.
void Tnt::Wybuch(eng::Vec3 B) {
  Rekwizyt::Policz();
  const eng::Vec3 P = transform().position();
  // Without the effect service the crate still plays its sound and is switched off.
  if (EffectService* m = EffectService::instance) {
    if (PartikleExplosio_) m->ExplodSpam(P);
    if (Drweno_) m->WoodSpam(P, B, 10, myKolor);
    if (Kamien_) m->KamienieSpam(P, B, 10, myKolor);
    if (Iskry_) m->IskrySpam(P, 10);
    // Unlike the effects above, this one has no flag, so SiezeOfExplo matters for every crate.
    m->BombaSpam(P, SiezeOfExplo, 0.4f);
  }
  PomocnikEfektow::Graj(Explo.get(), 3, PomocnikEfektow::OdlVel(P));
  gameObject().SetActive(false);
}
