#pragma once
// The new-game story: played on first launch and from the menu's intro button, at the
// castle of world 0; it ends by starting a run. Its sequence belongs to the game flow
// (IntMenager::NoweIntroE), which it reaches through FlowLinks.
//
// For now the story itself is not staged: the scene marks itself seen, saves, loads
// its castle and starts the run, with the skip button and the input lock as the full
// story leaves them.
#include "platform/core/Sequence.h"

class StoryIntro {
 public:
  static eng::Sequence NoweIntroE();
  // The older opening of the mode Intro, which nothing enters; it starts a run.
  static eng::Sequence IntroE();
};
