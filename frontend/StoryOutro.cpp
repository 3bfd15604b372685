#include "frontend/StoryOutro.h"

#include "core/AudioLinks.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryOutro::OutroE() {
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->ByloOutro = true;
  FlowLinks::UsunMySetingsBtn();
  HubLinks::UstawIntro(true);
  FlowLinks::SchowajUIinMenu();
  FlowLinks::WyczyscPoole();
  FlowLinks::UstawWczytujeCZekaj(true);

  LevelLinks::Reset();
  if (LevelLinks::JestLewelMenager() && LevelLinks::JestSpamWorld()) {
    LevelLinks::UstawPozOfEnd(LevelLinks::PozStart());
    eng::SeqHandle load = LevelLinks::StartSequenceSpamWorld(
        LevelLinks::WczytajLewelZamekwMenu(LevelLinks::KtoryZamekFF(0, 0)));
    co_await load;
  } else {
    eng::Log::Error("StoryOutro: no level manager or streamer for the story's castle");
  }
  AudioLinks::SnapMusicOff(1);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) {
    pd->MamMedal = true;
    ProfileLinks::SaveZmienne();
  }
  FlowLinks::Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  HubLinks::UstawIntro(false);
  FlowLinks::SetMyState(GameMode::Gra);
}
