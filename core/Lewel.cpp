/*
 * Places a level segment at the end of the world built so far and hooks its parts up to the
 * managers. When the streamer is in menu mode and the segment is a castle, Awake starts
 * DodajLewelZamek on the streamer and StartF on itself. StartF reads and then moves the streamer's
 * PozOfEnd, so the order in which segments run it decides where they stand.
 */
#include "core/Lewel.h"

#include "core/IntMenager.h"
#include "core/LewelMenager.h"
#include "core/Master.h"
#include "core/SpamWorld.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "world/zamek.h"

REGISTER_COMPONENT(Lewel);

void Lewel::Fields(eng::FieldVisitor& v) {
  v("JesetemLewelem", JesetemLewelem);
  v("KoniecPoz", KoniecPoz);
  v("Kontener", Kontener);
  v("Logo", Logo);
  v("PodLogoBtn", PodLogoBtn);
  v("KamCel1", KamCel1);
  v("JestZamek", JestZamek);
  v("WiezaName", WiezaName);
  v("BossKontZamek", BossKontZamek);
  v("BossSpam", BossSpam);
  v("TrigBud", TrigBud);
  v("ScenName", ScenName);
}

bool Lewel::IsCastleName(const std::string& name) { return name.size() >= 4 && name[2] == 'Z'; }

void Lewel::Awake() {
  // Read before StartF moves the logo, which puts it back to this spot.
  if (Logo) LogoPozLokal = Logo->localPosition();
  SpamWorld* sw = SpamWorld::instance;
  if (sw && sw->TrybMenu) {
    if (IsCastleName(ScenName)) {
      sw->StartSequence(sw->DodajLewelZamek(this));
      StartSequence(StartF());
    }
    return;
  }
  // Run mode: filing in the segment library comes with the streaming of runs.
}

eng::Sequence Lewel::StartF() {
  if (SpamWorld* sw = SpamWorld::instance) {
    if (Kontener && Kontener->activeSelf()) Kontener->SetActive(false);
    transform().SetPosition(sw->PozOfEnd);
    // The end moves after placing: with PozOfEnd x at 100 and KoniecPoz x at 40, this segment
    // stands at 100 and the next at 140.
    sw->PozOfEnd = sw->PozOfEnd + KoniecPoz;
    if (!sw->TrybMenu) {
      sw->ListaPozXStart.push_back(sw->PozOfEnd.x);
      sw->ListaLewSkr.push_back(this);
    } else if (IsCastleName(ScenName)) {
      if (IntMenager::instance) IntMenager::instance->WczytanyLewel = this;
      // Leaving menu mode here sends later segments down the run branch above.
      sw->TrybMenu = false;
    }
    sw->Wczytuje = false;
    if (Kontener) Kontener->SetActive(true);
    if (PodLogoBtn && PodLogoBtn->parent()) {
      eng::Transform* holder = PodLogoBtn->parent();
      eng::Vec3 p = holder->localPosition();
      holder->SetLocalPosition({19.5f, 12.5f, p.z});
    }
    if (Logo && Master::instance && IntMenager::instance) {
      Logo->SetLocalPosition(LogoPozLokal);
      // Both managers get the segment's own logo before Logo is overwritten with what SprawdzLogo
      // returns.
      IntMenager::instance->LogoDragon = Logo;
      Master::instance->LogoObiekt = Logo;
      Logo = IntMenager::instance->SprawdzLogo();
    }
  }
  if (JestZamek && LewelMenager::instance && zamek::instance && zamek::instance->Koliderrr) {
    zamek::instance->Koliderrr->SetActive(false);
  }
  co_await eng::NextFrame();
}
