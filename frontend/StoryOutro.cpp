#include "frontend/StoryOutro.h"

#include "core/HubLinks.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryOutro::OutroE(eng::Ref<IntMenager> flow) {
  DataCr* data = DataCr::instance;
  if (data) data->InstDataKlas->ByloOutro = true;
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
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
    eng::Log::Error("StoryOutro: no level manager or streamer for the story's castle");
  }
  if (AudioManager::instance) AudioManager::instance->SnapMusicOff.TransitionTo(1);
  if (data) {
    data->InstDataKlas->MamMedal = true;
    data->SaveZmienne();
  }
  flow->Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  HubLinks::UstawIntro(false);
  flow->SetMyState(IntMenager::State::Gra);
}
