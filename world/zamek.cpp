/*
 * Carries out a castle's reactions when other code calls them, directly or by the names registered
 * in Methods. Anything that takes time runs as a sequence started by its public method. Two flags
 * steer these: rozbity lets a single hit through, and sledzSmoka keeps the dragon watch running
 * until it fires or is cleared. The watch ends in ZapodajEfekt, which works on the bulb held by
 * the tower in WiezaSkr.
 */
#include "world/zamek.h"

#include "core/FlowLinks.h"
#include "core/GameMode.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "player/Dragon.h"
#include "player/KsiezWwiezy.h"
#include "world/Wieza.h"
#include "world/ZarowkaEfekt.h"

REGISTER_COMPONENT(zamek);

void zamek::Fields(eng::FieldVisitor& v) {
  v("SpamerCarIntro", SpamerCarIntro);
  v("CarToSpam", CarToSpam);
  v("CarToSpamOutro", CarToSpamOutro);
  v("Limuzyna", Limuzyna);
  v("KontIntro", KontIntro);
  v("KontOutro", KontOutro);
  v("KontConff", KontConff);
  v("Dorr", Dorr);
  v("SpamerZombie", SpamerZombie);
  v("ZombieToSam", ZombieToSam);
  v("SpamerZombieL", SpamerZombieL);
  v("ZombieToSamL", ZombieToSamL);
  v("AnimKam", AnimKam);
  v("KameraTarget", KameraTarget);
  v("Koliderrr", Koliderrr);
  v("Pranie", Pranie);
  v("WiezaSkr", WiezaSkr);
}

void zamek::Methods(eng::MethodTable& t) {
  t.Add("WyskokEfekt", &zamek::WyskokEfekt);
  t.Add("HetHitF", &zamek::HetHitF);
  t.Add("SprawdzajPozycjeSmokaFF", &zamek::SprawdzajPozycjeSmokaFF);
  t.Add("ZapodajEfekt", &zamek::ZapodajEfekt);
  t.Add("IntroReset", &zamek::IntroReset);
  t.Add("WyswietlLewel", &zamek::WyswietlLewel);
}

void zamek::Awake() { instance = this; }

void zamek::OnDestroy() {
  // A newer castle may already hold the slot, so an older one clears it only if it is still its
  // own.
  if (instance.get() == this) instance = nullptr;
}

void zamek::WyskokEfekt() {
  eng::Tween::RotateLocal(transform(), {0, 0, 20}, 4.5f).SetEase(eng::Ease::Punch);
}

void zamek::HetHitF() {
  eng::Log::Debug("HIt");
  // Later hits do nothing beyond the log line.
  if (rozbity) return;
  if (WiezaSkr) WiezaSkr->WiezHit();
  HubLinks::SlowMooo(0.2f, 0.1f);
  StartSequence(HetHitE());
  rozbity = true;
  eng::Tween::RotateLocal(transform(), {0, 0, -20}, 2.5f).SetEase(eng::Ease::Punch);
}

eng::Sequence zamek::HetHitE() {
  co_await eng::WaitForSeconds(0.2);
  if (WiezaSkr && WiezaSkr->KsiezWwiezySkr) WiezaSkr->KsiezWwiezySkr->RunZwiezy();
  co_await eng::WaitForSeconds(0.8);
  // The collider keeps blocking until both waits are over, 0.2 + 0.8 = 1 s into the sequence.
  if (Koliderrr) Koliderrr->SetActive(false);
  HubLinks::SlowMooo(1, 0.5f);
}

void zamek::SprawdzajPozycjeSmokaFF() {
  sledzSmoka = true;
  StartSequence(SledzSmokaE());
}

eng::Sequence zamek::SledzSmokaE() {
  co_await eng::NextFrame();
  while (sledzSmoka) {
    Dragon* d = Dragon::instance;
    // Keeps waiting while the castle is 10 or more units ahead in x: with the castle at 100, the
    // dragon must get past 90. A missing dragon counts as not yet there.
    if (!d || transform().position().x >= d->transform().position().x + 10) {
      co_await eng::NextFrame();
      continue;
    }
    if (WiezaSkr && WiezaSkr->Zarowka && WiezaSkr->Zarowka->activeInHierarchy()) ZapodajEfekt();
    // Arrival ends the watch even if the bulb was absent or inactive, so one watch gives at most
    // one effect.
    sledzSmoka = false;
  }
}

void zamek::ZapodajEfekt() {
  eng::Log::Debug("ZAROWKA");
  eng::GameObject* zarowka = WiezaSkr ? WiezaSkr->Zarowka.get() : nullptr;
  RunLinks::ZebranieZarowki(zarowka);
  if (auto szablon = eng::Engine::Get().resources().LoadPrefab(kZarowkaEfekt)) {
    eng::GameObject* efekt =
        eng::Instantiate(*szablon, {0, 0, 0}, eng::Quat::identity(), FlowLinks::AnchorCenter());
    // Gives the effect a local scale of 1 under the anchor, whatever scale the template carries.
    efekt->transform().SetLocalScale({1, 1, 1});
    if (auto* z = efekt->GetComponent<ZarowkaEfekt>())
      z->target = zarowka ? &zarowka->transform() : nullptr;
  } else {
    eng::Log::Warning("zamek: no ", kZarowkaEfekt, "; the bulb cannot end the run");
  }
  // Switched off, not destroyed, so the transform given to the effect as its target still exists.
  // An inactive bulb also fails the check in SledzSmokaE, so a later watch does not hand it out
  // again.
  if (zarowka) zarowka->SetActive(false);
}

void zamek::IntroReset() {
  if (Koliderrr) Koliderrr->SetActive(true);
}

void zamek::WyswietlLewel() { StartSequence(WyswietlLewelE()); }

eng::Sequence zamek::WyswietlLewelE() {
  co_await eng::WaitForSeconds(3);
  // The mode may have changed during the three seconds; the caption then stays away.
  if (FlowLinks::Stan() != static_cast<int>(GameMode::Gra)) co_return;
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  // Without profile data world 0 is used. An empty key gives an empty second text instead of a
  // lookup.
  const std::string swiat = LevelLinks::NazwaSwiataKlucz(pd ? pd->WybranySwiat : 0);
  FlowLinks::NapisPodwojny(
      eng::Localization::Get("Level") + " " + std::to_string(RunLinks::LewelZdobyty()),
      swiat.empty() ? std::string() : eng::Localization::Get(swiat), "Level");
}
