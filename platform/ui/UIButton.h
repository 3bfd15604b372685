#pragma once
// A tappable interface object. A touch that starts on its hit area and is lifted over
// it clicks it: its click actions run in order, then an "OnClick" message goes to the
// components of its own object that list one. It tints a widget (its own by default)
// with the hover, pressed and disabled colours.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/EventBinding.h"

namespace eng {

class UIWidget;

class UIButton : public Component {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  std::vector<EventBinding> onClick;
  Ref<UIWidget> tweenTarget;  // empty: the widget on this object
  Color hover{0.882f, 0.784f, 0.588f, 1};
  Color pressed{0.718f, 0.639f, 0.482f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A disabled button neither clicks nor takes touches (its hit area is switched off).
  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool on);

  // Replaces every action with this one.
  void SetOnClick(GameObject* target, std::string method, int parameter = 0);
  void SetOnClick(std::function<void()> fn);
  // Adds an action unless the same one is there already.
  void AddOnClick(GameObject* target, std::string method, int parameter = 0);
  void AddOnClick(const void* owner, std::function<void()> fn);
  bool RemoveOnClick(GameObject* target, std::string_view method);
  void RemoveOnClick(const void* owner);
  void ClearOnClick() { onClick.clear(); }

  // As if tapped; the interface calls it on a click.
  void Click();
  // The button whose actions are running, or null.
  static UIButton* current();

  // The interface's notes on the finger and the mouse.
  void SetPressed(bool on);
  void SetHovered(bool on);
  State state() const { return state_; }
  // The colour the target widget had when it last left the normal look; it goes back
  // to it. Colours the game sets while the button looks normal are kept.
  Color defaultColor() const { return defaultColor_; }
  void SetDefaultColor(Color c);

 private:
  UIWidget* target() const;
  void ApplyState();

  bool isEnabled_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  Color defaultColor_ = Color::white();
  State state_ = State::Normal;
};

}  // namespace eng
