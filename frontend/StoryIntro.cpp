#include "frontend/StoryIntro.h"

#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryIntro::NoweIntroE(eng::Ref<IntMenager> flow) {
  flow->SetAlphaZaslepki(1);
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
  if (flow->BtnSkip) flow->BtnSkip->SetActive(true);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) {
    // Seen from now on, even if skipped: the skip reloads the scene into the menu.
    pd->Intro = true;
    ProfileLinks::SaveZmienne();
  }
  if (Master::instance) Master::instance->intro = true;
  for (auto& o : flow->UIinMenu) {
    if (o) o->SetActive(false);
  }
  flow->WyczyscPoole();
  flow->WczytujeCZekaj = true;

  LevelLinks::Reset();
  if (LevelLinks::JestLewelMenager() && LevelLinks::JestSpamWorld()) {
    LevelLinks::UstawPozOfEnd(LevelLinks::PozStart());
    eng::SeqHandle load = LevelLinks::StartSequenceSpamWorld(
        LevelLinks::WczytajLewelZamekwMenu(LevelLinks::KtoryZamekFF(0, 0)));
    co_await load;
  } else {
    eng::Log::Error("StoryIntro: no level manager or streamer for the story's castle");
  }
  flow->Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  if (flow->BtnSkip) flow->BtnSkip->SetActive(false);
  if (Master::instance) Master::instance->intro = false;
  // The input lock stays set through the run that follows, as after the full story.
  flow->SetMyState(IntMenager::State::Gra);
}

eng::Sequence StoryIntro::IntroE(eng::Ref<IntMenager> flow) {
  co_await eng::NextFrame();
  flow->SetMyState(IntMenager::State::Gra);
}
