/*
 * Fills the label on the same object with the text of a key: on enabling, on a new key while
 * active, and whenever Localization calls the listener.
 */
#include "platform/ui/UILocalize.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/ui/UILabel.h"

namespace eng {

REGISTER_COMPONENT(UILocalize);

void UILocalize::Fields(FieldVisitor& v) { v("key", key); }

void UILocalize::OnEnable() {
  Localize();
  // The listener captures `this`, so OnDisable must remove it, under the same Object pointer.
  Localization::AddListener(static_cast<const Object*>(this), [this] { Localize(); });
}

void UILocalize::OnDisable() { Localization::RemoveListener(static_cast<const Object*>(this)); }

void UILocalize::SetKey(std::string k) {
  key = std::move(k);
  if (isActiveAndEnabled()) Localize();
}

void UILocalize::Localize() {
  UILabel* label = GetComponent<UILabel>();
  if (!label) {
    Log::Warning("'", gameObject().name(), "' has a localised text but no label to show it");
    return;
  }
  // The key is stored before the label is overwritten; otherwise the next language change would
  // look up translated text.
  if (key.empty()) key = label->text();
  if (key.empty()) return;
  label->SetText(Localization::Get(key));
}

}  // namespace eng
