#pragma once
// The stage both stories play on, the new-game story and the ending: the menu's
// interface and pools are cleared, the level manager starts over and the castle of
// world 0 is loaded at the world's start, with the flow marked as loading. The story
// then lights the screen up over it.
#include "platform/core/Sequence.h"

class StoryCastle {
 public:
  // `story` names the story in the error line when the level manager or the streamer is
  // missing (the story then plays on without its castle).
  static eng::Sequence Przygotuj(const char* story);
};
