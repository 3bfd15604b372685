#include "platform/core/JsonText.h"

#include <fstream>
#include <sstream>

namespace eng {

bool ParseJsonText(const std::string& text, const std::string& label, Json& out,
                   std::string& error) {
  bool tooDeep = false;
  // The parser itself keeps its own stack; the callback only stops documents that the
  // recursive code after it (copies, printing, building objects) could not handle.
  auto limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  std::string problem;
  try {
    out = Json::parse(text, limit);
  } catch (const Json::exception& e) {
    problem = std::string("bad JSON: ") + e.what();
  }
  if (tooDeep) problem = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  if (!problem.empty()) {
    out = Json();
    error = label + ": " + problem;
    return false;
  }
  return true;
}

bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot open the file";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseJsonText(buffer.str(), path.string(), out, error);
}

namespace {

// Writes about `budget` characters at most; containers are entered only while the budget
// lasts, so a deeply nested value costs as little as a flat one. Returns false when cut.
bool Preview(const Json& j, std::string& out, size_t budget) {
  if (out.size() >= budget) return false;
  if (!j.is_array() && !j.is_object()) {
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return out.size() <= budget;
  }
  out += j.is_array() ? '[' : '{';
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) out += ',';
    first = false;
    if (j.is_object())
      out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
    if (!Preview(it.value(), out, budget)) return false;
  }
  out += j.is_array() ? ']' : '}';
  return out.size() <= budget;
}

}  // namespace

std::string JsonPreview(const Json& j, size_t maxChars) {
  std::string out;
  if (!Preview(j, out, maxChars)) {
    if (out.size() > maxChars) out.resize(maxChars);
    out += "...";
  }
  return out;
}

}  // namespace eng
