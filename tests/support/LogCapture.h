#pragma once
// Collects the log lines of the chosen levels while it lives (tests that check a
// clear message was given, or that none was).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace test_support {

class LogCapture {
 public:
  explicit LogCapture(eng::LogLevel minimum = eng::LogLevel::Error) {
    previous_ = eng::Log::SetSink([this, minimum](eng::LogLevel level, std::string_view line) {
      if (level >= minimum) lines.emplace_back(line);
    });
  }
  ~LogCapture() { eng::Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Mentions(std::string_view text) const { return Count(text) > 0; }
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines;

 private:
  eng::Log::Sink previous_;
};

}  // namespace test_support
