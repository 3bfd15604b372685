#pragma once
// The castle's intro animation; one of its beats sends the car out.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Animator;
}  // namespace eng

class AnimIntro : public eng::Component {
 public:
  eng::Ref<eng::Animator> Anim;

  // Sends the castle's car out from its starting point.
  void SpamCar();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
