#pragma once
// A growing blast with no contact rules: it grows, slows the game one time in four, and
// switches itself off.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
}  // namespace eng

class BombNew : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  float StartSize = 0.1f;
  float EndSize = 3;
  float time = 0.5f;
  eng::TweenHandle Tween;
  bool jestSlowMo = false;

  void NaKoniec();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);
};
