#pragma once
// An on/off switch. A click flips it; toggles sharing a group number (not 0) are radio
// buttons: turning one on turns the others off, and a click on the one that is on
// keeps it on (unless optionCanBeNone). Every change of value runs the change actions
// and the change callbacks, with current() naming the toggle.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventBinding.h"

namespace eng {

class UIWidget;

class UIToggle : public Component {
 public:
  int group = 0;
  bool startsActive = false;
  bool optionCanBeNone = false;
  Ref<UIWidget> activeSprite;  // shown while on
  std::vector<EventBinding> onChange;

  ~UIToggle() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool value() const { return value_; }
  // Sets the value; with notify, change actions run when it changed.
  void Set(bool on, bool notify = true);
  void SetValue(bool on) { Set(on, true); }

  // One callback per owner, told the new value.
  void AddOnChange(const void* owner, std::function<void(bool)> fn);
  void RemoveOnChange(const void* owner);

  // A click: flips it, within the group's rule.
  void Click();
  static UIToggle* current();
  // The toggle of the group that is on, or null.
  static UIToggle* GetActiveToggle(int group);

 private:
  void ShowValue();
  void Notify();

  struct Callback {
    const void* owner;
    std::function<void(bool)> fn;
  };
  bool value_ = false;
  bool registered_ = false;
  std::vector<Callback> callbacks_;
};

}  // namespace eng
