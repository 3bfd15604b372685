/*
 * Plays an alpha fade through the widget or panel on its own object: Begin sets the two ends, and
 * OnUpdate turns each factor into an alpha that SetValue writes.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace eng {

REGISTER_COMPONENT(TweenAlpha);

void TweenAlpha::Fields(FieldVisitor& v) {
  UITweener::Fields(v);
  v("from", from);
  v("to", to);
}

// A widget on the object fades itself; a panel alone fades everything under it.
float TweenAlpha::value() const {
  // The widget wins when the object has both; SetValue tests in the same order, so reading and
  // writing reach the same component.
  if (UIWidget* w = GetComponent<UIWidget>()) return w->alpha();
  if (UIPanel* p = GetComponent<UIPanel>()) return p->alpha;
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (UIWidget* w = GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  } else if (UIPanel* p = GetComponent<UIPanel>()) {
    p->alpha = a;
  }
}

void TweenAlpha::OnUpdate(float f, bool) { SetValue(mathf::LerpUnclamped(from, to, f)); }

TweenAlpha* TweenAlpha::Begin(GameObject* object, float seconds, float target) {
  if (!object) return nullptr;
  auto* t = object->GetComponent<TweenAlpha>();
  if (!t) t = object->AddComponent<TweenAlpha>();
  // A reused tweener starts from the alpha showing now, so a fade restarted halfway does not jump.
  t->from = t->value();
  t->to = target;
  t->BeginFromHelper(seconds);
  return t;
}

}  // namespace eng
