#pragma once
// Reading animation data files: typed field reads that report a clear line naming the
// file, the place and the field, and fall back to a default, so that one bad value
// costs that value and nothing else.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Math.h"

namespace eng {

class AnimCurve;

class AnimLoadContext {
 public:
  using Json = nlohmann::json;
  explicit AnimLoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  int errors() const { return errors_; }
  void Error(const std::string& where, const std::string& message);

  // Optional fields of an object: absent gives the fallback silently, a wrong type
  // gives the fallback and an error line.
  float Float(const Json& obj, const char* key, float fallback, const std::string& where);
  int Int(const Json& obj, const char* key, int fallback, const std::string& where);
  bool Bool(const Json& obj, const char* key, bool fallback, const std::string& where);
  std::string String(const Json& obj, const char* key, const std::string& fallback,
                     const std::string& where);
  Color ColorField(const Json& obj, const char* key, Color fallback, const std::string& where);
  bool ReadColor(const Json& j, Color& out);

  // Keys written [[time, v0, v1, ...], ...]; a colour curve may write a key
  // [time, "#rrggbbaa"]. Bad keys are reported and skipped.
  void ReadKeys(const Json& keys, AnimCurve& curve, const std::string& where);

 private:
  std::string file_;
  int errors_ = 0;
};

}  // namespace eng
