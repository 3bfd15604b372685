#include "director/HubLoops.h"

#include <vector>

#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "services/Achivments.h"

eng::Sequence HubLoops::SprawdzamMojaPoole() {
  for (;;) {
    co_await eng::WaitForSeconds(3);
    KrokPetli();
  }
}

void HubLoops::KrokPetli() {
  const bool gra = Master::StanGra();
  if (m_.MyTime < 180 && gra) {
    m_.MyTime += 3;
  } else if (!m_.TimeSprawdzone && m_.MyTime >= 180 && gra && PlayerManager::instance &&
             !PlayerManager::instance->BylWalniety) {
    m_.TimeSprawdzone = true;
    if (Achivments::instance) Achivments::instance->Sprawdz("EasyBreezy");
  }
  m_.TimeInGame += 3;
  if (Master::Gracz()) {
    LewelMenager* lm = LewelMenager::instance;
    if (lm) lm->SprCzySpamZomiee();
    if (Inventory::instance) Inventory::instance->SprawdzListePowerUpp();
    if (lm) {
      lm->SprCzySpamScigacz();
      lm->SprCzySpamLatajacy();
    }
    bool test = IntMenager::instance && IntMenager::instance->Testowanie;
    if (!test && SpamWorld::instance) m_.StartSequence(SpamWorld::instance->KasujLewel());
  }
  CzyscPoole();
}

// An entry whose object is gone, reused by the pool or switched off (a despawn switches
// it off) is dropped without a despawn: the pool must never get one object back twice.
void HubLoops::CzyscPoole() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  eng::Camera* cam = eng::Camera::main();
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  std::erase_if(m_.MojaPoolaObj_, [&](const eng::Ref<eng::Transform>& r) {
    eng::Transform* t = r.get();
    if (!t || !r.SameLife() || !t->gameObject().activeInHierarchy() || !pool) return true;
    if (!cam || !Master::Gracz()) return false;
    eng::Vec3 s = cam->WorldToScreenPoint(t->position());
    if (s.x / w < -0.5f || s.y / h < -5) {
      // Only what this pool handed out goes back to it; anything else just leaves the list.
      pool->Despawn(&t->gameObject());
      return true;
    }
    return false;
  });
}

void HubLoops::ZapiszObiektPooli(eng::Transform& t) {
  for (const auto& r : m_.MojaPoolaObj_) {
    if (r.get() == &t) return;
  }
  m_.MojaPoolaObj_.emplace_back(&t);
}

// Started by the run start on the flow manager. The check after the last wait runs even
// when the run ended during that wait.
eng::Sequence HubLoops::SprawdzaCzySpZombi() {
  for (;;) {
    if (!Master::StanGra()) co_return;
    co_await eng::WaitForSeconds(8);
    ++m_.SprawdzeniaZombi;
    if (LewelMenager::instance) LewelMenager::instance->SprCzySpamZomiee();
  }
}
