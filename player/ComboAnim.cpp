/*
 * Runs a caption in two stages on one coroutine, LotE: a short rise from the requested point, then
 * a flight to the place Cel gives. The flight is two tweens, one for each axis, that write through
 * SetPozX and SetPozY. The end of the horizontal one calls Przylot, which puts the caption away
 * and raises the counter. OnDisable stops all three tweens, so none moves a caption that has been
 * put away.
 */
#include "player/ComboAnim.h"

#include "core/EffectService.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "player/ComboJumpWin.h"

REGISTER_COMPONENT(ComboAnim);

void ComboAnim::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("ComboMedal", ComboMedal);
  v("TimeWyskok", TimeWyskok);
  v("TimePrzerwa", TimePrzerwa);
  v("TimeX", TimeX);
  v("TimeY", TimeY);
}

float ComboAnim::PozX() const { return transform().position().x; }
void ComboAnim::SetPozX(float x) {
  eng::Vec3 p = transform().position();
  transform().SetPosition({x, p.y, 0});
}
float ComboAnim::PozY() const { return transform().position().y; }
void ComboAnim::SetPozY(float y) {
  eng::Vec3 p = transform().position();
  transform().SetPosition({p.x, y, 0});
}

// Read while the pool is spawning it: two captions of one frame keep their own places.
void ComboAnim::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  Poz = m->pola.PozCombo;
  if (Label) Label->SetLocalScale({0.5f, 0.5f, 0.5f});
  transform().SetPosition(m->PozNaGui(Poz, transform()));
  StartSequence(LotE());
}

void ComboAnim::OnSpawned() { transform().SetLocalScale({1, 1, 1}); }

void ComboAnim::OnDisable() {
  tween.Kill();
  AnimX.Kill();
  AnimY.Kill();
}

// A missing window, star or label gives the caption's own place, so the flight still runs its time
// and the arrival still counts.
eng::Vec3 ComboAnim::Cel() const {
  if (ComboMedal) {
    ComboJumpWin* okno = RunLinks::CJumpSkr();
    // A negative index would turn into a huge one here and fail the size test.
    const size_t k = static_cast<size_t>(Ktory);
    if (okno && k < okno->StarsJump.size() && okno->StarsJump[k]) {
      return okno->StarsJump[k]->position();
    }
    return transform().position();
  }
  eng::Transform* label = RunLinks::MozgiLabel();
  return label ? label->position() + eng::Vec3{0.1f, 0, 0} : transform().position();
}

eng::Sequence ComboAnim::LotE() {
  // Fixed at launch: after 7 perfect jumps the caption aims at index 2, even if another jump is
  // counted while it flies.
  Ktory = RunLinks::PerfectJumps() % 5;
  const float y0 = PozY();
  tween = eng::Tween::FloatTo(
              this, [this] { return PozY(); }, [this](float y) { SetPozY(y); },
              y0 + eng::Random::Range(0.3f, 0.6f), TimeWyskok)
              .SetEase(eng::Ease::CircOut)
              .SetUnscaled();
  // With the default times this wait ends 0.09 s before the rise does, so the rise is cut off near
  // its top and has to be killed before the flight takes over the y axis.
  co_await eng::WaitForSecondsRealtime(TimePrzerwa);
  // Read after the wait, so the flight goes to where the goal stands now.
  const eng::Vec3 cel = Cel();
  tween.Kill();
  AnimX.Kill();
  AnimY.Kill();
  // Different times and easings bend the path. By default x takes 0.6 s and y 0.5 s, so arrival
  // hangs on x, the later one; a TimeY longer than TimeX would be cut short.
  AnimX = eng::Tween::FloatTo(
              this, [this] { return PozX(); }, [this](float x) { SetPozX(x); }, cel.x, TimeX)
              .SetEase(eng::Ease::QuadInOut)
              .SetUnscaled()
              .OnComplete([self = eng::Ref<ComboAnim>(this)] {
                if (self && self->gameObject().activeInHierarchy()) self->Przylot();
              });
  AnimY = eng::Tween::FloatTo(
              this, [this] { return PozY(); }, [this](float y) { SetPozY(y); }, cel.y, TimeY)
              .SetEase(eng::Ease::QuadOut)
              .SetUnscaled();
}

void ComboAnim::Przylot() {
  ++Przyloty;
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  if (gui && gui->IsSpawned(&gameObject())) {
    gui->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
  if (ComboMedal) {
    RunLinks::PerfektJumpEfekt();
  } else {
    RunLinks::DodajMozgNaEtykiecie();
  }
}
