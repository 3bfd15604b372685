/*
 * Runs one store page as a strip of sub-pages set side by side, with arrows, a sliding animation
 * and a count of affordable purchases. AwakeFF lays out the strip, and Start sets the arrows and
 * may open a later sub-page. Next and Back go through SetIdStr, which updates idStrTemp and the
 * arrows before AnimujKarte moves the strip.
 */
#include "frontend/strona.h"

#include "core/AudioLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "frontend/ItemStore.h"
#include "frontend/MiniStrona.h"
#include "frontend/Store.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIButton.h"

REGISTER_COMPONENT(strona);

namespace {

constexpr float kSzerokoscStrony = 1000;

void Wlacz(const eng::Ref<eng::GameObject>& arrow, bool on) {
  if (!arrow) return;
  if (auto* b = arrow->GetComponent<eng::UIButton>()) b->SetIsEnabled(on);
}

void Graj(const eng::Ref<eng::GameObject>& o) {
  if (!o) return;
  if (auto* p = o->GetComponent<eng::ParticleSystem>()) p->Play();
}

}  // namespace

void strona::Fields(eng::FieldVisitor& v) {
  v("AnimKont", AnimKont);
  v("MiniStronaList", MiniStronaList);
  v("MyKatTogle", MyKatTogle);
  v("KontenerItemsow", KontenerItemsow);
  v("KontenerNapisow", KontenerNapisow);
  v("PartEfektR", PartEfektR);
  v("PartEfektL", PartEfektL);
  v("BtnL", BtnL);
  v("BtnR", BtnR);
  v("TutKupNoweSmoki", TutKupNoweSmoki);
  v("StronaZeSmokami", StronaZeSmokami);
}

void strona::AwakeFF() {
  if (BtnL) BtnL->SetActive(false);
  if (BtnR) BtnR->SetActive(false);
  for (int k = 0; k < IleStron(); ++k) {
    MiniStrona* m = MiniStronaList[k].get();
    if (!m) continue;
    // ZapiszPozycje runs before the sub-page is moved to its place in the strip.
    m->ZapiszPozycje();
    for (const auto& tile : m->ItemsyDoAnim) {
      if (tile) tile->MojaStrona = this;
    }
    // Sub-page 2 stands at x 2000, so the strip must move to -2000 to show it.
    m->transform().SetLocalPosition({kSzerokoscStrony * k, 0, 0});
  }
}

void strona::Start() {
  // The arrows come in with the page; a single sub-page has both switched off.
  if (BtnL) BtnL->SetActive(true);
  if (BtnR) BtnR->SetActive(true);
  Wlacz(BtnL, IleStron() > 1 && idStrTemp > 0);
  Wlacz(BtnR, IleStron() > 1 && idStrTemp < IleStron() - 1);
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!StronaZeSmokami || !pd) return;
  // The list may be shorter than the index asked for, which counts as not equipped.
  auto equipped = [pd](size_t i) {
    return i < pd->EquipSmokiNaStale.size() && pd->EquipSmokiNaStale[i];
  };
  if (equipped(1)) SetIdStr(1);
  // This test comes second, so sub-page 2 wins when both are equipped.
  if (equipped(2)) SetIdStr(2);
}

void strona::SetIdStr(int v) {
  // Choosing the current sub-page again is not counted as a page turn.
  if (v != idStrTemp) eng::RunSummary::Add(RunCounters::Pages, 1);
  idStrTemp = v;
  const bool jedna = IleStron() <= 1;
  Wlacz(BtnL, !jedna && v > 0);
  Wlacz(BtnR, !jedna && v < IleStron() - 1);
  if (v == 0) {
    if (TutKupNoweSmoki) TutKupNoweSmoki->SetActive(true);
  } else {
    if (TutKupNoweSmoki) TutKupNoweSmoki->SetActive(false);
    if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->Tutorial4 = true;
  }
  // On a hidden page the index and arrows still change, but the strip does not slide.
  if (gameObject().activeInHierarchy()) StartSequence(AnimujKarte(v));
}

void strona::Next() {
  if (idStrTemp < IleStron() - 1) SetIdStr(idStrTemp + 1);
}

void strona::Back() {
  if (idStrTemp > 0) SetIdStr(idStrTemp - 1);
}

void strona::Zmiana() {
  if (Store* s = Store::instance.get()) s->PokazStrone(this);
}

// Adds up the count afresh, so repeated calls do not inflate it. Each tile is set up before its
// count is read; tiles with 2, 0 and 1 give 3.
void strona::OdswiezItemsyF() {
  RrzeczyNaKtoreMnieStac = 0;
  for (const auto& m : MiniStronaList) {
    if (!m) continue;
    for (const auto& tile : m->ItemsyDoAnim) {
      if (!tile) continue;
      tile->StartSetupF();
      RrzeczyNaKtoreMnieStac += tile->RzeczyNaKtoreCieStac;
    }
  }
}

eng::Sequence strona::AnimujKarte(int id) {
  Anim.Kill();
  // An earlier timer left running would switch off the sub-page that this call is about to show.
  Anim2.Kill();
  AudioLinks::Audio1FromString("WHOOSH_2", eng::Random::Range(0.89f, 1.22f), 1);
  if (id >= 0 && id < IleStron() && MiniStronaList[id]) {
    MiniStronaList[id]->gameObject().SetActive(true);
  }
  if (AnimKont) {
    const float cel = -kSzerokoscStrony * id;
    const float x = AnimKont->localPosition().x;
    // A strip that must move left is paging to the right: from 0 to -1000 plays the right effect.
    // When it is already in place, neither plays.
    if (x > cel) Graj(PartEfektR);
    if (x < cel) Graj(PartEfektL);
    Anim = eng::Tween::MoveLocal(*AnimKont, {cel, 0, 0}, 0.6f).SetEase(eng::Ease::SineOut);
  }
  eng::Ref<strona> self = this;
  // The timer outlasts the 0.6 second slide by a hair, so the old sub-page stays visible until it
  // has left.
  Anim2 = eng::Tween::Timer(0.61f, this).OnComplete([self, id] {
    if (!self) return;
    for (int k = 0; k < self->IleStron(); ++k) {
      if (k != id && self->MiniStronaList[k])
        self->MiniStronaList[k]->gameObject().SetActive(false);
    }
  });
  // The tweens are not awaited; they go on after this sequence ends.
  co_await eng::NextFrame();
}
