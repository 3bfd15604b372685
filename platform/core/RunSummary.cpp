#include "platform/core/RunSummary.h"

namespace eng {

std::vector<std::pair<std::string, std::string>>& RunSummary::Entries() {
  static std::vector<std::pair<std::string, std::string>> entries;
  return entries;
}

void RunSummary::Set(const std::string& key, const std::string& value) {
  for (auto& [k, v] : Entries()) {
    if (k == key) {
      v = value;
      return;
    }
  }
  Entries().emplace_back(key, value);
}

void RunSummary::Append(const std::string& key, const std::string& item) {
  for (auto& [k, v] : Entries()) {
    if (k == key) {
      v += "," + item;
      return;
    }
  }
  Entries().emplace_back(key, item);
}

std::string RunSummary::Line() {
  std::string line = "summary:";
  for (auto& [k, v] : Entries()) line += " " + k + "=" + v;
  return line;
}

void RunSummary::Clear() { Entries().clear(); }

}  // namespace eng
