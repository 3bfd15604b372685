/*
 * Holds a switch's value and keeps one toggle on per group by going through the toggles registered
 * with UISystem. Click checks the group's rule and calls Set, which turns the others off first,
 * then stores the value, shows it through the sprite's alpha and notifies. OnEnable joins the list
 * and OnDisable leaves it, so the group's rule is applied among enabled toggles.
 */
#include "platform/ui/UIToggle.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace eng {

REGISTER_COMPONENT(UIToggle);

namespace {
UIToggle* g_current = nullptr;
}

UIToggle::~UIToggle() {
  if (registered_ && Engine::Exists()) {
    if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  }
}

void UIToggle::Fields(FieldVisitor& v) {
  v("group", group);
  v("startsActive", startsActive);
  v("optionCanBeNone", optionCanBeNone);
  v("activeSprite", activeSprite);
  v("onChange", onChange);
}

void UIToggle::Awake() {
  if (!GetComponent<UIHitArea>()) gameObject().AddComponent<UIHitArea>();
  value_ = startsActive;
}

void UIToggle::OnEnable() {
  UISystem::Get().Register(this);
  registered_ = true;
  // A toggle that comes on already on wins its group.
  if (value_) Set(true, false);
  ShowValue();
}

void UIToggle::OnDisable() {
  if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  registered_ = false;
}

UIToggle* UIToggle::current() { return g_current; }

UIToggle* UIToggle::GetActiveToggle(int group) {
  if (group == 0) return nullptr;
  for (UIToggle* t : UISystem::Get().toggles()) {
    if (t->group == group && t->value_) return t;
  }
  return nullptr;
}

void UIToggle::Set(bool on, bool notify) {
  if (on && group != 0 && registered_) {
    // Copy: a change callback may enable or disable toggles.
    std::vector<UIToggle*> others = UISystem::Get().toggles();
    for (UIToggle* t : others) {
      if (t != this && t->group == group && t->value_) t->Set(false, notify);
    }
  }
  // Tested after the group loop, not before: OnEnable calls Set(true, false) with the value
  // already on, and the others must still be turned off.
  if (value_ == on) return;
  value_ = on;
  ShowValue();
  if (notify) Notify();
}

void UIToggle::Click() {
  if (!isActiveAndEnabled()) return;
  if (value_ && group != 0 && !optionCanBeNone) return;
  Set(!value_, true);
}

void UIToggle::ShowValue() {
  if (UIWidget* w = activeSprite.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::AddOnChange(const void* owner, std::function<void(bool)> fn) {
  for (auto& c : callbacks_) {
    if (c.owner == owner) {
      c.fn = std::move(fn);
      return;
    }
  }
  callbacks_.push_back({owner, std::move(fn)});
}

void UIToggle::RemoveOnChange(const void* owner) {
  std::erase_if(callbacks_, [owner](const Callback& c) { return c.owner == owner; });
}

void UIToggle::Notify() {
  // A callback may destroy this toggle, and self then ends the loop. A callback may also set
  // another toggle, which nests a second Notify, so the previous current toggle is put back at the
  // end.
  Ref<UIToggle> self(this);
  UIToggle* previous = g_current;
  g_current = this;
  ExecuteAll(onChange);
  // Looping over a copy lets callbacks add or remove entries; one removed meanwhile is still
  // called this time.
  std::vector<Callback> copy = callbacks_;
  for (auto& c : copy) {
    if (!self) break;
    c.fn(value_);
  }
  g_current = previous;
}

}  // namespace eng
