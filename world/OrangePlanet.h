#pragma once
// A planet throwing red beams down and up to the ground: each frame the beams reach as
// far as the ground (30 units at most), and every 0.1 s, from when it is first active,
// each beam that lands leaves yellow smoke, a scorch mark and a small explosion there.
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

class OrangePlanet : public eng::Component {
 public:
  eng::LayerMask ZiemiaLayer;
  eng::Ref<eng::Transform> PivotBottomStart, PivotBorromFinish, PivotUpStart, PivotUpFinish;
  bool JestDol = false;
  bool JestGora = false;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  eng::Sequence PrzypalanieE();
  // Casts from `start` along `kierunek` (its own down or up) and puts `koniec` at the
  // hit, or at local (0, 30 * znak, 0) without one; whether it landed.
  bool Promien(eng::Transform& start, eng::Vec3 kierunek, eng::Transform& koniec, float znak);
  void Przypal(eng::Vec3 p);
};
