/*
 * Exposes a panel's alpha and depth as fields and combines its alpha with those of the panels
 * above it.
 */
#include "platform/ui/UIPanel.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(UIPanel);

void UIPanel::Fields(FieldVisitor& v) {
  v("alpha", alpha);
  v("depth", depth);
}

float UIPanel::finalAlpha() const {
  // Each factor is clamped by itself, so a parent at 3 counts as 1.
  float a = mathf::Clamp01(alpha);
  for (GameObject* g = gameObject().parentObject(); g; g = g->parentObject()) {
    if (UIPanel* p = g->GetComponent<UIPanel>()) a *= mathf::Clamp01(p->alpha);
  }
  return a;
}

}  // namespace eng
