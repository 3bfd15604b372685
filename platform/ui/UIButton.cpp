/*
 * Keeps a list of click actions and a colour that follows the button's condition. The enabled,
 * pressed and hovered flags feed ApplyState, which picks one state and tints the target widget.
 * Click runs the actions on a copy of the list, and current() names the button while they run.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace eng {

REGISTER_COMPONENT(UIButton);

namespace {
UIButton* g_current = nullptr;
}

void UIButton::Fields(FieldVisitor& v) {
  v("onClick", onClick);
  v("tweenTarget", tweenTarget);
  v("hover", hover);
  v("pressed", pressed);
  v("disabledColor", disabledColor);
}

void UIButton::Awake() {
  // Touches need a hit area, so one is added when the object has none.
  if (!GetComponent<UIHitArea>()) gameObject().AddComponent<UIHitArea>();
}

void UIButton::OnEnable() {
  pressed_ = hovered_ = false;
  ApplyState();
}

void UIButton::OnDisable() {
  pressed_ = hovered_ = false;
  // A disabled button keeps its disabled look; any other goes back to its normal colour.
  if (isEnabled_) ApplyState();
}

UIWidget* UIButton::target() const {
  if (UIWidget* w = tweenTarget.get()) return w;
  return GetComponent<UIWidget>();
}

void UIButton::SetIsEnabled(bool on) {
  isEnabled_ = on;
  if (UIHitArea* h = GetComponent<UIHitArea>()) h->SetEnabled(on);
  if (!on) pressed_ = hovered_ = false;
  ApplyState();
}

void UIButton::SetDefaultColor(Color c) {
  defaultColor_ = c;
  // In any other state the new colour is only stored, and shows once the button is normal again.
  if (state_ == State::Normal) {
    if (UIWidget* w = target()) w->color = {c.r, c.g, c.b, w->color.a};
  }
}

void UIButton::SetPressed(bool on) {
  pressed_ = on;
  ApplyState();
}

void UIButton::SetHovered(bool on) {
  hovered_ = on;
  ApplyState();
}

void UIButton::ApplyState() {
  // Disabled beats pressed, and pressed beats hovered.
  State next = !isEnabled_ ? State::Disabled
               : pressed_  ? State::Pressed
               : hovered_  ? State::Hover
                           : State::Normal;
  UIWidget* w = target();
  // The state is recorded even without a widget. When it is unchanged the colour is left alone, so
  // a tint set by other code stays.
  if (next == state_ || !w) {
    state_ = next;
    return;
  }
  // Leaving the normal look: whatever colour the game gave the widget is what comes back.
  if (state_ == State::Normal) {
    // Saved only on leaving Normal: going from Hover to Pressed must not store the hover tint as
    // the default.
    defaultColor_ = w->color;
  }
  state_ = next;
  Color c = state_ == State::Disabled  ? disabledColor
            : state_ == State::Pressed ? pressed
            : state_ == State::Hover   ? hover
                                       : defaultColor_;
  // The tint keeps whatever alpha the widget is fading through.
  c.a = w->color.a;
  w->color = c;
}

void UIButton::SetOnClick(GameObject* target, std::string method, int parameter) {
  onClick.clear();
  onClick.push_back(EventBinding::Message(target, std::move(method), parameter));
}

void UIButton::SetOnClick(std::function<void()> fn) {
  onClick.clear();
  onClick.push_back(EventBinding::Call(std::move(fn)));
}

void UIButton::AddOnClick(GameObject* target, std::string method, int parameter) {
  for (auto& b : onClick) {
    // The parameter is not compared: adding "Close" with 3 when "Close" with 2 is present keeps
    // the 2.
    if (b.Matches(target, method)) return;
  }
  onClick.push_back(EventBinding::Message(target, std::move(method), parameter));
}

void UIButton::AddOnClick(const void* owner, std::function<void()> fn) {
  for (auto& b : onClick) {
    // The same owner has its function replaced in place, keeping its turn in the list. A null
    // owner never matches, so such functions add up.
    if (b.callback && owner && b.owner == owner) {
      b.callback = std::move(fn);
      return;
    }
  }
  onClick.push_back(EventBinding::Call(std::move(fn), owner));
}

bool UIButton::RemoveOnClick(GameObject* target, std::string_view method) {
  return std::erase_if(onClick, [&](const EventBinding& b) { return b.Matches(target, method); }) >
         0;
}

void UIButton::RemoveOnClick(const void* owner) {
  // A null owner removes the functions that were added without one; bindings by method name stay.
  std::erase_if(onClick, [&](const EventBinding& b) { return b.callback && b.owner == owner; });
}

UIButton* UIButton::current() { return g_current; }

void UIButton::Click() {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  Ref<UIButton> self(this);
  // An action may click another button; restoring the previous one makes current() right again for
  // the outer click's remaining actions.
  UIButton* previous = g_current;
  g_current = this;
  ExecuteAll(onClick);
  g_current = previous;
}

}  // namespace eng
