/*
 * Gives the animation readers typed access to JSON fields, with the same rules for each type. A
 * missing or null field quietly gives the fallback; a value of the wrong type is logged, counted
 * and also replaced by the fallback, so callers can carry on without checking. ReadKeys applies
 * the same idea to a list and skips the keys it cannot use.
 */
#include "platform/anim/AnimLoadContext.h"

#include <cmath>
#include <vector>

#include "platform/anim/AnimCurve.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Field("layers[0]", "name") gives "layers[0].name"; at the top of the document where is empty and
// the key stands alone.
std::string Field(const std::string& where, const char* key) {
  return where.empty() ? std::string(key) : where + "." + key;
}

const char* TypeName(const nlohmann::json& j) { return j.type_name(); }

}  // namespace

// Only counts and logs. Whether to drop the item or go on is up to the caller.
void AnimLoadContext::Error(const std::string& where, const std::string& message) {
  ++errors_;
  Log::Error(file_, ": ", where.empty() ? std::string("(top)") : where, ": ", message);
}

float AnimLoadContext::Float(const Json& obj, const char* key, float fallback,
                             const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) {
    Error(Field(where, key), std::string("expected a number, got ") + TypeName(*it));
    return fallback;
  }
  float v = it->get<float>();
  // Catches a number that fits a double but not a float, such as 1e300, which would otherwise
  // reach times and lengths as infinity.
  if (!std::isfinite(v)) {
    Error(Field(where, key), "expected a finite number");
    return fallback;
  }
  return v;
}

int AnimLoadContext::Int(const Json& obj, const char* key, int fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (it->is_number_integer()) return it->get<int>();
  // Accepts a whole number written with a decimal point: 2.0 passes as 2, but 2.5 is cut to 2, no
  // longer matches and is reported.
  if (it->is_number_float() && it->get<double>() == static_cast<double>(it->get<long long>())) {
    return static_cast<int>(it->get<long long>());
  }
  Error(Field(where, key), std::string("expected a whole number, got ") + TypeName(*it));
  return fallback;
}

bool AnimLoadContext::Bool(const Json& obj, const char* key, bool fallback,
                           const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  // Allows 0 and 1 for false and true; any other whole number counts as true, while 1.0 is
  // reported.
  if (it->is_number_integer()) return it->get<int>() != 0;
  Error(Field(where, key), std::string("expected true or false, got ") + TypeName(*it));
  return fallback;
}

std::string AnimLoadContext::String(const Json& obj, const char* key, const std::string& fallback,
                                    const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  Error(Field(where, key), std::string("expected a text, got ") + TypeName(*it));
  return fallback;
}

// Logs nothing itself, because only the callers know the path to report.
bool AnimLoadContext::ReadColor(const Json& j, Color& out) {
  if (j.is_string()) return Color::FromHex(j.get_ref<const std::string&>().c_str(), out);
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  // Alpha starts at 1, so [1, 0.5, 0] becomes an opaque colour. Values are not limited to 0..1.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    v[i] = j[i].get<float>();
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

Color AnimLoadContext::ColorField(const Json& obj, const char* key, Color fallback,
                                  const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  Color c;
  if (ReadColor(*it, c)) return c;
  Error(Field(where, key),
        "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + it->dump());
  return fallback;
}

// Adds the usable keys to the curve, whose channel count sets how many values each key needs. If
// all are bad the curve gains nothing, which ReadCurve checks for.
void AnimLoadContext::ReadKeys(const Json& keys, AnimCurve& curve, const std::string& where) {
  if (!keys.is_array()) {
    Error(where, std::string("expected a list of keys, got ") + TypeName(keys));
    return;
  }
  int n = curve.channels();
  std::vector<float> values(n);
  for (size_t k = 0; k < keys.size(); ++k) {
    const Json& key = keys[k];
    std::string at = where + "[" + std::to_string(k) + "]";
    bool ok = key.is_array() && !key.empty() && key[0].is_number();
    Color color;
    // With four channels a key has either two entries, [0.5, "#ff0000ff"], or five, [0.5, 1, 0, 0,
    // 1], so the two forms cannot be confused. A bad colour falls through and fails the size test
    // below.
    if (ok && n == 4 && key.size() == 2 && ReadColor(key[1], color)) {
      values = {color.r, color.g, color.b, color.a};
    } else if (ok && key.size() == static_cast<size_t>(n) + 1) {
      // Stops at the first entry that is not a number. values may then be partly overwritten,
      // which does no harm as the key is skipped and the next one fills it anew.
      for (int c = 0; c < n && ok; ++c) {
        ok = key[c + 1].is_number();
        if (ok) values[c] = key[c + 1].get<float>();
      }
    } else {
      ok = false;
    }
    // key[0] is read only when the checks passed, since the key may be empty or no list at all.
    float time = ok ? key[0].get<float>() : 0.0f;
    if (!ok || !std::isfinite(time) || time < 0) {
      Error(at, "expected [time, " + std::to_string(n) + " value(s)] with time >= 0, got " +
                    key.dump());
      continue;
    }
    curve.AddKey(time, values.data());
  }
}

}  // namespace eng
