/*
 * Tints the widget on its own object by blending two colours channel by channel, with Begin
 * capturing the present colour as the start.
 */
#include "platform/ui/TweenColor.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIWidget.h"

namespace eng {

REGISTER_COMPONENT(TweenColor);

void TweenColor::Fields(FieldVisitor& v) {
  UITweener::Fields(v);
  v("from", from);
  v("to", to);
}

Color TweenColor::value() const {
  UIWidget* w = GetComponent<UIWidget>();
  // With no widget the colour reads as white, and SetValue then writes nothing.
  return w ? w->color : Color::white();
}

void TweenColor::SetValue(Color c) {
  if (UIWidget* w = GetComponent<UIWidget>()) w->color = c;
}

// Alpha blends too: from 1 to 0 at factor 0.25 gives 0.75.
void TweenColor::OnUpdate(float f, bool) { SetValue(from + (to - from) * f); }

TweenColor* TweenColor::Begin(GameObject* object, float seconds, Color target) {
  if (!object) return nullptr;
  auto* t = object->GetComponent<TweenColor>();
  if (!t) t = object->AddComponent<TweenColor>();
  t->from = t->value();
  t->to = target;
  t->BeginFromHelper(seconds);
  return t;
}

}  // namespace eng
