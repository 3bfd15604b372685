// The JSON side of the field visitor: every read checks the value's kind and range and
// reports a wrong one naming the field, so a damaged file loads what it can.
#include <nlohmann/json.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/core/JsonText.h"
#include "platform/core/LayerNames.h"

namespace eng {

// Gives null for a key the data leaves out, and the visitor then skips the read, so the field
// keeps the value it had. A key counts as seen as soon as it is found, even if its value is later
// refused. The pointer leads into the loaded JSON, which must outlive its use.
const Json* FieldVisitor::Take(const char* name) {
  auto it = json_->find(name);
  if (it == json_->end()) return nullptr;
  seen_.insert(name);
  return &*it;
}

// Indexing by name adds a null entry when the key is new, so the writer always has a slot to fill;
// a repeated name gets the same slot and overwrites it.
Json& FieldVisitor::OutputField(const char* name) { return (*out_)[name]; }

void ReadBoolField(const Json& j, bool& f, LoadContext& ctx, const char* name) {
  if (j.is_boolean()) {
    f = j.get<bool>();
  } else if (j.is_number_integer()) {
    // Whole numbers serve as flags too: 0 is false, 1 or -3 is true. A number with a decimal
    // point, such as 1.0, is reported instead.
    f = j.get<long long>() != 0;
  } else {
    ctx.Error(name, "expected true or false, got " + JsonTypeName(j));
  }
}

bool ReadEnumField(const Json& j, int& out, LoadContext& ctx, const char* name) {
  long long v = 0;
  // The range keeps the cast to int lossless, but nothing checks that the number belongs to one of
  // the enum's values.
  if (JsonWholeNumber(j, v, INT_MIN, INT_MAX)) {
    out = static_cast<int>(v);
    return true;
  }
  ctx.Error(name, "expected a whole number for an enum, got " + JsonPreview(j));
  return false;
}

// The bounds come from the field's own type: an 8-bit unsigned field passes 0 and 255, so 300 is
// reported. Callers assign only on true, which leaves the field unchanged after an error.
bool ReadWholeField(const Json& j, long long& out, long long lo, long long hi, LoadContext& ctx,
                    const char* name) {
  if (JsonWholeNumber(j, out, lo, hi)) return true;
  ctx.Error(name, "expected a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + ", got " + JsonPreview(j));
  return false;
}

bool ReadNumberField(const Json& j, double& out, double limit, LoadContext& ctx, const char* name) {
  if (JsonFiniteNumber(j, out, limit)) return true;
  ctx.Error(name, "expected a number, got " + JsonPreview(j));
  return false;
}

void WriteBool(Json& j, bool f) { j = f; }
void WriteSigned(Json& j, long long f) { j = f; }
void WriteUnsigned(Json& j, unsigned long long f) { j = f; }
void WriteNumber(Json& j, double f) { j = f; }

// `out` is written only for a text, so each caller decides what null means for its own type.
JsonTextKind ReadJsonText(const Json& j, std::string& out) {
  if (j.is_string()) {
    out = j.get<std::string>();
    return JsonTextKind::Text;
  }
  return j.is_null() ? JsonTextKind::Null : JsonTextKind::Other;
}

void WriteText(Json& j, const std::string& f) { j = f; }
void WriteNull(Json& j) { j = nullptr; }

bool JsonIsList(const Json& j) { return j.is_array(); }
bool JsonIsObject(const Json& j) { return j.is_object(); }
size_t JsonSize(const Json& j) { return j.size(); }
const Json& JsonAt(const Json& j, size_t i) { return j[i]; }
void MakeJsonList(Json& j) { j = Json::array(); }
void MakeJsonObject(Json& j) { j = Json::object(); }

// The reference holds only until the next append, which may move the list's items; write each item
// before adding another.
Json& AppendJsonItem(Json& list) {
  list.push_back(nullptr);
  return list.back();
}

JsonTextKind ReadRefPath(const Json& j, std::string& path, LoadContext& ctx, const char* name) {
  if (j.is_null()) return JsonTextKind::Null;
  const Json* value = &j;
  if (j.is_object()) {
    auto it = j.find("ref");
    value = it == j.end() ? nullptr : &*it;
  }
  // An object without a "ref" key arrives here as a null pointer and gets the same error as a
  // number or a list.
  if (!value || !value->is_string()) {
    ctx.Error(name, "expected {\"ref\": \"path/in/file\"} or null, got " + JsonPreview(j));
    return JsonTextKind::Other;
  }
  path = value->get<std::string>();
  return JsonTextKind::Text;
}

void WriteRefPath(Json& j, const std::string& path) { j = Json{{"ref", path}}; }

void FieldIO<LayerMask>::Read(const Json& j, LayerMask& f, LoadContext& ctx, const char* name) {
  std::string error;
  if (!LayerNames::ParseMask(j, f.bits, error)) ctx.Error(name, error);
}

void FieldIO<LayerMask>::Write(Json& j, const LayerMask& f, SaveContext&) { j = f.bits; }

void FieldIO<std::string>::Read(const Json& j, std::string& f, LoadContext& ctx, const char* name) {
  switch (ReadJsonText(j, f)) {
    case JsonTextKind::Text:
      break;
    case JsonTextKind::Null:
      // Null empties the text, while a value of the wrong kind leaves the old text in place.
      f.clear();
      break;
    case JsonTextKind::Other:
      ctx.Error(name, "expected a text, got " + JsonTypeName(j));
      break;
  }
}

void FieldIO<Vec2>::Read(const Json& j, Vec2& f, LoadContext& ctx, const char* name) {
  float v[2] = {0, 0};
  if (ReadFloats(j, v, 2, 2)) {
    f = {v[0], v[1]};
  } else {
    ctx.Error(name, "expected [x, y], got " + JsonPreview(j));
  }
}

void FieldIO<Vec2>::Write(Json& j, const Vec2& f, SaveContext&) { j = {f.x, f.y}; }

void FieldIO<Vec3>::Read(const Json& j, Vec3& f, LoadContext& ctx, const char* name) {
  float v[3] = {0, 0, 0};
  // Two numbers are enough: [3, 4] gives (3, 4, 0), because z starts at zero rather than at the
  // field's earlier value.
  if (ReadFloats(j, v, 2, 3)) {
    f = {v[0], v[1], v[2]};
  } else {
    ctx.Error(name, "expected [x, y, z], got " + JsonPreview(j));
  }
}

void FieldIO<Vec3>::Write(Json& j, const Vec3& f, SaveContext&) { j = {f.x, f.y, f.z}; }

void FieldIO<Quat>::Read(const Json& j, Quat& f, LoadContext& ctx, const char* name) {
  float v[3] = {0, 0, 0};
  double z = 0;
  // A lone number is a turn about z, so 90 means Euler(0, 0, 90). The limit keeps the cast to
  // float in range; a list must have exactly three angles.
  if (JsonFiniteNumber(j, z, std::numeric_limits<float>::max())) {
    f = Quat::Euler(0, 0, static_cast<float>(z));
  } else if (ReadFloats(j, v, 3, 3)) {
    f = Quat::Euler(v[0], v[1], v[2]);
  } else {
    ctx.Error(name, "expected Euler angles [x, y, z] or a z angle, got " + JsonPreview(j));
  }
}

void FieldIO<Quat>::Write(Json& j, const Quat& f, SaveContext&) {
  // Saved as Euler angles to match the list form the reader takes, so the rotation is rebuilt from
  // angles on loading.
  Vec3 e = f.eulerAngles();
  j = {e.x, e.y, e.z};
}

void FieldIO<Color>::Read(const Json& j, Color& f, LoadContext& ctx, const char* name) {
  // Alpha starts at 1, so [1, 0, 0] without a fourth number is opaque red.
  float v[4] = {1, 1, 1, 1};
  // A text that is not a valid colour does not return here but goes on to the list check below.
  if (j.is_string() && Color::FromHex(j.get_ref<const std::string&>().c_str(), f)) return;
  if (ReadFloats(j, v, 3, 4)) {
    f = {v[0], v[1], v[2], v[3]};
  } else {
    ctx.Error(name, "expected [r, g, b, a] or \"#rrggbb\", got " + JsonPreview(j));
  }
}

void FieldIO<Color>::Write(Json& j, const Color& f, SaveContext&) { j = {f.r, f.g, f.b, f.a}; }

void FieldIO<TemplateRef>::Read(const Json& j, TemplateRef& f, LoadContext& ctx, const char* name) {
  std::string path;
  switch (ReadJsonText(j, path)) {
    case JsonTextKind::Text:
      f.SetPath(std::move(path));
      break;
    case JsonTextKind::Null:
      // Null resets the whole reference to a default one; a wrong kind leaves the old reference
      // alone.
      f = TemplateRef();
      break;
    case JsonTextKind::Other:
      ctx.Error(name, "expected a template path, got " + JsonTypeName(j));
      break;
  }
}

}  // namespace eng
