/*
 * Turns a player profile into the bytes of the .NET binary serialization format and back.
 * PLAYER_DATA_FIELDS drives both directions: a macro visits each listed field, and overloading on
 * the field's type picks the matching ToValue or FromValue, so a field added to that list is both
 * written and read. Decode stops at the first error and then returns no profile at all.
 */
#include <type_traits>

#include "director/DataCr.h"
#include "platform/io/NrbfReader.h"
#include "platform/io/NrbfWriter.h"

namespace player_data_file {
namespace {

using PD = DataCr::PlayerData;

eng::NrbfValue ToValue(int32_t v) { return v; }
eng::NrbfValue ToValue(bool v) { return v; }
eng::NrbfValue ToValue(const PD::String& v) { return eng::NrbfString(v); }
// Capacity and version are both set to the size, 3 and 3 for three items, so equal lists give
// equal values.
eng::NrbfValue ToValue(const PD::IntList& v) {
  eng::NrbfInt32List list;
  list.items = v;
  list.capacity = static_cast<int32_t>(v.size());
  list.version = static_cast<int32_t>(v.size());
  return eng::NrbfOptInt32List(std::move(list));
}
eng::NrbfValue ToValue(const PD::BoolList& v) {
  eng::NrbfBoolList list;
  list.items.assign(v.begin(), v.end());
  list.capacity = static_cast<int32_t>(v.size());
  list.version = static_cast<int32_t>(v.size());
  return eng::NrbfOptBoolList(std::move(list));
}

// Reads one member into its field; false when the member is there with another type.
bool FromValue(const eng::NrbfValue& v, int32_t& out) {
  // The comma assigns first and then returns true; on a mismatch `out` keeps its old value.
  if (auto* p = std::get_if<int32_t>(&v)) return out = *p, true;
  return false;
}
bool FromValue(const eng::NrbfValue& v, bool& out) {
  if (auto* p = std::get_if<bool>(&v)) return out = *p, true;
  return false;
}
bool FromValue(const eng::NrbfValue& v, PD::String& out) {
  if (auto* p = std::get_if<eng::NrbfString>(&v)) return out = *p, true;
  return false;
}
bool FromValue(const eng::NrbfValue& v, PD::IntList& out) {
  if (auto* p = std::get_if<eng::NrbfOptInt32List>(&v)) {
    // A list stored as null reads as an empty one and counts as success.
    out = *p ? (*p)->items : PD::IntList{};
    return true;
  }
  return false;
}
bool FromValue(const eng::NrbfValue& v, PD::BoolList& out) {
  if (auto* p = std::get_if<eng::NrbfOptBoolList>(&v)) {
    out = *p ? PD::BoolList((*p)->items.begin(), (*p)->items.end()) : PD::BoolList{};
    return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> Encode(const PD& data) {
  eng::NrbfClass root;
  root.name = kClassName;
// #name makes the C++ field name the key in the file, so renaming a field cuts it off from files
// already written.
#define PDF_WRITE(kind, name, count) root.members.push_back({#name, ToValue(data.name)});
  PLAYER_DATA_FIELDS(PDF_WRITE)
#undef PDF_WRITE
  return eng::WriteNrbf(root, kLibraryName);
}

std::optional<PD> Decode(const std::vector<uint8_t>& bytes, std::string& error) {
  eng::NrbfResult r = eng::ReadNrbf(bytes);
  if (!r.ok()) {
    error = r.error;
    return std::nullopt;
  }
  const eng::NrbfClass& root = r.document->root;
  // Checked before any member, so that a well-formed file of another class is refused whole.
  if (root.name != kClassName) {
    error = "the file holds a '" + root.name + "', not a profile";
    return std::nullopt;
  }
  PD data;
  // A member the file lacks keeps the constructor's value; the caller repairs lists.
#define PDF_READ(kind, name, count)                    \
  if (const eng::NrbfValue* v = root.Find(#name)) {    \
    if (!FromValue(*v, data.name)) {                   \
      error = "member '" #name "' has the wrong type"; \
      return std::nullopt;                             \
    }                                                  \
  }
  // Members the file has but the list does not are ignored, since the lookup goes from the list to
  // the file.
  PLAYER_DATA_FIELDS(PDF_READ)
#undef PDF_READ
  return data;
}

}  // namespace player_data_file
