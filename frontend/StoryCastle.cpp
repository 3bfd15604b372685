#include "frontend/StoryCastle.h"

#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/SpamWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

eng::Sequence StoryCastle::Przygotuj(eng::Ref<IntMenager> flow, const char* story) {
  if (Master::instance) Master::instance->intro = true;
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
    eng::Log::Error(story, ": no level manager or streamer for the story's castle");
  }
}
