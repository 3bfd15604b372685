#include "frontend/StoryIntro.h"

#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "frontend/StoryCastle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

eng::Sequence StoryIntro::NoweIntroE(eng::Ref<IntMenager> flow) {
  flow->SetAlphaZaslepki(1);
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
  if (flow->BtnSkip) flow->BtnSkip->SetActive(true);
  if (DataCr* data = DataCr::instance) {
    // Seen from now on, even if skipped: the skip reloads the scene into the menu.
    data->InstDataKlas->Intro = true;
    data->SaveZmienne();
  }
  co_await StoryCastle::Przygotuj(flow, "StoryIntro");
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
