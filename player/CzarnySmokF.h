#pragma once
// The legged dragon's footsteps, called by its legs' animation: a step sounds only while
// the legs run.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class ObslugaSpine;

class CzarnySmokF : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioStopa;
  eng::Ref<ObslugaSpine> DragCZarSkr;
  int Kroki = 0;  // steps heard, for the checks

  void LPstopa() { Krok(); }
  void RPstopa() { Krok(); }
  void RBstopa() { Krok(); }
  void LBstopa() { Krok(); }

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;

 private:
  void Krok();
};
