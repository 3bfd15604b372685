#pragma once
// The homing drone (tag "Pt"); blown up at once when the dragon reaches it.
//
// For now the blow-up's requests and the despawn; the homing flight comes with it.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class LotPtaka : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> Audio{"Data/Sounds/LotPtaka_Audio"};

  // No once-guard: callers call it only while the drone is active.
  void Wylacz();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
