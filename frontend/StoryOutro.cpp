#include "frontend/StoryOutro.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryOutro::OutroE() {
  DataCr* data = DataCr::instance;
  if (data) data->InstDataKlas->ByloOutro = true;
  FlowLinks::UsunMySetingsBtn();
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
    eng::Log::Error("StoryOutro: no level manager or streamer for the story's castle");
  }
  if (AudioManager::instance) AudioManager::instance->SnapMusicOff.TransitionTo(1);
  if (data) {
    data->InstDataKlas->MamMedal = true;
    data->SaveZmienne();
  }
  FlowLinks::Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  HubLinks::UstawIntro(false);
  FlowLinks::SetMyState(GameMode::Gra);
}
