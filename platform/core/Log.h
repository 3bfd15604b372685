#pragma once
// The game's log: every line goes to a file in the data folder once one is known; the
// console (stderr) shows lines from its own level up, warnings and errors unless told.
// Debug lines are the game's own tracing; info lines say what the engine did.
// Safe to call from any thread (ad reports arrive on other threads).
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  template <class... Args>
  static void Debug(const Args&... args) {
    Write(LogLevel::Debug, Join(args...));
  }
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
  // Opens (appends to) the log file; an empty path closes it. False when it cannot be
  // opened (the lines then reach the console's level only).
  static bool SetFile(const std::filesystem::path& path);
  // The lowest level echoed to stderr (Warning unless told; Debug shows everything).
  static void SetConsoleLevel(LogLevel level);
  // Quiet: warnings and errors only on the console; not quiet: every line.
  static void SetQuiet(bool quiet) { SetConsoleLevel(quiet ? LogLevel::Warning : LogLevel::Debug); }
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
