/*
 * Restarts an animation on every enable.
 */
#include "world/PlayAnimOnEnable.h"

#include "platform/anim/Animation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(PlayAnimOnEnable);

void PlayAnimOnEnable::Fields(eng::FieldVisitor& v) { v("Anim", Anim); }

void PlayAnimOnEnable::OnEnable() {
  // A component found here is kept in Anim, so later enables skip the search.
  if (!Anim) Anim = GetComponent<eng::Animation>();
  if (!Anim) return;
  Anim->Stop();  // back to time 0
  Anim->Play();
}
