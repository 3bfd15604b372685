/*
 * Keeps one table per value type, float and Color, from a property name to a list with one entry
 * per registering class. Register in the header fills the tables, and the Find functions pick the
 * entry that fits a component's real class.
 */
#include "platform/tween/TweenProperties.h"

#include "platform/core/Log.h"

namespace eng {
namespace {

// std::less<> lets find take a string_view without building a string.
template <class V>
using Table = std::map<std::string, std::vector<TweenProperties::Property<V>>, std::less<>>;

// Function-local statics: classes register from static initialisers in any order.
template <class V>
Table<V>& TableOf() {
  static Table<V> table;
  return table;
}

template <class V>
void AddTo(TweenProperties::Property<V> p) {
  auto& list = TableOf<V>()[p.name];
  for (auto& q : list) {
    if (q.type == p.type) {
      q = std::move(p);  // registered again (tests, reloads): the newest wins
      return;
    }
  }
  // Growing the list may move its entries, which is why a found pointer holds only until the next
  // Register.
  list.push_back(std::move(p));
}

template <class V>
const TweenProperties::Property<V>* FindIn(const Component& c, std::string_view name,
                                           const char* kind) {
  auto& table = TableOf<V>();
  if (auto it = table.find(name); it != table.end()) {
    // The class's own entry first, then one registered on a base class.
    for (auto& p : it->second) {
      // typeid of the reference gives the object's dynamic class, so a subclass's own entry beats
      // its base's.
      if (p.type == typeid(c)) return &p;
    }
    for (auto& p : it->second) {
      // When several base classes match, the one registered first is returned.
      if (p.matches(c)) return &p;
    }
  }
  const char* type = c.TypeName();
  Log::Warning("tween: ", *type ? type : typeid(c).name(), " has no ", kind, " property \"", name,
               "\"; the tween is skipped");
  return nullptr;
}

}  // namespace

void TweenProperties::Add(FloatProperty p) { AddTo(std::move(p)); }
void TweenProperties::Add(ColorProperty p) { AddTo(std::move(p)); }

const TweenProperties::FloatProperty* TweenProperties::FindFloat(const Component& c,
                                                                 std::string_view name) {
  return FindIn<float>(c, name, "float");
}

const TweenProperties::ColorProperty* TweenProperties::FindColor(const Component& c,
                                                                 std::string_view name) {
  return FindIn<Color>(c, name, "colour");
}

}  // namespace eng
