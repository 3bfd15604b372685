/*
 * Pulses a badge while it is enabled; OnEnable starts the endless sequence and OnDisable stops it.
 */
#include "frontend/wykrzykink.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(wykrzykink);

void wykrzykink::OnEnable() { StartSequence(Pulsuj()); }

void wykrzykink::OnDisable() {
  StopAllSequences();
  tween.Kill();
  // A pulse cut short would otherwise leave the badge enlarged.
  transform().SetLocalScale({1, 1, 1});
}

eng::Sequence wykrzykink::Pulsuj() {
  // The random delay keeps badges shown together from pulsing in step.
  co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 1.1f));
  for (;;) {
    tween = eng::Tween::ScaleLocal(transform(), 1.3f, 0.2f).SetEase(eng::Ease::QuadInOut);
    co_await eng::WaitForSeconds(0.2 + 0.21);
    tween = eng::Tween::ScaleLocal(transform(), 1.0f, 0.2f).SetEase(eng::Ease::QuadInOut);
    co_await eng::WaitForSeconds(0.2 + 0.21);
  }
}
