/*
 * Carries out the break-up of a joint-held part when OnJointBreak2D is called. The looks and
 * colliders are swapped first, then come the explosion, the sound and the debris, and last the
 * bridge is flagged. Links to scene objects are tested one by one, so an unset one skips only its
 * own step, and the swap works even without an effect service.
 */
#include "world/OnJointBreak.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/render/Renderer.h"
#include "world/Most.h"
#include "world/MostKont.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(OnJointBreak);

namespace {
const eng::Color kSzaryKamien{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void OnJointBreak::Fields(eng::FieldVisitor& v) {
  v("MostSkr", MostSkr);
  v("MeshRend", MeshRend);
  v("Rozw", Rozw);
  v("DoWylaczenie", DoWylaczenie);
  v("Dzwiek", Dzwiek);
  v("KolStart", KolStart);
  v("KolRozw", KolRozw);
  v("WoodPart", WoodPart);
  v("MojKolor", MojKolor);
  v("PozPart", PozPart);
}

void OnJointBreak::Methods(eng::MethodTable& t) {
  // The handler is registered under a string, so renaming the C++ method alone leaves the lookup
  // name as it was.
  t.Add("OnJointBreak2D", &OnJointBreak::OnJointBreak2D);
}

void OnJointBreak::OnJointBreak2D(eng::GameObject*) {
  Odpadnij();
  const eng::Vec3 p = transform().position();
  if (EffectService* e = EffectService::instance) e->ExplodSpamSmall(p);
  PomocnikEfektow::Graj(Dzwiek.get(), 2, PomocnikEfektow::OdlVel(p));
  Rozsyp();
  // The flag sits two links away, on the MostKont of the Most; if either is unset, nothing is
  // marked.
  if (Most* m = MostSkr.get()) {
    if (MostKont* k = m->mostKontSkr.get()) k->Rozwalony = true;
  }
}

// The intact look and hold go, the broken ones come.
void OnJointBreak::Odpadnij() {
  if (eng::Renderer* r = MeshRend.get()) r->SetEnabled(false);
  if (eng::GameObject* r = Rozw.get()) r->SetActive(true);
  if (eng::GameObject* d = DoWylaczenie.get()) d->SetActive(false);
  if (auto* j = GetComponent<eng::FixedJoint2D>()) j->SetEnabled(false);
  if (eng::Collider2D* k = KolStart.get()) k->SetEnabled(false);
  if (eng::Collider2D* k = KolRozw.get()) k->SetEnabled(true);
}

void OnJointBreak::Rozsyp() {
  EffectService* e = EffectService::instance;
  if (!e) return;
  const eng::Vec3 p = transform().position();
  if (WoodPart) {
    // Splinters start at PozPart when it is set, otherwise at the part itself, which is also the
    // second point.
    const eng::Vec3 start = PozPart ? PozPart->position() : p;
    e->WoodSpam(start, p, 8, MojKolor);
    return;
  }
  const eng::Vec3 r = Rozw ? Rozw->transform().position() : p;
  // The second point is one unit lower with z forced to 0: stones from (3, 5, 2) get (3, 4, 0).
  e->KamienieSpam(r, {r.x, r.y - 1, 0}, 4, kSzaryKamien);
}
