#pragma once
// The game flow's mode machine: the mode setter and its table of mode sequences, the
// back key's rules, the menu swipes and the start-up. The input lock itself is the
// flow's WczytujeCZekaj field, which the scene data and the sequences set.
#include "core/GameMode.h"
#include "platform/core/Sequence.h"

namespace eng {
struct Gesture;
}
class IntMenager;

class FlowModes {
 public:
  explicit FlowModes(IntMenager& flow) : flow_(flow) {}

  void Start();
  // Setting the current mode again does nothing; a new one starts its sequence (leaving
  // the results first gives the ad service its chance).
  void SetMyState(int v);
  // The system back key, by the first rule that applies.
  void ExitAndroid();
  void On_SwipeEnd(const eng::Gesture& gesture);
  void ListenForSwipes(bool on);
  // The skip button cuts the story short.
  void StopStory() { storyIntro_.Stop(); }

 private:
  eng::Sequence SequenceFor(GameMode s);
  eng::Sequence PytanieOWyjscieE();

  IntMenager& flow_;
  bool listeningForSwipes_ = false;
  eng::SeqHandle storyIntro_;
};
