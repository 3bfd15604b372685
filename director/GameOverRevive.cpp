/*
 * Takes the dragon from a death to either the results or a new life. GameOver marks the death and
 * starts GameOverE, which offers the revive pop-up or waits 2.3 s; both routes lead to
 * WyjscieZGry, which ends the run or spends a held revive and calls Odradzanie. The counters and
 * flags sit in Master, so a revive granted elsewhere is seen as soon as WyjscieZGry reads them.
 */
#include "director/GameOverRevive.h"

#include "core/RunCounters.h"
#include "platform/core/RunSummary.h"

#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "services/Achivments.h"

namespace {

const DataCr::PlayerData* Profil() {
  return DataCr::instance && DataCr::instance->InstDataKlas ? DataCr::instance->InstDataKlas.get()
                                                            : nullptr;
}

}  // namespace

void GameOverRevive::GameOver() {
  if (m_.GameOverB) return;
  // Stays set for the whole death, so further calls add no second count and no second sequence.
  // Only Odradzanie clears it here.
  m_.GameOverB = true;
  eng::RunSummary::Add(RunCounters::Deaths, 1);
  m_.StartSequence(GameOverE());
}

eng::Sequence GameOverRevive::GameOverE() {
  m_.SlowMooo(1, 0.001f);
  if (Achivments::instance) Achivments::instance->PoZabicu();
  // The offer needs an ask left, no revive in hand and a running game. With one ask and no revive
  // the pop-up comes and the asks drop to 0; with one revive in hand there is no question, and
  // after the wait WyjscieZGry spends it.
  if (m_.IleRazyPytamORevive > 0 && m_.ReviveLiczba <= 0 && Master::StanGra()) {
    m_.IleRazyPytamORevive -= 1;
    // Without the pop-up nobody could choose; the life ends as if the offer was refused.
    if (!ZrobRevivePopUp()) WyjscieZGry();
    // Nothing in this sequence waits for the answer; the choice has to come back through
    // WyjscieZGry.
    co_return;
  }
  co_await eng::WaitForSeconds(2.3);
  WyjscieZGry();
}

void GameOverRevive::WlaczRevivePopUp() { ZrobRevivePopUp(); }

bool GameOverRevive::ZrobRevivePopUp() {
  IntMenager* im = IntMenager::instance;
  const char* path = "Interface/RevivePOPUP";
  auto& res = eng::Engine::Get().resources();
  auto prefab = res.Exists(path) ? res.LoadPrefab(path) : nullptr;
  if (!prefab || !im) {
    eng::Log::Warning("Master: no revive pop-up (Interface/RevivePOPUP), the run ends");
    return false;
  }
  eng::GameObject* o = eng::Instantiate(*prefab, im->PanelDlaGUI.get());
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  im->OknoPupUpp = o;
  return true;
}

void GameOverRevive::WyjscieZGry() {
  // A forced end wins even over a held revive, which is then left unspent.
  if (m_.ReviveLiczba <= 0 || m_.WyjscieWymuszone) {
    if (IntMenager::instance) {
      IntMenager::instance->SetMyState(IntMenager::State::KoniecGry);
    } else {
      eng::Log::Warning("Master: no game flow to end the run");
    }
    return;
  }
  m_.ReviveLiczba -= 1;
  Odradzanie();
}

// Lifted out of places where the dragon may not come back, 4 units at a time, at most
// 20 times; still inside after that, the point is used as it is.
eng::Vec3 GameOverRevive::PunktOdrodzenia() {
  eng::Vec3 p = m_.OstaniaPozycja;
  for (int i = 0; i < 20; ++i) {
    // With a start at y = 2 that is blocked at 2 and 6 but free at 10, the result is 10. Blocked
    // at all 20 tests it is 82, a height that was not tested itself.
    if (eng::Physics2D::OverlapPointNonAlloc({p.x, p.y}, m_.Kol, m_.LayerGdzieSieNieOdra) == 0)
      break;
    p.y += 4;
  }
  return p;
}

void GameOverRevive::Odradzanie() {
  eng::RunSummary::Add(RunCounters::Revives, 1);
  if (LewelMenager::instance && LewelMenager::instance->Poscig && Achivments::instance) {
    Achivments::instance->OdrodzonyPodczasPoscigu = true;
  }
  IntMenager* im = IntMenager::instance;
  if (im) im->WlaczUIinGame();
  eng::Vec3 p = PunktOdrodzenia();
  if (auto flash = eng::Engine::Get().resources().LoadPrefab("Pref/Blyskwaica")) {
    eng::Transform* kont = im && im->DoSkasowania ? &im->DoSkasowania->transform() : nullptr;
    eng::GameObject* o = eng::Instantiate(*flash, p, eng::Quat::identity(), kont);
    o->transform().SetLocalScale({1, 1, 1});
    eng::Destroy(o, 5);
  }
  AudioManager* am = AudioManager::instance;
  if (am && m_.ExploAudio) {
    if (eng::AudioSource* s = am->Audio3Source()) m_.ExploAudio->Play(*s, 1);
  }
  PlayerManager* pm = PlayerManager::instance;
  Inventory* inv = Inventory::instance;
  if (pm) {
    const DataCr::PlayerData* pd = Profil();
    int d = inv ? inv->WybranySkomkId : 0;
    // Life is the armour level of the chosen dragon plus one, so level 3 gives 4. With no profile,
    // or an id outside the list, armour counts as 0 and the life is 1.
    int armour = pd && d >= 0 && d < static_cast<int>(pd->UgradeArmorDragon.size())
                     ? pd->UgradeArmorDragon[static_cast<size_t>(d)]
                     : 0;
    pm->LifeMaxSetup = static_cast<float>(armour + 1);
    pm->SetLife(pm->LifeMaxSetup);
  }
  if (am) am->Audio3FromString("ROBOTIC_T", 1, 1);
  m_.BombaSpam(p, 15, 1);
  m_.ExplodSpam(p, nullptr);
  if (am && m_.ExploAudio) {
    if (eng::AudioSource* s = am->Audio2Source()) m_.ExploAudio->Play(*s, 1);
  }
  if (pm && inv && inv->WybSmokNaStale) {
    pm->ZmianaSmokaFunkja(inv->WybSmokNaStale->SciezkaDoDragona, p);
  } else {
    eng::Log::Warning("Master: no run statistics or chosen dragon; the dragon is not brought back");
  }
  // Cleared last: until here GameOver returns at once, so nothing the calls above set off directly
  // can start a second death.
  m_.GameOverB = false;
}
