#pragma once
// Readable names for parameterised cases: ctest lists "Suite.Test/World0Level1" instead
// of the case's bytes.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace test_support {

// Letters and digits kept, each run of anything else turned into one underscore.
inline std::string ParamName(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) {
      out += c;
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out.empty() ? "NoName" : out;
}

// A number as a name's part: 0.5 is "0_5", -1 "Minus1", infinity "Inf".
inline std::string ParamName(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "MinusInf" : "Inf";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::fabs(v));
  return (v < 0 ? "Minus" : "") + ParamName(std::string_view(buf));
}

}  // namespace test_support
