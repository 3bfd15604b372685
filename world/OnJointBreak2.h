#pragma once
// The plain kind of joint-held part: when its joint gives it only bursts with a few grey
// stones and a sound.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class OnJointBreak2 : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> Dzwiek;

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnJointBreak2D(eng::GameObject* connected);
};
