#include "frontend/StoryIntro.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "frontend/StoryCastle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

eng::Sequence StoryIntro::NoweIntroE() {
  FlowLinks::SetAlphaZaslepki(1);
  FlowLinks::UsunMySetingsBtn();
  FlowLinks::PokazBtnSkip(true);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) {
    // Seen from now on, even if skipped: the skip reloads the scene into the menu.
    pd->Intro = true;
    ProfileLinks::SaveZmienne();
  }
  co_await StoryCastle::Przygotuj("StoryIntro");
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
