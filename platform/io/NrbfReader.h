#pragma once
// Reads a profile written by us or by the .NET BinaryFormatter. It is a pure data decoder:
// it never creates types by name, it only checks that the records describe one class whose
// fields are Int32, Boolean, String, List<Int32> or List<Boolean>, and hands back the values.
// Damaged or hostile files come back as an error naming the problem and the byte offset.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/io/NrbfValue.h"

namespace eng {

// Bounds that no real profile comes near; a length beyond them means a damaged file.
inline constexpr size_t kNrbfMaxArrayLength = 1'000'000;
inline constexpr size_t kNrbfMaxStringBytes = 1u << 20;
inline constexpr size_t kNrbfMaxMembers = 10'000;

struct NrbfDocument {
  std::string libraryName;  // the root class's assembly; empty for a class of the system library
  NrbfClass root;
};

struct NrbfResult {
  std::optional<NrbfDocument> document;  // set on success
  std::string error;                     // "offset N: what is wrong" on failure
  size_t errorOffset = 0;

  bool ok() const { return document.has_value(); }
};

NrbfResult ReadNrbf(std::span<const uint8_t> bytes);

}  // namespace eng
