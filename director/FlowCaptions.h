#pragma once
// The level and event captions ("Interface/EfektNapis" under the caption panel) and the
// notice of a save that failed.
#include <string>

#include "platform/core/Sequence.h"

class IntMenager;

class FlowCaptions {
 public:
  explicit FlowCaptions(IntMenager& flow) : flow_(flow) {}

  // Two lines or one, in the colours of "BossFight", "PowerUp" or "Level".
  void NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                     const std::string& KtoreKoloryPaska);
  void NapisPojedynczyy(const std::string& Pojedynczy, const std::string& KtoreKoloryPaska);
  eng::Sequence NapisE(std::string Gora, std::string Dol, std::string KtoreKoloryPaska,
                       bool Podwojny);

  // A save that failed is told on the interface, at most once a run; the game goes on.
  void PowiadomONieudanymZapisie();
  // A save that fails in the run now starting is told again.
  void NowyBieg() { zapisZgloszonyWBiegu_ = false; }

 private:
  IntMenager& flow_;
  int zapisyWidziane_ = 0;
  bool zapisZgloszonyWBiegu_ = false;
};
