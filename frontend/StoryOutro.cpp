#include "frontend/StoryOutro.h"

#include "core/AudioLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryOutro::OutroE(eng::Ref<IntMenager> flow) {
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->ByloOutro = true;
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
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
    eng::Log::Error("StoryOutro: no level manager or streamer for the story's castle");
  }
  AudioLinks::SnapMusicOff(1);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) {
    pd->MamMedal = true;
    ProfileLinks::SaveZmienne();
  }
  flow->Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  if (Master::instance) Master::instance->intro = false;
  flow->SetMyState(IntMenager::State::Gra);
}
