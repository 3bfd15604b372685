/*
 * Slides its object along a straight line between two points, reading and writing them in
 * whichever space worldSpace selects.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(TweenPosition);

void TweenPosition::Fields(FieldVisitor& v) {
  UITweener::Fields(v);
  v("from", from);
  v("to", to);
  v("worldSpace", worldSpace);
}

Vec3 TweenPosition::value() const {
  // SetValue branches on the same flag; start, end and written position must share one space.
  return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vec3 p) {
  if (worldSpace) {
    transform().SetPosition(p);
  } else {
    transform().SetLocalPosition(p);
  }
}

void TweenPosition::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }

TweenPosition* TweenPosition::Begin(GameObject* object, float seconds, Vec3 target) {
  if (!object) return nullptr;
  auto* t = object->GetComponent<TweenPosition>();
  if (!t) t = object->AddComponent<TweenPosition>();
  // A newly added tweener works in local space, but a reused one keeps its worldSpace setting, and
  // the target is taken in that space.
  t->from = t->value();
  t->to = target;
  t->BeginFromHelper(seconds);
  return t;
}

}  // namespace eng
