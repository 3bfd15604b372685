/*
 * Tints the skeleton once, in Start, and only after Initialize succeeds, because the skeleton is
 * read right after it; its alpha is kept.
 */
#include "world/Odlamki.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Odlamki);

void Odlamki::Fields(eng::FieldVisitor& v) { v("skeletonAnim", skeletonAnim); }

void Odlamki::Start() {
  if (!skeletonAnim) skeletonAnim = GetComponent<eng::SkeletonAnimation>();
  if (!skeletonAnim || !skeletonAnim->Initialize()) return;
  eng::Skeleton* s = skeletonAnim->skeleton();
  s->SetColor({0.5f, 0.5f, 0.5f, s->color.a});
}
