#pragma once
// The game's command line: options, their checks and the help text. Every bad value
// is refused with one line that names the option and what it takes (exit code 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool physicsDebug = false;
  bool autoplay = false;
  bool verbose = false;
  bool listScenes = false;
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string scene;
  std::string screenshot;
  std::optional<int64_t> screenshotFrame;

  // The number of frames the run is bounded to (`--frames` over `--seconds`, which
  // counts frames of 1/60 s), or `unbounded` when neither was given.
  int64_t FrameLimit(int64_t unbounded) const;
};

class CommandLine {
 public:
  enum class Outcome { Run, Help, Refused };
  struct Result {
    Outcome outcome = Outcome::Run;
    // Refused: the one line that says why. Run: a warning to show, if any.
    std::string message;
    int exitCode() const { return outcome == Outcome::Refused ? 2 : 0; }
  };

  // `args` without the program's name.
  static Result Parse(const std::vector<std::string>& args, Options& out);
  static const char* Usage();

  static constexpr int64_t kMaxFrames = 2'147'483'647;
  static constexpr double kMaxSeconds = kMaxFrames / 60.0;
  static constexpr int kFramesPerSecond = 60;
};
