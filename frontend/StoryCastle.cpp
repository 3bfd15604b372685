/*
 * Clears the menu and loads the castle as a sequence that a story awaits, so the story resumes
 * once the load has ended. Without a level manager or streamer it logs an error and returns
 * normally.
 */
#include "frontend/StoryCastle.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "platform/core/Log.h"

eng::Sequence StoryCastle::Przygotuj(const char* story) {
  HubLinks::UstawIntro(true);
  FlowLinks::SchowajUIinMenu();
  FlowLinks::WyczyscPoole();
  FlowLinks::UstawWczytujeCZekaj(true);

  LevelLinks::Reset();
  if (LevelLinks::JestLewelMenager() && LevelLinks::JestSpamWorld()) {
    // The end position is moved to the start before loading begins.
    LevelLinks::UstawPozOfEnd(LevelLinks::PozStart());
    eng::SeqHandle load = LevelLinks::StartSequenceSpamWorld(
        LevelLinks::WczytajLewelZamekwMenu(LevelLinks::KtoryZamekFF(0, 0)));
    co_await load;
  } else {
    eng::Log::Error(story, ": no level manager or streamer for the story's castle");
  }
}
