#pragma once
// Writes a record the way the .NET BinaryFormatter does, so the profile we save can be
// read by a .NET program that has the same class (same full name, field names and types).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/io/NrbfValue.h"

namespace eng {

// One object graph: `root` as the top object, its class in the library (assembly) named
// `libraryName`, e.g. "Assembly-CSharp, Version=0.0.0.0, Culture=neutral,
// PublicKeyToken=null". Ids are numbered as .NET numbers them: root 1, the library 2, then
// strings and lists in member order, then the lists' backing arrays in list order.
// A list whose capacity is below its item count is written with capacity = item count.
std::vector<uint8_t> WriteNrbf(const NrbfClass& root, std::string_view libraryName);

}  // namespace eng
