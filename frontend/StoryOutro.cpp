#include "frontend/StoryOutro.h"

#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "frontend/StoryCastle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

eng::Sequence StoryOutro::OutroE(eng::Ref<IntMenager> flow) {
  DataCr* data = DataCr::instance;
  if (data) data->InstDataKlas->ByloOutro = true;
  if (flow->MySetingsBtn) eng::Destroy(flow->MySetingsBtn.get());
  co_await StoryCastle::Przygotuj(flow, "StoryOutro");
  if (AudioManager::instance) AudioManager::instance->SnapMusicOff.TransitionTo(1);
  if (data) {
    data->InstDataKlas->MamMedal = true;
    data->SaveZmienne();
  }
  flow->Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  if (Master::instance) Master::instance->intro = false;
  flow->SetMyState(IntMenager::State::Gra);
}
