#pragma once
// What the small effect and physics helpers share: when a knock counts as hard, the
// world pool, the volume by distance and a sound event on one of the four banks.
#include "core/AudioEvent.h"
#include "core/AudioLinks.h"
#include "core/PositionalSound.h"
#include "platform/core/Math.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/physics/Collision2D.h"

namespace PomocnikEfektow {

// A knock at this relative speed or slower is too soft to be seen or heard.
inline constexpr float kTwardeZderzenie = 5;

inline bool Twarde(const eng::Collision2D& c) {
  return c.relativeVelocity().magnitude() > kTwardeZderzenie;
}

inline eng::SpawnPool* WorldPool() { return eng::Pools().Get("P"); }

// Silent while there is no run hub to measure the distance from.
inline float OdlVel(eng::Vec3 p) {
  return PositionalSound::instance ? PositionalSound::instance->OdlVel(p) : 0.0f;
}

inline eng::AudioSource* Bank(int n) {
  switch (n) {
    case 1:
      return AudioLinks::Audio1Source();
    case 2:
      return AudioLinks::Audio2Source();
    case 3:
      return AudioLinks::Audio3Source();
    default:
      return AudioLinks::Audio4Source();
  }
}

// An unset sound event, or no audio manager, plays nothing.
inline void Graj(AudioEvent* dzwiek, int bank, float vol) {
  if (!dzwiek) return;
  if (eng::AudioSource* s = Bank(bank)) dzwiek->Play(*s, vol);
}

}  // namespace PomocnikEfektow
