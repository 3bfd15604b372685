/*
 * Holds references to the tower's parts and offers WiezHit by name through the method table. The
 * hit plays on the first animator found under the running princess; if she or the animator is
 * missing, nothing happens.
 */
#include "world/Wieza.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/KsiezWwiezy.h"

REGISTER_COMPONENT(Wieza);

void Wieza::Fields(eng::FieldVisitor& v) {
  v("Zarowka", Zarowka);
  v("Dziura", Dziura);
  v("Ksiezniczka", Ksiezniczka);
  v("KsiezWwiezySkr", KsiezWwiezySkr);
}

void Wieza::Methods(eng::MethodTable& t) { t.Add("WiezHit", &Wieza::WiezHit); }

void Wieza::WiezHit() {
  if (!KsiezWwiezySkr) return;
  if (auto* anim = KsiezWwiezySkr->GetComponentInChildren<eng::Animator>())
    anim->Play("Wiza_Hit", 4, 0);
}
