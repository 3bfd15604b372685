/*
 * Brings one loaded segment into the world. Awake decides its fate from the state of SpamWorld: it
 * files the segment in BiblLeweli with its content off, or starts StartF to place it at once.
 * StartF takes the shared PozOfEnd as its position and moves that end on for the next segment,
 * then shows the content, registers the far planes, hands over the logo and sets up castle parts
 * and spawn points. OnDisable takes the planes out of the parallax lists again. A boss-spawn
 * segment also loads the next castle's tower in a sequence of its own.
 */
#include "director/Lewel.h"

#include "world/MyParalaxa.h"

#include "core/ExtensionMethods.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/SpamPoint.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/MyParalaxa.h"
#include "world/SpamBud.h"
#include "world/Wieza.h"
#include "world/zamek.h"

REGISTER_COMPONENT(Lewel);

// LogoPozLokal is left out because Awake derives it from Logo.
void Lewel::Fields(eng::FieldVisitor& v) {
  v("JesetemLewelem", JesetemLewelem);
  v("KoniecPoz", KoniecPoz);
  v("Kontener", Kontener);
  v("PlanParalax", PlanParalax);
  v("Logo", Logo);
  v("PodLogoBtn", PodLogoBtn);
  v("KamCel1", KamCel1);
  v("JestZamek", JestZamek);
  v("WiezaName", WiezaName);
  v("BossKontZamek", BossKontZamek);
  v("BossSpam", BossSpam);
  v("SpamBudLista", SpamBudLista);
  v("SpamPLista", SpamPLista);
  v("TrigBud", TrigBud);
  v("ScenName", ScenName);
}

bool Lewel::IsCastleName(const std::string& name) { return LewelMenager::IsCastleName(name); }

namespace {

bool WGrze() { return IntMenager::instance && IntMenager::instance->Is(IntMenager::State::Gra); }

bool Testowanie() { return IntMenager::instance && IntMenager::instance->Testowanie; }

}  // namespace

void Lewel::Awake() {
  // Taken before any of the returns below, since StartF puts the logo back to this place whenever
  // the segment is placed.
  if (Logo) LogoPozLokal = Logo->localPosition();
  SpamWorld* sw = SpamWorld::instance;
  if (!sw) return;
  if (sw->TrybMenu) {
    if (IsCastleName(ScenName)) {
      sw->StartSequence(sw->DodajLewelZamek(this));
      StartSequence(StartF());
    }
    return;
  }
  // The library key is the name SpamWorld is loading at the moment, not ScenName, so
  // WczytywanyLewelName must still be set when Awake runs. If that name is already filed, a
  // regular segment keeps out: it neither replaces the entry nor places itself.
  const bool wBibliotece = sw->BiblLeweli.count(sw->WczytywanyLewelName) != 0;
  if (!wBibliotece && !Testowanie() && !IsCastleName(ScenName)) {
    // Parked until the streamer hands it out.
    sw->BiblLeweli[sw->WczytywanyLewelName] = this;
    if (Kontener) Kontener->SetActive(false);
    return;
  }
  // A castle places itself below, once: in the test mode it would be placed twice.
  if (!wBibliotece && Testowanie() && !IsCastleName(ScenName)) {
    eng::Log::Debug("TestoMode ", ScenName);
    StartSequence(StartF());
  }
  if (IsCastleName(ScenName) && WGrze()) {
    StartSequence(StartF());
    sw->LewelZamekBossa.push_back(this);
  }
}

void Lewel::OnDisable() {
  // The planes leave the parallax lists with their segment.
  MyParalaxa* px = MyParalaxa::instance;
  if (!px || PlanParalax.empty()) return;
  MyParalaxa::Usun(px->Plan6, PlanParalax[0].get());
  if (PlanParalax.size() > 1) MyParalaxa::Usun(px->Plan7, PlanParalax[1].get());
}

eng::Sequence Lewel::StartF() {
  if (SpamWorld* sw = SpamWorld::instance) {
    if (Kontener && Kontener->activeSelf()) Kontener->SetActive(false);
    transform().SetPosition(sw->PozOfEnd);
    // Each placed segment starts where the last one ended. With PozOfEnd.x at 100 and KoniecPoz.x
    // at 40, this one stands at 100, the next at 140, and 140 is what goes into ListaPozXStart.
    sw->PozOfEnd = sw->PozOfEnd + KoniecPoz;
    if (!sw->TrybMenu) {
      sw->ListaPozXStart.push_back(sw->PozOfEnd.x);
      sw->ListaLewSkr.push_back(this);
      ++sw->PostawioneSegmenty;
      eng::RunSummary::Set(RunCounters::SegmentsPlaced, sw->PostawioneSegmenty);
      if (Testowanie()) sw->StartSequence(sw->KasujLewelTestMode());
    } else if (IsCastleName(ScenName)) {
      if (IntMenager::instance) IntMenager::instance->WczytanyLewel = this;
      // The menu's castle ends menu mode, so segments that wake after this take the game branch of
      // Awake.
      sw->TrybMenu = false;
    }
    sw->Wczytuje = false;
    if (Kontener) Kontener->SetActive(true);
    if (PodLogoBtn && PodLogoBtn->parent()) {
      eng::Transform* holder = PodLogoBtn->parent();
      eng::Vec3 p = holder->localPosition();
      holder->SetLocalPosition({19.5f, 12.5f, p.z});
    }
    for (size_t i = 0; i < PlanParalax.size(); ++i) {
      eng::Transform* plan = PlanParalax[i];
      if (!plan) continue;
      float s = 1;
      if (RunLinks::ParlalaxaDane(static_cast<int>(i), s)) {
        plan->SetLocalScale({s, s, s});
      } else {
        // More planes than the run hub has scales for: the plane keeps its own.
        eng::Log::Debug("Lewel ", ScenName, ": no scale for plane ", i, ", kept as authored");
      }
      // The segment's own far planes start where the parallax would have carried them.
      MyParalaxa* px = MyParalaxa::instance;
      // Uses world positions, so the segment must already stand in its final place. The plane's
      // distance from the camera is stretched by the factor: plane at 50, camera at 10 and factor
      // 0.5 give 50 + 40 * 0.5 = 70.
      if (i < 2 && px && px->cam) {
        float f = i == 0 ? px->parralaxaScale6 : px->parralaxaScale7;
        eng::Vec3 p = plan->position();
        eng::Vec3 c = px->cam->position();
        plan->SetPosition({p.x + (p.x - c.x) * f, p.y + (p.y - c.y) * f, p.z});
        (i == 0 ? px->Plan6 : px->Plan7).emplace_back(plan);
      }
    }
    if (Logo && Master::instance && IntMenager::instance) {
      // The segment's logo goes to both managers first; after that Logo holds whatever SprawdzLogo
      // returns, and it is this object that the castle branch below may hide.
      Logo->SetLocalPosition(LogoPozLokal);
      IntMenager::instance->LogoDragon = Logo;
      Master::instance->LogoObiekt = Logo;
      Logo = IntMenager::instance->SprawdzLogo();
    }
  }
  if (JestZamek && LewelMenager::instance) {
    LewelMenager& lm = *LewelMenager::instance;
    if (zamek* z = zamek::instance) {
      if (z->Koliderrr) z->Koliderrr->SetActive(false);
      if (Wieza* w = z->WiezaSkr) {
        // Both flags come from LewelMenager::KtoryLewelF, which sets them when it hands out the
        // castle's name, before this segment is placed.
        if (lm.SpamujZamekPoZBossa && w->Ksiezniczka) w->Ksiezniczka->SetActive(false);
        if (w->Zarowka) w->Zarowka->SetActive(lm.czyJestZarowkaWZamku);
      }
      if (RunLinks::NabityZdobytyLewel()) {
        if (Logo) Logo->gameObject().SetActive(false);
        z->SprawdzajPozycjeSmokaFF();
      }
    }
  }
  // Runs after Kontener is switched on: a point below it would otherwise count as inactive and be
  // passed over.
  for (auto& p : SpamPLista) {
    if (p && p->gameObject().activeInHierarchy()) p->Wlacz();
  }
  for (auto& t : TrigBud) {
    if (t) t->gameObject().SetActive(true);
  }
  if (BossSpam && LewelMenager::instance) StartSequence(WiezaNastepnegoZamkuE());
  co_await eng::NextFrame();
}

eng::Sequence Lewel::WiezaNastepnegoZamkuE() {
  LewelMenager& lm = *LewelMenager::instance;
  const DataCr::PlayerData* pd = DataCr::instance && DataCr::instance->InstDataKlas
                                     ? DataCr::instance->InstDataKlas.get()
                                     : nullptr;
  if (!pd) co_return;
  const int swiat = pd->WybranySwiat;
  int nastepny = pd->Zamek + 1;
  // Wraps to the first castle: with IloscZamkow at 6, castle 5 is followed by 0.
  if (nastepny > lm.IloscZamkow - 1) nastepny = 0;
  if (swiat < 0 || swiat >= static_cast<int>(lm.NazwyZamkow.size()) ||
      nastepny >= static_cast<int>(lm.NazwyZamkow[static_cast<size_t>(swiat)].size())) {
    eng::Log::Warning("Lewel ", ScenName, ": no tower name for world ", swiat, " castle ",
                      nastepny);
    co_return;
  }
  // Copied before the wait below, so the profile pointer is not needed once the sequence resumes.
  const int klucze = swiat < static_cast<int>(pd->KeyForMachine.size())
                         ? pd->KeyForMachine[static_cast<size_t>(swiat)]
                         : 0;
  const std::string path =
      "Wieze/" + lm.NazwyZamkow[static_cast<size_t>(swiat)][static_cast<size_t>(nastepny)];
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(path);
  co_await eng::WaitAsync(req);
  // The game may have been left while the template was loading; no tower is then created.
  if (!WGrze()) co_return;
  if (!req->asset) {
    eng::Log::Warning("Lewel ", ScenName, ": tower '", path, "' did not load");
    co_return;
  }
  eng::GameObject* wieza = eng::Instantiate(*req->asset, &transform());
  if (!wieza) co_return;
  // Passing false keeps the local values instead of the world place; without a BossKontZamek the
  // tower stays a direct child of the segment.
  if (BossKontZamek) wieza->transform().SetParent(BossKontZamek, false);
  wieza->transform().SetLocalPosition({0, 0, 0.6f});
  ExtensionMethods::SetLayerRecursively(*wieza, Layers::DistantTower.number);
  wieza->transform().SetLocalScale({2, 2, 2});
  if (Wieza* w = wieza->GetComponent<Wieza>()) {
    if (w->Ksiezniczka) w->Ksiezniczka->SetActive(false);
    // The keys of the current run are read only now, after the load. Four stored and two fresh
    // ones make 6, which switches Zarowka off, the same limit KtoryLewelF uses.
    if (w->Zarowka && klucze + RunLinks::ZebraneKeyForMachineTemp() >= 6) {
      w->Zarowka->SetActive(false);
    }
  }
}
