/*
 * Blends the local scale of its object between two sizes, each axis on its own, with Begin
 * starting from the present scale.
 */
#include "platform/ui/TweenScale.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(TweenScale);

void TweenScale::Fields(FieldVisitor& v) {
  UITweener::Fields(v);
  v("from", from);
  v("to", to);
}

Vec3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::SetValue(Vec3 s) { transform().SetLocalScale(s); }
// From 1 to 1.2 at factor 0.5 an axis gets 1.1.
void TweenScale::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }

TweenScale* TweenScale::Begin(GameObject* object, float seconds, Vec3 target) {
  if (!object) return nullptr;
  auto* t = object->GetComponent<TweenScale>();
  if (!t) t = object->AddComponent<TweenScale>();
  // Read before the tween begins, so a pop interrupted midway carries on from the size it had
  // reached.
  t->from = t->value();
  t->to = target;
  t->BeginFromHelper(seconds);
  return t;
}

}  // namespace eng
