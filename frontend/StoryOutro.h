#pragma once
// The story ending, due once the last world is done: played at the castle of world 0,
// it awards the medal and starts a run. Its sequence belongs to the game flow
// (IntMenager::OutroE).
//
// For now the ending is not staged: it marks itself seen, awards the medal, saves and
// starts the run, leaving the input lock set as the full ending does.
#include "platform/core/Sequence.h"

class StoryOutro {
 public:
  static eng::Sequence OutroE();
};
