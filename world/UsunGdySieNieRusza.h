#pragma once
// A thrown body that goes once it comes to rest, or after some seconds at the latest,
// with a green puff and scraps.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class UsunGdySieNieRusza : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::AssetRef<AudioEvent> SoundStart;
  eng::AssetRef<AudioEvent> SoundFinish;

  // Removes the body with its effects; once per life.
  void OnUsun();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnEnable() override;

 private:
  eng::Sequence SprawdzajE();
  eng::Vec3 Pozycja() const;
  bool usuniety_ = false;
};
