/*
 * Turns the argument list into an Options value in one pass from left to right, and later turns
 * the frame or time bound into a frame count. Parse writes each accepted option straight into the
 * caller's Options and stops at the first help request or bad argument, so whatever came before it
 * is already stored by then. Numbers go through parsers that change their output only on success,
 * and refused values share one message format.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

const char* kUsage =
    "usage: burrowdragon [options]\n"
    "  --help           show this text\n"
    "  --headless       run without a window or sound device\n"
    "  --autoplay       play by itself: menus, runs, deaths and the store (seeded)\n"
    "  --frames N       stop after N frames (1 to 2147483647)\n"
    "  --seconds S      stop after S simulated seconds at 60 frames per second (S x 60\n"
    "                   frames), in a window as headless: slow motion and pause do not\n"
    "                   stretch it; with --frames too, --frames wins\n"
    "  --seed N         fix every random draw, so that a run can be replayed\n"
    "                   (0 to 18446744073709551615)\n"
    "  --data-dir DIR   keep the profile and the log in DIR\n"
    "  --assets DIR     read the game's data from DIR (the folder that holds scenes/)\n"
    "  --scene NAME     start in scenes/NAME.json of the game's data instead of the main\n"
    "                   scene: Main, HubDemo, RenderDemo or a level segment such as 0_L_0\n"
    "  --list-scenes    print every scene --scene accepts and exit\n"
    "  --verbose        show every log line on the console (else warnings and errors)\n"
    "  --fullscreen     open the window full screen (F11 switches)\n"
    "  --physics-debug  draw the colliders over the game\n"
    "  --screenshot FILE          write a PNG of a frame (the last one unless told)\n"
    "  --screenshot-frame N       the frame to take it of (1 is the first)\n";

std::string Refuse(std::string_view option, std::string_view takes, std::string_view got) {
  return "burrowdragon: " + std::string(option) + " takes " + std::string(takes) + ", not '" +
         std::string(got) + "'";
}

// Accepts a number only when from_chars uses up the whole text: '12x' stops early and is refused,
// as are a leading space or plus sign and a value too big for Int. Both lo and hi are allowed.
template <class Int>
bool ParseWhole(std::string_view text, Int lo, Int hi, Int& out) {
  Int v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ParseSeconds(std::string_view text, double& out) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  // from_chars reads 'inf' and 'nan' as numbers, and nan would get past both comparisons, so
  // isfinite is needed.
  if (!std::isfinite(v) || v <= 0 || v > CommandLine::kMaxSeconds) return false;
  out = v;
  return true;
}

}  // namespace

int64_t Options::FrameLimit(int64_t unbounded) const {
  if (frames) return *frames;
  if (seconds) {
    // 2.5 s gives 150 frames; 0.001 s rounds to 0 and is raised to 1.
    return std::max<int64_t>(1, std::llround(*seconds * CommandLine::kFramesPerSecond));
  }
  return unbounded;
}

const char* CommandLine::Usage() { return kUsage; }

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, Options& o) {
  Result r;
  auto refuse = [&](std::string line) {
    r.outcome = Outcome::Refused;
    r.message = std::move(line);
    return r;
  };
  constexpr const char* kFramesTake = "a whole number from 1 to 2147483647";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--frames" || a == "--seconds" || a == "--seed" ||
                            a == "--screenshot-frame" || a == "--data-dir" || a == "--assets" ||
                            a == "--scene" || a == "--screenshot";
    if (takesValue && i + 1 >= args.size()) {
      return refuse("burrowdragon: " + a + " needs a value (see --help)");
    }
    // Stepping i here keeps the loop from reading the value as an option. The next argument is
    // taken as it is, even with dashes: '--scene --headless' asks for a scene called '--headless'.
    const std::string& v = takesValue ? args[++i] : a;
    if (a == "--help" || a == "-h") {
      r.outcome = Outcome::Help;
      return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--list-scenes") {
      o.listScenes = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--physics-debug") {
      o.physicsDebug = true;
    } else if (a == "--frames" || a == "--screenshot-frame") {
      int64_t n = 0;
      if (!ParseWhole<int64_t>(v, 1, kMaxFrames, n)) return refuse(Refuse(a, kFramesTake, v));
      (a == "--frames" ? o.frames : o.screenshotFrame) = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!ParseSeconds(v, s)) {
        return refuse(Refuse(a, "a finite number of seconds above 0, at most 35791394", v));
      }
      o.seconds = s;
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (!ParseWhole<uint64_t>(v, 0, std::numeric_limits<uint64_t>::max(), n)) {
        return refuse(Refuse(a, "a whole number from 0 to 18446744073709551615", v));
      }
      o.seed = n;
    } else if (takesValue) {
      // An empty string in Options stands for an option not given, so an empty value could not be
      // told apart from that.
      if (v.empty()) return refuse(Refuse(a, "a non-empty value", v));
      // The last arm catches whatever is left: a new text option needs its own arm here as well as
      // a place in takesValue, or its value lands in screenshot.
      std::string& out = a == "--data-dir" ? o.dataDir
                         : a == "--assets" ? o.assetsDir
                         : a == "--scene"  ? o.scene
                                           : o.screenshot;
      out = v;
    } else {
      return refuse("burrowdragon: unknown option '" + a + "' (see --help)");
    }
  }
  // The outcome stays Run, so this message is only a warning; FrameLimit is what puts frames
  // first.
  if (o.frames && o.seconds) {
    r.message = "burrowdragon: both --frames and --seconds given; --frames wins";
  }
  return r;
}
