#pragma once
// A scripted run for headless checks of the run hub: start the main scene with the
// story seen, start a run, ask for slow motion and back, die once holding a revive
// (spent after 2.3 s), die again with none (the run ends), wait on the results and quit.
// Load it with `--scene HubDemo`; the scene also brings the run statistics and the
// inventory, which the main scene does not carry yet.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class HubDemo : public eng::Component {
 public:
  float SlowMoFactor = 0.25f;
  bool QuitAtEnd = true;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  eng::Sequence ScenariuszE();

 private:
  void PoczatekRunu();
};
