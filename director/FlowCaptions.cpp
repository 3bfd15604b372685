/*
 * Shows captions by loading a template, placing it under the flow's caption panel and handing the
 * text to its EfektNapis component. The one-line and two-line calls both start NapisE on the flow
 * and return at once, so a caption appears some frames later, when the load is done. The
 * failed-save notice takes the same path, held back by a count of failures already seen and a flag
 * for the current run.
 */
#include "director/FlowCaptions.h"

#include <memory>

#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "frontend/EfektNapis.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/Localization.h"

void FlowCaptions::NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                                 const std::string& KtoreKoloryPaska) {
  eng::Log::Debug("Napis [", KtoreKoloryPaska, "] ", NapisGora, " / ", NapisDol);
  flow_.StartSequence(NapisE(NapisGora, NapisDol, KtoreKoloryPaska, true));
}

void FlowCaptions::NapisPojedynczyy(const std::string& Pojedynczy,
                                    const std::string& KtoreKoloryPaska) {
  eng::Log::Debug("Napis [", KtoreKoloryPaska, "] ", Pojedynczy);
  flow_.StartSequence(NapisE(Pojedynczy, "", KtoreKoloryPaska, false));
}

// The strings are taken by value because the sequence waits for the load, by which time the
// caller's arguments may be gone.
eng::Sequence FlowCaptions::NapisE(std::string Gora, std::string Dol, std::string KtoreKoloryPaska,
                                   bool Podwojny) {
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/EfektNapis");
  while (!load->done) co_await eng::NextFrame();
  if (!load->asset) co_return;  // the loader has named the file
  if (!flow_.PanelDlaGUI) {
    eng::Log::Warning("IntMenager: no caption panel (PanelDlaGUI); caption '", Gora, "' dropped");
    co_return;
  }
  eng::GameObject* o = eng::Instantiate(*load->asset, flow_.PanelDlaGUI.get());
  o->transform().SetLocalPosition({0, 150, 0});
  o->transform().SetLocalScale({1, 1, 1});
  EfektNapis* napis = o->GetComponent<EfektNapis>();
  if (!napis) {
    eng::Log::Error("IntMenager: Interface/EfektNapis has no EfektNapis component");
    // The new object is removed again, so that no caption without text stays on the panel.
    eng::Destroy(o);
    co_return;
  }
  // Other keys keep the template's own colours.
  if (KtoreKoloryPaska == "BossFight") {
    napis->SetupKoloryBossFight();
  } else if (KtoreKoloryPaska == "PowerUp") {
    napis->SetupKoloryPowerUp();
  } else if (KtoreKoloryPaska == "Level") {
    napis->SetupKoloryLewel();
  }
  if (Podwojny) {
    napis->SpawnNapisPodwojnyTekst(Gora, Dol);
  } else {
    napis->SpawnNapisPojedynczyTekst(Gora);
  }
}

void FlowCaptions::PowiadomONieudanymZapisie() {
  DataCr* dane = DataCr::instance;
  if (!dane || dane->NieudaneZapisy == zapisyWidziane_) return;
  // The count is noted before the once-a-run test, so a failure kept quiet in this run is not told
  // in the next. Count 1 gives a caption, 2 in the same run does not; after NowyBieg 2 stays quiet
  // and 3 is told.
  zapisyWidziane_ = dane->NieudaneZapisy;
  if (zapisZgloszonyWBiegu_) return;
  zapisZgloszonyWBiegu_ = true;
  // The reason is in the log already, with the failed save.
  NapisPojedynczyy(eng::Localization::Get("PROGRESS_NOT_SAVED"), "");
}
