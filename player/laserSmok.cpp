/*
 * Looks for an enemy ahead at intervals and, on finding one, shows a short beam that ends in
 * damage. PetlaE sets the pace, Sprawdz picks the target and StrzalE plays out the shot while
 * PetlaE waits. inFire, set for the length of a shot, keeps a second one from starting on the same
 * beam and markers.
 */
#include "player/laserSmok.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "opponents/EnemyLife.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(laserSmok);

void laserSmok::Fields(eng::FieldVisitor& v) {
  v("LineRenderr", LineRenderr);
  v("MaskaEnemy", MaskaEnemy);
  v("AudioFire", AudioFire);
  v("Cel", Cel);
  v("CelOko", CelOko);
}

// The loop lives from creation; switching the object off ends it for good.
void laserSmok::Awake() {
  inFire = false;
  Pokaz(false, false, false);
  StartSequence(PetlaE());
}

bool laserSmok::DragonPodZiemia() { return Dragon::instance && Dragon::instance->UnderGroundT; }

void laserSmok::Pokaz(bool promien, bool cel, bool oko) {
  if (LineRenderr) LineRenderr->SetEnabled(promien);
  if (Cel) Cel->SetActive(cel);
  if (CelOko) CelOko->SetActive(oko);
}

eng::Sequence laserSmok::PetlaE() {
  for (;;) {
    co_await eng::WaitForSeconds(0.5);
    if (Sprawdz()) {
      // After a shot these waits and the one at the loop's head add up to 1.2 s before the next
      // look.
      co_await eng::WaitForSeconds(0.2);
      co_await eng::WaitForSeconds(0.5);
    }
  }
}

bool laserSmok::Sprawdz() {
  if (!LevelLinks::JestLewelMenager() || inFire || DragonPodZiemia()) return false;
  LevelLinks::ListaTrans* wrogowie = LevelLinks::ZombiWGrzee();
  if (!wrogowie) return false;
  const eng::Vec3 z = transform().position();
  // Runs from the last entry down to index 0; an empty list ends at once.
  for (size_t i = wrogowie->size(); i-- > 0;) {
    const eng::Transform* w = (*wrogowie)[i].get();
    if (!w) continue;
    const float dx = w->position().x - z.x;
    if (dx <= 0 || dx >= kZasieg) continue;
    eng::Vec3 d = w->position() - z;
    d = d.magnitude() < 1e-5f ? eng::Vec3{} : d.normalized();
    // RayT has room for one hit, and the shot goes to that collider rather than to w: an enemy
    // standing in front of w on the line takes it instead. A hit on another layer in the mask
    // blocks the shot, and the next entry is tried.
    const int n = eng::Physics2D::RaycastNonAlloc({z.x, z.y}, {d.x, d.y}, RayT, 200, MaskaEnemy);
    if (n > 0 && RayT[0].collider &&
        RayT[0].collider->gameObject().layer() == Layers::Enemies.number) {
      StartSequence(StrzalE(RayT[0].collider));
      return true;
    }
  }
  return false;
}

// The target may vanish during a wait, so zywy is asked again after each one; the hit is then
// dropped, but the beam and inFire are still reset.
eng::Sequence laserSmok::StrzalE(eng::Ref<eng::Collider2D> cel) {
  inFire = true;
  Pokaz(false, false, true);
  co_await eng::WaitForSeconds(0.05);
  Pokaz(true, true, true);
  AudioLinks::Audio3FromString(AudioFire, eng::Random::Range(0.98f, 1.22f), 1);
  auto zywy = [&cel] { return cel && cel->gameObject().activeInHierarchy(); };
  auto punkt = [&cel] {
    eng::Vec3 p = cel->transform().position() + eng::Vec3{0, 1, 0};
    p.z = 0;
    return p;
  };
  for (int k = 0; k < kKlatkiPromienia && zywy() && !DragonPodZiemia(); ++k) {
    const eng::Vec3 p = punkt();
    if (LineRenderr) LineRenderr->SetPositions({transform().position(), p});
    if (Cel) Cel->transform().SetPosition({p.x, p.y, -2});
    co_await eng::NextFrame();
  }
  if (zywy() && !DragonPodZiemia()) {
    eng::GameObject& o = cel->gameObject();
    // Taken before Dostal, so the effects do not depend on what the hit does to the enemy.
    const eng::Vec3 p = punkt();
    const eng::Vec3 at = o.transform().position();
    ++Strzaly;
    if (EnemyLife* life = o.GetComponent<EnemyLife>()) life->Dostal(transform().position(), 10);
    if (EffectService* fx = EffectService::instance) {
      fx->SpamCzaf({p.x, p.y, -2}, 5);
      fx->ExplSpamSmallFlat(at);
      fx->BombaSpam(at, 3, 0.5f);
      fx->SpamPekniecie(at, 0.4f);
      fx->SkrawkiSpam({p.x, p.y, -2}, 10, eng::Color::black());
    }
  }
  Pokaz(false, false, false);
  inFire = false;
}
