/*
 * Answers a broken joint with a small explosion, a sound and grey stones, leaving its own object
 * and colliders untouched.
 */
#include "world/OnJointBreak2.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(OnJointBreak2);

void OnJointBreak2::Fields(eng::FieldVisitor& v) { v("Dzwiek", Dzwiek); }

void OnJointBreak2::Methods(eng::MethodTable& t) {
  t.Add("OnJointBreak2D", &OnJointBreak2::OnJointBreak2D);
}

void OnJointBreak2::OnJointBreak2D(eng::GameObject*) {
  const eng::Vec3 p = transform().position();
  EffectService* e = EffectService::instance;
  if (e) e->ExplodSpamSmall(p);
  PomocnikEfektow::Graj(Dzwiek.get(), 2, PomocnikEfektow::OdlVel(p));
  // The second point is one unit below with z 0, so (2, 6, 1) gives (2, 5, 0).
  if (e) e->KamienieSpam(p, {p.x, p.y - 1, 0}, 4, {0.5f, 0.5f, 0.5f, 1});
}
