/*
 * Turns script text into a flat, time-ordered list of single input events. Parse takes a line at a
 * time, drops comments, pulls out the finger number, checks the operands and expands tap, swipe
 * and key into several steps. Lines may come in any order because the steps are sorted at the end,
 * and only then is the loop period checked against the last one. A rejected line is logged and
 * counted and adds no steps. Load reads a file and hands its text to Parse.
 */
#include "platform/input/FingerScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace eng {
namespace {

using Kind = InputEvent::Kind;
constexpr double kTapLength = 0.1;
constexpr double kFrame = 1.0 / 60.0;

// Accepts the text only if strtod consumes all of it, so "12px" fails. The copy supplies the
// terminating zero that strtod needs.
bool ParseDouble(std::string_view s, double& out) {
  std::string copy(s);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return !copy.empty() && end && *end == 0;
}

// "640" gives 640 pixels and "50%" gives 0.5 with `share` set; a lone "%" fails because no number
// is left. The range is not limited, so "150%" becomes 1.5.
bool ParseCoord(std::string_view s, FingerScript::Coord& out) {
  bool share = !s.empty() && s.back() == '%';
  if (share) s.remove_suffix(1);
  double v = 0;
  if (!ParseDouble(s, v)) return false;
  out.value = static_cast<float>(share ? v / 100.0 : v);
  out.share = share;
  return true;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: passing a negative char to tolower is undefined.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

InputKey FingerScript::KeyByName(std::string_view name) {
  static const std::pair<const char*, InputKey> kNames[] = {{"escape", InputKey::Escape},
                                                            {"back", InputKey::Back},
                                                            {"f11", InputKey::F11},
                                                            {"space", InputKey::Space},
                                                            {"left", InputKey::Left},
                                                            {"right", InputKey::Right},
                                                            {"up", InputKey::Up},
                                                            {"down", InputKey::Down},
                                                            {"enter", InputKey::Enter},
                                                            {"a", InputKey::A},
                                                            {"d", InputKey::D},
                                                            {"w", InputKey::W},
                                                            {"s", InputKey::S}};
  // Letter case is ignored. A name not in the table yields Unknown, which Parse reports as a bad
  // line.
  std::string n = Lower(name);
  for (auto& [text, key] : kNames) {
    if (n == text) return key;
  }
  return InputKey::Unknown;
}

FingerScript FingerScript::Parse(std::string_view text, const std::string& name) {
  FingerScript script;
  std::istringstream in{std::string(text)};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    int finger = 0;
    for (std::string word; words >> word;) {
      // May stand anywhere in the line, even before the time. It is kept out of `w` so that the
      // word counts tested below stay the same with or without it.
      if (word.rfind("finger=", 0) == 0) {
        finger = std::atoi(word.c_str() + 7);
      } else {
        w.push_back(word);
      }
    }
    // Blank and comment-only lines are skipped without counting as errors.
    if (w.empty()) continue;
    auto bad = [&](const std::string& why) {
      Log::Error(name, " line ", lineNo, ": ", why, "; line skipped");
      ++script.errors;
    };
    // Handled before the time check because this line starts with a word, not a number. If there
    // are several, the last valid one wins.
    if (Lower(w[0]) == "loop") {
      double p = 0;
      if (w.size() != 2 || !ParseDouble(w[1], p) || p <= 0) {
        bad("'loop' needs a period in seconds");
      } else {
        script.loopPeriod = p;
      }
      continue;
    }
    double t = 0;
    if (w.size() < 2 || !ParseDouble(w[0], t) || t < 0) {
      bad("expected '<seconds> <action> ...'");
      continue;
    }
    std::string action = Lower(w[1]);
    Step s;
    s.time = t;
    s.finger = finger;
    // The size test comes first, so `w` is not read past its end when operands are missing.
    auto coords = [&](size_t from, size_t count, Coord* out) {
      if (w.size() < from + count) return false;
      for (size_t i = 0; i < count; ++i) {
        if (!ParseCoord(w[from + i], out[i])) return false;
      }
      return true;
    };
    // Start and end are the same point, so `along` makes no difference to these steps.
    auto point = [&](Step& st, Coord x, Coord y) {
      st.hasPosition = true;
      st.x0 = st.x1 = x;
      st.y0 = st.y1 = y;
    };
    Coord c[4];
    if (action == "down" || action == "move") {
      if (w.size() != 4 || !coords(2, 2, c)) {
        bad("'" + action + "' needs x y");
        continue;
      }
      s.kind = action == "down" ? Kind::PointerDown : Kind::PointerMove;
      point(s, c[0], c[1]);
      script.steps.push_back(s);
    } else if (action == "up") {
      s.kind = Kind::PointerUp;
      // Without coordinates hasPosition stays false. Four words with an unreadable coordinate fall
      // through to the size test and are rejected there.
      if (w.size() == 4 && coords(2, 2, c)) {
        point(s, c[0], c[1]);
      } else if (w.size() != 2) {
        bad("'up' takes x y or nothing");
        continue;
      }
      script.steps.push_back(s);
    } else if (action == "tap") {
      if (w.size() != 4 || !coords(2, 2, c)) {
        bad("'tap' needs x y");
        continue;
      }
      s.kind = Kind::PointerDown;
      point(s, c[0], c[1]);
      script.steps.push_back(s);
      // Reuses the step just stored, so the release keeps the same finger and position.
      s.kind = Kind::PointerUp;
      s.time = t + kTapLength;
      script.steps.push_back(s);
    } else if (action == "swipe") {
      double duration = 0.25;
      if ((w.size() != 6 && w.size() != 7) || !coords(2, 4, c) ||
          (w.size() == 7 && (!ParseDouble(w[6], duration) || duration <= 0))) {
        bad("'swipe' needs x0 y0 x1 y1 [seconds]");
        continue;
      }
      s.kind = Kind::PointerDown;
      point(s, c[0], c[1]);
      script.steps.push_back(s);
      // Rounds to whole 60 Hz frames: 0.3 s gives 18 steps and the default 0.25 s gives 15. The
      // minimum of one ensures that even a very short swipe ends with a release.
      int moves = std::max(1, static_cast<int>(duration / kFrame + 0.5));
      for (int i = 1; i <= moves; ++i) {
        Step m = s;
        // The last step is the release, at the end point and at the full duration. With 18 steps
        // there are 17 moves, and `along` runs from 1/18 to 1.
        m.kind = i == moves ? Kind::PointerUp : Kind::PointerMove;
        m.time = t + duration * i / moves;
        m.x1 = c[2];
        m.y1 = c[3];
        m.along = static_cast<float>(i) / static_cast<float>(moves);
        script.steps.push_back(m);
      }
    } else if (action == "key" || action == "keydown" || action == "keyup") {
      // A missing or extra word is treated like an unknown key, so one test covers both.
      InputKey key = w.size() == 3 ? KeyByName(w[2]) : InputKey::Unknown;
      if (key == InputKey::Unknown) {
        bad("'" + action + "' needs a key name (Escape, Back, Space, Left, Right, Up, Down, ...)");
        continue;
      }
      s.key = key;
      s.kind = action == "keyup" ? Kind::KeyUp : Kind::KeyDown;
      script.steps.push_back(s);
      if (action == "key") {
        s.kind = Kind::KeyUp;
        s.time = t + kTapLength;
        script.steps.push_back(s);
      }
    } else {
      bad("unknown action '" + w[1] + "'");
    }
  }
  // The sort is stable so that steps with equal times keep their file order, such as an up
  // followed by a down at the same moment.
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const Step& a, const Step& b) { return a.time < b.time; });
  // Relies on the sort above, since duration() is the time of the last step. With the last step at
  // 3.3 s, a period of 2 becomes 3.4, so a round does not restart before its steps are done.
  if (script.loopPeriod > 0 && script.loopPeriod <= script.duration()) {
    Log::Warning(name, ": loop period ", script.loopPeriod, " s is not after the last step (",
                 script.duration(), " s); it is moved past it");
    script.loopPeriod = script.duration() + kTapLength;
  }
  return script;
}

std::optional<FingerScript> FingerScript::Load(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("finger script ", path.string(), " cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The path serves as the script's name in logged errors.
  return Parse(text.str(), path.string());
}

}  // namespace eng
