/*
 * Sends each line to up to three places: the sink, the console and the file. One mutex guards the
 * shared state and the writing, so lines from different threads do not mix.
 */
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
  LogLevel console = LogLevel::Warning;
  Log::Sink sink;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug: ";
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
  // The sink gets every level, without the prefix. It runs with the mutex held, so it must not log
  // itself.
  if (s.sink) s.sink(level, line);
  if (level >= s.console) {
    std::cerr << Prefix(level) << line << '\n';
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << line << '\n';
    // Warnings and errors reach the file at once; lesser lines may stay buffered.
    if (level >= LogLevel::Warning) s.file.flush();
  }
}

bool Log::SetFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.file.clear();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void Log::SetConsoleLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console = level;
}

Log::Sink Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::swap(s.sink, sink);
  return sink;
}

}  // namespace eng
