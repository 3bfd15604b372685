#pragma once

namespace eng {

// Attack, decay, sustain, release, in seconds (sustain is a level 0..1). The note is held for
// `hold` seconds (attack and decay happen inside it), then released from wherever it got to.
struct Envelope {
  double attack = 0.005;
  double decay = 0.05;
  double sustain = 0.7;
  double release = 0.05;

  double Level(double t, double hold) const;
  double Length(double hold) const { return hold + release; }
};

}  // namespace eng
