#pragma once
// A list of callbacks that game code subscribes to (`entry->Complete += ...`), the way
// the skeletal runtime reports track starts, ends, completions and events.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class AnimSignal {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Fn fn) {
    if (!fn) return 0;
    int id = ++lastId_;
    slots_.push_back({id, std::move(fn)});
    return id;
  }
  void Remove(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void Clear() { slots_.clear(); }
  bool empty() const { return slots_.empty(); }
  size_t size() const { return slots_.size(); }
  AnimSignal& operator+=(Fn fn) {
    Add(std::move(fn));
    return *this;
  }

  // Handlers may subscribe or unsubscribe while they run; they see the list as it
  // was when the call began.
  void operator()(Args... args) const {
    if (slots_.empty()) return;
    std::vector<Slot> copy = slots_;
    for (auto& s : copy) s.fn(args...);
  }

 private:
  struct Slot {
    int id;
    Fn fn;
  };
  std::vector<Slot> slots_;
  int lastId_ = 0;
};

}  // namespace eng
