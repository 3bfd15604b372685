/*
 * Turns a note's time into its level. A note let go mid-attack fades from the level it reached:
 * with the default attack, a hold of 0.0025 s releases from 0.5.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace eng {

namespace {

double HeldLevel(const Envelope& e, double t) {
  // With a zero attack or decay its test cannot pass, so neither division sees a zero.
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  return e.sustain;
}

}  // namespace

double Envelope::Level(double t, double hold) const {
  if (t < 0.0) return 0.0;
  if (t < hold) return HeldLevel(*this, t);
  if (release <= 0.0) return 0.0;
  const double fade = 1.0 - (t - hold) / release;
  return fade <= 0.0 ? 0.0 : HeldLevel(*this, hold) * std::min(1.0, fade);
}

}  // namespace eng
