#pragma once
// The properties one animated figure has bound to clip curves: which object and
// component each one writes, its value when bound (what a state that does not animate
// it falls back to), and the writes themselves, made only when a value changes so that
// a still figure raises no transform change stamps.
#include <string>
#include <vector>

#include "platform/anim/AnimPropertyRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {

class Component;
class GameObject;
struct ClipCurve;

class PropertyBinder {
 public:
  // The property a curve drives on the figure under `root`; -1 (and one warning
  // naming the figure) when the path or the property is not there.
  int Bind(GameObject& root, const ClipCurve& curve);
  void Clear();
  // Takes the properties' present values as their defaults.
  void CaptureDefaults();

  size_t size() const { return props_.size(); }
  float defaultValue(int p) const { return props_[p].defaultValue; }
  const std::vector<float>& defaults() const { return defaults_; }
  // On/off properties blend as numbers and switch at one half.
  bool discrete(int p) const { return props_[p].kind == Kind::Active; }

  float Read(int p) const;
  void Write(int p, float value);

 private:
  enum class Kind : uint8_t { PosX, PosY, PosZ, RotZ, ScaleX, ScaleY, ScaleZ, Active, Custom };
  struct Prop {
    std::string path, type, property;
    Ref<GameObject> object;
    Ref<Component> component;
    Kind kind = Kind::PosX;
    const AnimFloatProperty* custom = nullptr;
    // Euler x and y as bound, so that writing z never reinterprets a mirrored pose.
    Vec3 euler;
    float defaultValue = 0;
  };
  static bool KindOf(const std::string& property, Kind& kind);

  std::vector<Prop> props_;
  std::vector<float> defaults_;
};

}  // namespace eng
