#pragma once
// The holder of a bridge over a dip. A bridge broken on one pass is whole again the next
// time its segment is shown: the broken span goes when the holder is hidden, and a fresh
// one is built from the template a frame after it is shown.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

class MostKont : public eng::Component {
 public:
  bool Rozwalony = false;
  eng::TemplateRef PrefabMostu;
  eng::Ref<eng::Transform> Most;
  eng::Vec3 StartLokalPoz;
  eng::Vec3 StartLoaklEul;

  eng::Sequence KlatakPozniej();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
