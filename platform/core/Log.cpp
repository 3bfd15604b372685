#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace eng {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool quiet = false;
  Log::Sink sink;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.sink) s.sink(level, line);
  if (!s.quiet || level != LogLevel::Info) {
    std::cerr << Prefix(level) << line << '\n';
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << line << '\n';
    if (level != LogLevel::Info) s.file.flush();
  }
}

void Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::swap(s.sink, sink);
  return sink;
}

}  // namespace eng
