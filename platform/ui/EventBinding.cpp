#include "platform/ui/EventBinding.h"

// g++ 12 at -O2 reports a false out-of-bounds read inside the handle loader's error
// message (the one for a path that names an object without the component).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#include "platform/core/FieldVisitor.h"
#pragma GCC diagnostic pop
#include "platform/core/Log.h"

namespace eng {

EventBinding EventBinding::Message(GameObject* target, std::string method, int parameter) {
  EventBinding b;
  b.target = target;
  b.method = std::move(method);
  b.parameter = parameter;
  return b;
}

EventBinding EventBinding::Call(std::function<void()> fn, const void* owner) {
  EventBinding b;
  b.callback = std::move(fn);
  b.owner = owner;
  return b;
}

void EventBinding::Fields(FieldVisitor& v) {
  v("target", target);
  v("method", method);
  v("parameter", parameter);
}

bool EventBinding::Execute() const {
  if (callback) {
    callback();
    return true;
  }
  if (method.empty()) return false;
  GameObject* t = target.get();
  if (!t) {
    Log::Warning("interface action '", method, "' has no target (gone or never set); skipped");
    return false;
  }
  return t->SendMessage(method, MethodArg{parameter});
}

void ExecuteAll(const std::vector<EventBinding>& list) {
  if (list.empty()) return;
  std::vector<EventBinding> copy = list;
  for (const EventBinding& b : copy) b.Execute();
}

}  // namespace eng
