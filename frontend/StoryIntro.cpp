#include "frontend/StoryIntro.h"

#include "core/HubLinks.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryIntro::NoweIntroE(eng::Ref<IntMenager> flow) {
  flow->SetAlphaZaslepki(1);
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
  if (flow->BtnSkip) flow->BtnSkip->SetActive(true);
  if (DataCr* data = DataCr::instance) {
    // Seen from now on, even if skipped: the skip reloads the scene into the menu.
    data->InstDataKlas->Intro = true;
    data->SaveZmienne();
  }
  HubLinks::UstawIntro(true);
  for (auto& o : flow->UIinMenu) {
    if (o) o->SetActive(false);
  }
  flow->WyczyscPoole();
  flow->WczytujeCZekaj = true;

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
  flow->Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  if (flow->BtnSkip) flow->BtnSkip->SetActive(false);
  HubLinks::UstawIntro(false);
  // The input lock stays set through the run that follows, as after the full story.
  flow->SetMyState(IntMenager::State::Gra);
}

eng::Sequence StoryIntro::IntroE(eng::Ref<IntMenager> flow) {
  co_await eng::NextFrame();
  flow->SetMyState(IntMenager::State::Gra);
}
