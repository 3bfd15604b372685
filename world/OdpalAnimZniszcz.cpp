/*
 * Plays three animator states from Start, 0.2 s apart, if an animator is set or found on the
 * object.
 */
#include "world/OdpalAnimZniszcz.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(OdpalAnimZniszcz);

void OdpalAnimZniszcz::Fields(eng::FieldVisitor& v) { v("Anim", Anim); }

void OdpalAnimZniszcz::Start() {
  if (!Anim) Anim = GetComponent<eng::Animator>();
  if (Anim) StartSequence(OdpalE());
}

eng::Sequence OdpalAnimZniszcz::OdpalE() {
  Anim->Play("Back");
  co_await eng::WaitForSeconds(0.2);
  // The animator may have gone during the wait, so it is tested again.
  if (Anim) Anim->Play("Middle");
  co_await eng::WaitForSeconds(0.2);
  if (Anim) Anim->Play("Front");
}
