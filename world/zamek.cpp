#include "world/zamek.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "player/Dragon.h"
#include "player/KsiezWwiezy.h"
#include "world/Wieza.h"

REGISTER_COMPONENT(zamek);

void zamek::Fields(eng::FieldVisitor& v) {
  v("Koliderrr", Koliderrr);
  v("WiezaSkr", WiezaSkr);
  v("CarToSpam", CarToSpam);
  v("SpamerCarIntro", SpamerCarIntro);
}

void zamek::Methods(eng::MethodTable& t) {
  t.Add("WyskokEfekt", &zamek::WyskokEfekt);
  t.Add("HetHitF", &zamek::HetHitF);
  t.Add("SprawdzajPozycjeSmokaFF", &zamek::SprawdzajPozycjeSmokaFF);
}

void zamek::Awake() { instance = this; }

void zamek::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void zamek::WyskokEfekt() {
  eng::Tween::RotateLocal(transform(), {0, 0, 20}, 4.5f).SetEase(eng::Ease::Punch);
}

void zamek::HetHitF() {
  eng::Log::Debug("HIt");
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
    if (!d || transform().position().x >= d->transform().position().x + 10) {
      co_await eng::NextFrame();
      continue;
    }
    if (WiezaSkr && WiezaSkr->Zarowka && WiezaSkr->Zarowka->activeInHierarchy()) ZapodajEfekt();
    sledzSmoka = false;
  }
}

void zamek::ZapodajEfekt() {
  eng::Log::Debug("ZAROWKA");
  eng::GameObject* zarowka = WiezaSkr ? WiezaSkr->Zarowka.get() : nullptr;
  RunLinks::ZebranieZarowki(zarowka);
  RunLinks::DodajZebraneKeyForMachineTemp();
  if (zarowka) zarowka->SetActive(false);
  StartSequence(KoniecZarowkiE());
}

// Stands in for the bulb's flight to the dragon on the interface, on real time as the
// flight is: once it lands, the run ends without a revive.
eng::Sequence zamek::KoniecZarowkiE() {
  co_await eng::WaitForSecondsRealtime(1.4);
  FlowLinks::UstawJestZarowkaEfekt(true);
  FlowLinks::Btn_PauzaOff();
  HubLinks::UstawWyjscieWymuszone();
  HubLinks::WyjscieZGry();
}
