/*
 * Lets other code reach the run's hub through free functions without including Master or testing
 * for it. Most functions look up Master::instance, forward to it, and without a hub do nothing or
 * return a neutral value such as false, 0 or null. The hub is looked up anew on each call and
 * nothing is cached, so callers follow it as it appears and goes.
 */
#include "core/HubLinks.h"

#include <algorithm>

#include "director/Master.h"
#include "opponents/BossCar.h"
#include "platform/core/Component.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"

namespace HubLinks {
namespace {

Master* Hub() { return Master::instance; }

}  // namespace

bool JestHub() { return Hub() != nullptr; }

void ZmienListaMaterialowFluid(int zmiana) {
  if (Master* m = Hub()) m->ListaMaterialowFluid += zmiana;
}

float _time() { return Hub() ? Hub()->_time() : 0.0f; }
void SlowMooo(float TimeToSlow, float _Time) {
  if (Hub()) Hub()->SlowMooo(TimeToSlow, _Time);
}
bool Pauza() { return Hub() && Hub()->Pauza; }
// Sets only the flag; the clock keeps its speed unless SlowMooo is called as well, as FlowWindows
// does for its pauses.
void UstawPauza(bool on) {
  if (Hub()) Hub()->Pauza = on;
}
void UstawFingerDragon(bool FingerDragon) {
  if (Hub()) Hub()->FingerDragon = FingerDragon;
}
float AvrFps() { return Hub() ? Hub()->AvrFps : 0.0f; }
float Przyspieszenie() { return Hub() ? Hub()->Przyspieszenie : 0.0f; }

eng::Camera* WorldKameraREal() { return Hub() ? Hub()->WorldKameraREal.get() : nullptr; }
eng::FollowCamera2D* ProKam() { return Hub() ? Hub()->ProKam.get() : nullptr; }
eng::Camera* GuiKamera() { return Hub() ? Hub()->GuiKamera.get() : nullptr; }

void ProKamShake(const std::string& preset) {
  if (!Hub()) return;
  // The camera set aside for shaking is preferred, and the main follow camera stands in when there
  // is none.
  eng::FollowCamera2D* k = Hub()->ProKamShake ? Hub()->ProKamShake.get() : Hub()->ProKam.get();
  if (k) k->Shake(preset);
}
uint32_t LayerPoison() { return Hub() ? Hub()->LayerPoison.bits : 0u; }
uint32_t LayerGround() { return Hub() ? Hub()->LayerGround.bits : 0u; }
AudioEvent* ExploAudio() { return Hub() ? Hub()->ExploAudio.get() : nullptr; }
// The hub carries no coin burst yet: a gold bullet bursts without coins.
std::string MegaCoinZ() { return {}; }

void GameOver() {
  if (Hub()) Hub()->GameOver();
}
bool GameOverB() { return Hub() && Hub()->GameOverB; }
void WyjscieZGry() {
  if (Hub()) Hub()->WyjscieZGry();
}
// Makes the next WyjscieZGry go to the results even if a revive is held, so it has to be set
// before that call.
void UstawWyjscieWymuszone() {
  if (Hub()) Hub()->WyjscieWymuszone = true;
}
void DodajRevive() {
  if (Hub()) Hub()->ReviveLiczba += 1;
}
int ReviveLiczba() { return Hub() ? Hub()->ReviveLiczba : 0; }
int TimeInGame() { return Hub() ? Hub()->TimeInGame : 0; }
void UstawOstaniaPozycja(eng::Vec3 p) {
  if (Hub()) Hub()->OstaniaPozycja = p;
}
void SprawdzaCzySpZombi(eng::Component& host) {
  // The hub makes the sequence but the host runs it, so it is started among the host's sequences,
  // not the hub's.
  if (Hub()) host.StartSequence(Hub()->SprawdzaCzySpZombi());
}

void UstawIntro(bool intro) {
  if (Hub()) Hub()->intro = intro;
}
bool Intro() { return Hub() && Hub()->intro; }
void ZapiszObiektPooli(eng::Transform& t) {
  if (Hub()) Hub()->ZapiszObiektPooli(t);
}
std::vector<eng::Ref<eng::GameObject>>* KillerItemList() {
  // This is the hub's own list, not a copy: changes reach the hub, and the pointer must not be
  // kept beyond the hub's life.
  return Hub() ? &Hub()->KillerItemList : nullptr;
}
void UstawDethSkinName(const std::string& skin) {
  if (Hub()) Hub()->DethSkinName = skin;
}
std::string DethSkinName() { return Hub() ? Hub()->DethSkinName : std::string(); }
int DethKierunek() { return Hub() ? Hub()->DethKierunek : 0; }
eng::Transform* Gracz() { return Master::Gracz(); }
void ProKamShake(int index) {
  if (!Hub()) return;
  eng::FollowCamera2D* k = Hub()->ProKamShake ? Hub()->ProKamShake.get() : Hub()->ProKam.get();
  if (k) k->Shake(index);
}

void DodajBossa(BossCar& boss) {
  if (!Hub()) return;
  // The waiting flag at the moment of the call picks the list, and the duplicate test below looks
  // only in that one. A boss added twice with the same flag is kept once.
  auto& lista = boss.Oczekujacy ? Hub()->ListaBosowOczekujacych : Hub()->ListaBosow;
  for (const auto& r : lista) {
    if (r.get() == &boss) return;
  }
  lista.emplace_back(&boss);
}
void BossPokonany(BossCar* boss) {
  if (Hub()) Hub()->BossPokonany(boss);
}
bool BezBosow() {
  // Waiting bosses count too, so this is true only when both lists are empty or there is no hub.
  return !Hub() || (Hub()->ListaBosow.empty() && Hub()->ListaBosowOczekujacych.empty());
}
void PrzechowajBosa(eng::GameObject* BossDoPrzech) {
  if (Hub()) Hub()->PrzechowajBosa(BossDoPrzech);
}
eng::Vec3 PozNeEkranie(eng::Vec3 Poz) { return Hub() ? Hub()->PozNeEkranie(Poz) : eng::Vec3{}; }

// ---- the safe ----
int MyTime() { return Hub() ? Hub()->MyTime : 0; }
eng::GameObject* SpamSejfBOnus(eng::Vec3 Poz) {
  if (!Hub()) return nullptr;
  // The local shared pointer keeps the template alive until Spawn has returned.
  std::shared_ptr<eng::Prefab> szablon = Hub()->SejfBOnus.shared();
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (!szablon || !pool) return nullptr;
  return pool->Spawn(szablon, Poz, eng::Quat::identity());
}

// ---- coins and pickups ----
bool MamMagnez() { return Hub() && Hub()->MamMagnez; }
void UstawMamMagnez(bool on) {
  if (Hub()) Hub()->MamMagnez = on;
}
eng::Transform* CoinTopRight() { return Hub() ? Hub()->CoinTopRight.get() : nullptr; }
void UsunZPoolaObj(const eng::Transform& t) {
  if (!Hub()) return;
  // Entries whose object is already gone are dropped in the same pass. Nothing is despawned here;
  // the object merely leaves the list that HubLoops checks for off-screen objects.
  std::erase_if(Hub()->MojaPoolaObj_,
                [&t](const eng::Ref<eng::Transform>& r) { return !r || r.get() == &t; });
}

}  // namespace HubLinks
