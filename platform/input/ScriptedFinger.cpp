/*
 * Sends the steps of a script to the input system as they fall due, counted from when the object
 * was made. Tick passes each due step to Fire, which works out the position and records it in
 * down_. A step without a position reuses the finger's last one from there, and the destructor
 * lifts whatever is still listed.
 */
#include "platform/input/ScriptedFinger.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"

namespace eng {
namespace {

float Resolve(FingerScript::Coord c, int size) {
  // A share of 0.25 on a width of 1280 is 320; other values are already pixels.
  return c.share ? c.value * static_cast<float>(size) : c.value;
}

}  // namespace

ScriptedFinger::ScriptedFinger(FingerScript script) : script_(std::move(script)) {
  Engine& e = Engine::Get();
  InputSystem::Get();  // exists before our hook runs, so it outlives us
  start_ = e.time().unscaledTime;
  // Before the input layer's own hook, so that what falls due is applied this frame.
  hook_ = e.AddHook(Phase::Input, -100, [this] { Tick(); });
}

ScriptedFinger::~ScriptedFinger() {
  if (!Engine::Exists()) return;
  Engine::Get().RemoveHook(hook_);
  if (auto* input = Engine::Get().FindService<InputSystem>()) {
    for (auto& [id, pos] : down_) {
      input->Push(InputEvent::Pointer(InputEvent::Kind::PointerUp, pos, id));
    }
  }
}

std::unique_ptr<ScriptedFinger> ScriptedFinger::FromFile(const std::filesystem::path& path) {
  auto script = FingerScript::Load(path);
  if (!script) return nullptr;
  return std::make_unique<ScriptedFinger>(std::move(*script));
}

// A looping script never finishes.
bool ScriptedFinger::finished() const {
  return script_.loopPeriod <= 0 && next_ >= script_.steps.size();
}

void ScriptedFinger::Tick() {
  double elapsed = Engine::Get().time().unscaledTime - start_;
  constexpr double kEpsilon = 1e-6;
  while (true) {
    if (next_ >= script_.steps.size()) {
      if (script_.loopPeriod <= 0 || elapsed + kEpsilon < script_.loopPeriod) return;
      // Moves on by the period rather than to the present, so a late frame adds no drift: at 2.05
      // with a period of 2, the next round starts at 0.05.
      start_ += script_.loopPeriod;
      elapsed -= script_.loopPeriod;
      next_ = 0;
      if (script_.steps.empty()) return;
    }
    const FingerScript::Step& s = script_.steps[next_];
    // The small allowance keeps rounding in the clock from delaying a step by a frame.
    if (s.time > elapsed + kEpsilon) return;
    ++next_;
    Fire(s);
  }
}

void ScriptedFinger::Fire(const FingerScript::Step& s) {
  using Kind = InputEvent::Kind;
  InputSystem& input = InputSystem::Get();
  if (s.kind == Kind::KeyDown || s.kind == Kind::KeyUp) {
    input.Push(InputEvent::Key(s.kind, s.key));
    return;
  }
  Vec2 pos = down_.count(s.finger) ? down_[s.finger] : Vec2{};
  if (s.hasPosition) {
    int w = Screen::width(), h = Screen::height();
    Vec2 a{Resolve(s.x0, w), Resolve(s.y0, h)};
    Vec2 b{Resolve(s.x1, w), Resolve(s.y1, h)};
    pos = a + (b - a) * s.along;
  }
  if (s.kind == Kind::PointerUp) {
    down_.erase(s.finger);
  } else {
    down_[s.finger] = pos;
  }
  input.Push(InputEvent::Pointer(s.kind, pos, s.finger));
}

}  // namespace eng
