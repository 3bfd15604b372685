#pragma once
// Plays a FingerScript into the input layer on the engine's real-time clock (it keeps
// going while the game is paused), as if a player touched the screen. Its events reach
// the game in the same frame they fall due. A finger it leaves down is lifted when it
// goes.
#include <filesystem>
#include <map>
#include <memory>

#include "platform/input/FingerScript.h"

namespace eng {

class ScriptedFinger {
 public:
  explicit ScriptedFinger(FingerScript script);
  ~ScriptedFinger();
  ScriptedFinger(const ScriptedFinger&) = delete;
  ScriptedFinger& operator=(const ScriptedFinger&) = delete;

  // Null (and logged) when the file cannot be read.
  static std::unique_ptr<ScriptedFinger> FromFile(const std::filesystem::path& path);

  bool finished() const;
  const FingerScript& script() const { return script_; }

 private:
  void Tick();
  void Fire(const FingerScript::Step& s);

  FingerScript script_;
  size_t next_ = 0;
  double start_ = 0;
  int hook_ = 0;
  std::map<int, Vec2> down_;  // fingers held now, where they are
};

}  // namespace eng
