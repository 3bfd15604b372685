#pragma once
// The game's debug log: stderr and, once a data folder is known, a file in it.
// Safe to call from any thread (ad reports arrive on other threads).
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Info(const Args&... args) {
    Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void Warning(const Args&... args) {
    Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(LogLevel::Error, Join(args...));
  }

  static void Write(LogLevel level, std::string_view line);
  // Opens (appends to) the log file; an empty path closes it.
  static void SetFile(const std::filesystem::path& path);
  // Info lines are not echoed to stderr when quiet (tests, headless runs); errors always are.
  static void SetQuiet(bool quiet);
  // Tests capture lines through a sink; returns the previous sink.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static Sink SetSink(Sink sink);

  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace eng
