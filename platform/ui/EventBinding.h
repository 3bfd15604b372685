#pragma once
// One action of a button, a toggle or a tweener: a method by name sent to a target
// object (every component there that lists it is called, with the bound whole number
// as its argument if it takes one), or a function made in code. Scenes write the first
// kind as {"target": {"ref": "Path"}, "method": "Close", "parameter": 2}.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

namespace eng {

struct EventBinding {
  Ref<GameObject> target;
  std::string method;
  int parameter = 0;
  std::function<void()> callback;  // code-made; not saved
  const void* owner = nullptr;     // who made the callback, to remove it again

  static EventBinding Message(GameObject* target, std::string method, int parameter = 0);
  static EventBinding Call(std::function<void()> fn, const void* owner = nullptr);

  void Fields(FieldVisitor& v);
  bool Execute() const;
  bool Matches(const GameObject* t, std::string_view m) const {
    return !callback && target.get() == t && method == m;
  }
};

// Runs every binding of a list; the list may change from inside a binding (a click that
// gives its button new actions), so a copy is run.
void ExecuteAll(const std::vector<EventBinding>& list);

}  // namespace eng
