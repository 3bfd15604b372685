#pragma once
// The interface icon of a taken coin (or a blue coin) that flies from where the coin was
// to its counter (the coin counter, or the end of the boost meter) and credits the coin
// there, once, on arrival. The flight takes about half a second of real time, so slow
// motion does not hold the counters back. An icon taken away before it arrives credits
// nothing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class CoinAnim : public eng::Component {
 public:
  eng::Vec3 EndPoz;
  eng::Ref<eng::Transform> trans;
  int Rodzaj = 0;                           // 0 a coin, 1 a blue coin
  static constexpr float kCzasLotu = 0.5f;  // seconds of real time
  static constexpr float kBlisko = 0.05f;   // squared distance counted as arrived

  // Spherical interpolation of two points about the origin, as of two vectors.
  static eng::Vec3 Slerp(eng::Vec3 a, eng::Vec3 b, float t);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Zalicz();
  bool celUstawiony_ = false;
  bool zaliczony_ = false;
  eng::Vec3 start_;
  float czas_ = 0;
};
