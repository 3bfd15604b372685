/*
 * Keeps touch boxes registered with UISystem while they are enabled, and tells whether a screen
 * point falls in a box and how near the player that box is. UISystem asks Contains first and
 * compares order among the boxes that were hit.
 */
#include "platform/ui/UIHitArea.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace eng {

REGISTER_COMPONENT(UIHitArea);

UIHitArea::~UIHitArea() {
  // Skips areas that OnDisable has already taken out, and destruction after the engine is gone.
  if (registered_ && Engine::Exists()) {
    if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  }
}

void UIHitArea::Fields(FieldVisitor& v) {
  v("center", center);
  v("size", size);
  v("depth", depth);
}

void UIHitArea::OnEnable() {
  UISystem::Get().Register(this);
  registered_ = true;
}

void UIHitArea::OnDisable() {
  if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  registered_ = false;
}

bool UIHitArea::Contains(Vec2 screen) const {
  UIRect box;
  // Both sides must be positive: a size of (50, 0) still falls back to the widget.
  if (size.x > 0 && size.y > 0) {
    box = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f,
           center.y + size.y * 0.5f};
  } else if (UIWidget* w = GetComponent<UIWidget>()) {
    box = w->localRect();
  } else {
    return false;
  }
  Vec2 local;
  if (!UISpace::For(transform()).ScreenToLocal(transform(), screen, local)) return false;
  return box.Contains(local);
}

int UIHitArea::order() const {
  if (UIWidget* w = GetComponent<UIWidget>()) return w->drawOrder();
  UIPanel* p = gameObject().GetComponentInParent<UIPanel>();
  // A panel at depth 2 and an own depth of 5 give 2005.
  return (p ? p->depth * 1000 : 0) + depth;
}

}  // namespace eng
