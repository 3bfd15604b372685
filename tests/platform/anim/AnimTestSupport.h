#pragma once
// What the animation tests share: an engine on the manual clock, a log that counts
// complaints, and a component that records the methods called on it by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace anim_test {

struct Call {
  std::string method;
  int intArg = 0;
  std::string textArg;
  int64_t frame = 0;
};

// Receives clip events.
class Recorder : public eng::Component {
 public:
  std::vector<Call> calls;
  std::function<void(const Call&)> onCall;  // runs inside the event, for re-entry tests
  void Stuk(int n) { Record({"Stuk", n, {}, eng::Time::frameCount()}); }
  void Fire() { Record({"Fire", 0, {}, eng::Time::frameCount()}); }
  void Mark(std::string what) { Record({"Mark", 0, what, eng::Time::frameCount()}); }
  void Record(Call c) {
    calls.push_back(c);
    if (onCall) onCall(c);
  }
  static void Methods(eng::MethodTable& t) {
    t.Add("Stuk", &Recorder::Stuk);
    t.Add("Fire", &Recorder::Fire);
    t.Add("Mark", &Recorder::Mark);
  }
  std::vector<std::string> Marks() const {
    std::vector<std::string> out;
    for (auto& c : calls) {
      if (c.method == "Mark") out.push_back(c.textArg);
    }
    return out;
  }
  // "name@frame" for each mark, to see when events fired.
  std::vector<std::string> MarkFrames() const {
    std::vector<std::string> out;
    for (auto& c : calls) {
      if (c.method == "Mark") out.push_back(c.textArg + "@" + std::to_string(c.frame));
    }
    return out;
  }
  int Count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method;
    return n;
  }
};

// A tinted thing whose colour clips may animate as "Tinted" / "color".
class Tinted : public eng::Component {
 public:
  eng::Color color = eng::Color::white();
};

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
      if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    eng::Log::SetQuiet(true);
  }
  void TearDown() override { eng::Log::SetSink(previous_); }

  // Whole frames covering `seconds` of game time.
  void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  eng::Engine engine;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  eng::Log::Sink previous_;
};

}  // namespace anim_test
