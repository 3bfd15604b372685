#pragma once
// The gravestone the princess leaves: it shoots up out of the spot, thuds and puffs grey
// smoke when it lands hard, and can be set down at an angle for good.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class RIP : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::AssetRef<AudioEvent> stuk;
  bool Stopp = false;

  // Lands the stone at `Angle` degrees and holds it there.
  void Stop(float Angle);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnEnable() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  void Stuk();
};
