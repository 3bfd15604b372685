#include "frontend/StoryIntro.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "director/DataCr.h"
#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryIntro::NoweIntroE() {
  FlowLinks::SetAlphaZaslepki(1);
  FlowLinks::UsunMySetingsBtn();
  FlowLinks::PokazBtnSkip(true);
  if (DataCr* data = DataCr::instance) {
    // Seen from now on, even if skipped: the skip reloads the scene into the menu.
    data->InstDataKlas->Intro = true;
    data->SaveZmienne();
  }
  HubLinks::UstawIntro(true);
  FlowLinks::SchowajUIinMenu();
  FlowLinks::WyczyscPoole();
  FlowLinks::UstawWczytujeCZekaj(true);

  LewelMenager* lm = LewelMenager::instance;
  SpamWorld* sw = SpamWorld::instance;
  if (lm) lm->Reset();
  if (lm && sw) {
    sw->PozOfEnd = sw->PozStart;
    eng::SeqHandle load = sw->StartSequence(sw->WczytajLewelZamekwMenu(lm->KtoryZamekFF(0, 0)));
    co_await load;
  } else {
    eng::Log::Error("StoryIntro: no level manager or streamer for the story's castle");
  }
  FlowLinks::Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  FlowLinks::PokazBtnSkip(false);
  HubLinks::UstawIntro(false);
  // The input lock stays set through the run that follows, as after the full story.
  FlowLinks::SetMyState(GameMode::Gra);
}

eng::Sequence StoryIntro::IntroE() {
  co_await eng::NextFrame();
  FlowLinks::SetMyState(GameMode::Gra);
}
