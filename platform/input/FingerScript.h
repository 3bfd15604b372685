#pragma once
// A scripted finger for headless runs and tests: a small text file of timed steps,
// one a line, times in real seconds from the start of the script:
//
//   # comment
//   loop 12                      # start over every 12 s (optional)
//   0.5  down 640 360            # logical pixels, origin bottom left
//   0.8  move 50% 60%            # or shares of the screen's width and height
//   1.0  up                      # where the finger last was
//   2.0  tap 100 100             # down, and up 0.1 s later
//   3.0  swipe 400 360 900 360 0.3   # down, moves every frame for 0.3 s, up
//   4.0  key Escape              # key down, and up 0.1 s later
//   4.5  keydown Right
//   5.0  keyup Right
//
// Pointer steps take "finger=N" (default 0, the mouse). Bad lines are logged and skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace eng {

class FingerScript {
 public:
  // A coordinate in pixels, or a share of the screen size when `share` is set.
  struct Coord {
    float value = 0;
    bool share = false;
  };
  struct Step {
    double time = 0;
    InputEvent::Kind kind = InputEvent::Kind::PointerDown;
    int finger = 0;
    bool hasPosition = false;
    Coord x0, y0, x1, y1;  // the position is x0,y0 .. x1,y1 at `along`
    float along = 0;
    InputKey key = InputKey::Unknown;
  };

  static FingerScript Parse(std::string_view text, const std::string& name = "finger script");
  // nullopt (logged) when the file cannot be read.
  static std::optional<FingerScript> Load(const std::filesystem::path& path);
  static InputKey KeyByName(std::string_view name);

  std::vector<Step> steps;  // by time
  double loopPeriod = 0;    // 0: play once
  int errors = 0;           // lines skipped

  double duration() const { return steps.empty() ? 0 : steps.back().time; }
};

}  // namespace eng
