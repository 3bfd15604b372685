#pragma once
// The camera's shake presets from assets/config/camera_shakes.json: one table read both
// by index (the game's code shakes preset 0 on the player's death) and by name ("Boom1").
//
//   {"presets": [{"index": 0, "names": ["PlayerDeath"], "strength": [0.5, 0.5],
//                 "duration": 0.6, "frequency": 18}, ...]}
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace eng {

struct ShakePreset {
  int index = -1;
  std::vector<std::string> names;
  Vec2 strength{0.3f, 0.3f};  // largest offset in world units, at the start
  float duration = 0.4f;      // seconds until the camera is back at rest
  float frequency = 20;       // swings per second
};

class CameraShakePresets : public EngineService {
 public:
  explicit CameraShakePresets(Engine& engine);
  static CameraShakePresets& Get();

  const ShakePreset* Find(int index) const;
  const ShakePreset* Find(std::string_view name) const;
  const std::vector<ShakePreset>& presets() const { return presets_; }
  void SetPresets(std::vector<ShakePreset> presets) { presets_ = std::move(presets); }
  // One warning per preset that was asked for and is not in the table (a preset left
  // out of a damaged table is asked for on every hit).
  void ReportMissing(const std::string& preset);

 private:
  std::vector<ShakePreset> presets_;
  std::set<std::string> reported_;
};

}  // namespace eng
