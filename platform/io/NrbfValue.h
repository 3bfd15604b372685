#pragma once
// The values our MS-NRBF codec understands: exactly the field types of the player's
// profile record as the .NET BinaryFormatter stores them (Int32, Boolean, String and
// List<Int32> / List<Boolean>). Anything else in a file is refused by the reader, so the
// profile code only ever sees these shapes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// A .NET List<T>: the items in use plus what BinaryFormatter also stores, the length of
// the backing array (the list's capacity) and its modification counter. Both are kept so
// a profile read and written again comes out byte for byte the same.
template <class T>
struct NrbfList {
  std::vector<T> items;
  int32_t capacity = 0;  // length of the backing array; the writer never goes below items.size()
  int32_t version = 0;

  bool operator==(const NrbfList&) const = default;
};

using NrbfInt32List = NrbfList<int32_t>;
using NrbfBoolList = NrbfList<bool>;

// A .NET string or list field may be null; std::nullopt is that null. The alternative
// still says which type the field is declared with, which the writer needs.
using NrbfString = std::optional<std::string>;
using NrbfOptInt32List = std::optional<NrbfInt32List>;
using NrbfOptBoolList = std::optional<NrbfBoolList>;

using NrbfValue = std::variant<int32_t, bool, NrbfString, NrbfOptInt32List, NrbfOptBoolList>;

struct NrbfMember {
  std::string name;
  NrbfValue value;

  bool operator==(const NrbfMember&) const = default;
};

// One serialisable .NET class: its full name ("Outer+Inner" for a nested class) and its
// fields in declaration order, which is the order BinaryFormatter writes them in.
struct NrbfClass {
  std::string name;
  std::vector<NrbfMember> members;

  bool operator==(const NrbfClass&) const = default;

  const NrbfValue* Find(std::string_view memberName) const {
    for (const NrbfMember& m : members) {
      if (m.name == memberName) return &m.value;
    }
    return nullptr;
  }

  // The member's value if it exists and has type T, else nullptr.
  template <class T>
  const T* Get(std::string_view memberName) const {
    const NrbfValue* v = Find(memberName);
    return v ? std::get_if<T>(v) : nullptr;
  }
};

}  // namespace eng
