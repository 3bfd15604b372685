/*
 * Moves bosses between the hub's two lists as they fall and holds one boss back at a time.
 * BossPokonany removes the fallen boss, reports the castle won when both lists are empty, and
 * otherwise brings in the next waiting boss, if there is one. PrzechowajBosa switches a boss off
 * and starts PrzechowalniaBossa, which brings it back once fewer than two are fighting or the run
 * is over.
 */
#include "director/BossRegistry.h"

#include <algorithm>
#include <vector>

#include "director/LewelMenager.h"
#include "director/Master.h"
#include "opponents/BossCar.h"
#include "opponents/MegaBossSpamer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {

void Usun(std::vector<eng::Ref<BossCar>>& lista, const BossCar* boss) {
  auto it = std::find_if(lista.begin(), lista.end(),
                         [boss](const eng::Ref<BossCar>& r) { return r.get() == boss; });
  if (it != lista.end()) lista.erase(it);
}

bool Pusta(std::vector<eng::Ref<BossCar>>& lista) {
  std::erase_if(lista, [](const eng::Ref<BossCar>& r) { return !r; });
  return lista.empty();
}

}  // namespace

int BossRegistry::ZywychBosow() const {
  int n = 0;
  for (const auto& b : m_.ListaBosow) n += b ? 1 : 0;
  return n;
}

eng::Vec3 BossRegistry::PozaEkranemPrawoGora() const {
  eng::Camera* cam = eng::Camera::main();
  eng::Vec3 w = cam ? cam->ViewportToWorldPoint({2, 2, 10}) : eng::Vec3{};
  return {w.x, w.y, 0};
}

void BossRegistry::BossPokonany(BossCar* boss) {
  if (!boss) return;
  Usun(boss->Oczekujacy ? m_.ListaBosowOczekujacych : m_.ListaBosow, boss);
  // Stored first because && would skip the call while bosses still fight, and front() below needs
  // the list cleared of dead references.
  bool oczekujacyPusta = Pusta(m_.ListaBosowOczekujacych);
  if (Pusta(m_.ListaBosow) && oczekujacyPusta) {
    if (LewelMenager::instance) LewelMenager::instance->ZdobytyZamekk();
  }
  if (m_.ListaBosowOczekujacych.empty()) return;
  // At most one waiting boss comes in per fallen boss, first come first.
  BossCar* next = m_.ListaBosowOczekujacych.front();
  // Cleared so that this boss's own fall later removes it from the fighting list.
  next->Oczekujacy = false;
  next->WylaczOczekujacego();
  eng::GameObject& o = next->gameObject();
  if (!o.activeSelf()) {
    o.transform().SetPosition(PozaEkranemPrawoGora());
    o.SetActive(true);
  }
  bool jest = false;
  // A second entry would outlast Usun, which removes only the first match, and the list would not
  // count as empty while the boss object exists.
  for (const auto& b : m_.ListaBosow) jest = jest || b.get() == next;
  if (!jest) m_.ListaBosow.emplace_back(next);
  Usun(m_.ListaBosowOczekujacych, next);
}

void BossRegistry::PrzechowajBosa(eng::GameObject* BossDoPrzech) {
  // Only one boss can be held; a second one stays as it is.
  if (!BossDoPrzech || m_.BossPrzchowywany) return;
  BossDoPrzech->SetActive(false);
  m_.StartSequence(PrzechowalniaBossa(BossDoPrzech));
}

eng::Sequence BossRegistry::PrzechowalniaBossa(eng::Ref<eng::GameObject> boss) {
  m_.BossPrzchowywany = boss;
  if (Master::StanGra()) {
    co_await eng::WaitForSeconds(1);
    while (ZywychBosow() >= 2 && Master::StanGra()) co_await eng::WaitForSeconds(1);
  }
  eng::Vec3 p = PozaEkranemPrawoGora();
  if (eng::GameObject* held = m_.BossPrzchowywany) {
    if (auto* spamer = held->GetComponent<MegaBossSpamer>()) spamer->JestemGotowyDoSpam = true;
    held->transform().SetPosition(p);
  }
  // The run may have ended meanwhile and its pools gone with it: a held boss that no
  // longer exists stays gone.
  if (boss) boss->SetActive(true);
  // Frees the place, so that PrzechowajBosa accepts a boss again.
  m_.BossPrzchowywany = nullptr;
}
