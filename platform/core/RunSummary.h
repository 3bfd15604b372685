#pragma once
// The facts a headless run reports at its end ("summary:" line). Only simulated
// results go here, so that two runs with one seed print the same line.
#include <string>
#include <utility>
#include <vector>

namespace eng {

class RunSummary {
 public:
  static void Set(const std::string& key, const std::string& value);
  // Appends to a list value ("modes=Start,MenuGlowne").
  static void Append(const std::string& key, const std::string& item);
  static std::string Line();
  static void Clear();

 private:
  static std::vector<std::pair<std::string, std::string>>& Entries();
};

}  // namespace eng
