#include "platform/audio/MixerSnapshot.h"

#include <algorithm>
#include <cmath>

namespace eng {

float ClampGainDb(float db) {
  if (std::isnan(db)) return kSilenceDb;
  return std::clamp(db, kSilenceDb, kMaxGainDb);
}

float AudioDbToGain(float db) {
  // Exactly zero at the floor, so a muted group really is silent and costs nothing to mix.
  if (!(db > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaxGainDb) / 20.0f);
}

}  // namespace eng
