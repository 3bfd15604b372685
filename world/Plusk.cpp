/*
 * Spawns a splash and plays its sound when an accepted body enters the trigger. The flag czekam,
 * raised and lowered by the sequence, mutes further entries for 0.1 s.
 */
#include "world/Plusk.h"

#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(Plusk);

void Plusk::Fields(eng::FieldVisitor& v) {
  v("AudioPlusk", AudioPlusk);
  v("PluskObj", PluskObj);
  v("czekam", czekam);
}

// A wait cut short by disabling must not leave the surface deaf.
void Plusk::OnEnable() { czekam = false; }

bool Plusk::Pluska(const eng::GameObject& o) {
  // On the dragon's layer only objects tagged "H" pass; elsewhere only the loose bodies' layer is
  // refused.
  if (o.layer() == Layers::DragonBody.number) return o.CompareTag("H");
  return o.layer() != Layers::LooseBodies.number;
}

void Plusk::OnTriggerEnter2D(eng::Collider2D& other) {
  if (czekam || !Pluska(other.gameObject())) return;
  StartSequence(CzekajE());
  // The splash takes the body's x and the surface's own height plus 0.8: a body at x 7 over a
  // surface at y 2 gives (7, 2.8, 0).
  const eng::Vec3 p{other.transform().position().x, transform().position().y + 0.8f, 0};
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  if (pool && !PluskObj.empty()) pool->Spawn(PluskObj, p, eng::Quat::identity());
  PomocnikEfektow::Graj(AudioPlusk.get(), 2, PomocnikEfektow::OdlVel(p));
}

eng::Sequence Plusk::CzekajE() {
  czekam = true;
  co_await eng::WaitForSeconds(0.1);
  czekam = false;
}
