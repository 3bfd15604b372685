/*
 * Two courses run side by side. The tweens lead from OnEnable through Dalej1, Dalej2 and Dalej3 to
 * Usun, each step called when the tween before it completes. Meanwhile LateUpdate places the
 * object, over its target while SledzPoz is true and toward the dragon after that. Either course
 * may reach Dalej2 first, and Koniec stops the second. One object serves one run: Koniec and
 * naliczanie are not reset, and Usun destroys it.
 */
#include "world/ZarowkaEfekt.h"

#include <algorithm>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(ZarowkaEfekt);

namespace {
void Graj(const eng::Ref<eng::ParticleSystem>& ps) {
  if (ps) ps->Play();
}
}  // namespace

void ZarowkaEfekt::Fields(eng::FieldVisitor& v) {
  v("Kontener", Kontener);
  v("PartStars", PartStars);
  v("PartGlow", PartGlow);
  v("PartLinie", PartLinie);
  v("Zarowka", Zarowka);
}

void ZarowkaEfekt::Methods(eng::MethodTable& t) {
  t.Add("Dalej1", &ZarowkaEfekt::Dalej1);
  t.Add("Dalej2", &ZarowkaEfekt::Dalej2);
  t.Add("Dalej3", &ZarowkaEfekt::Dalej3);
  t.Add("Usun", &ZarowkaEfekt::Usun);
}

void ZarowkaEfekt::Awake() {
  trans = &transform();
  worldCamera = HubLinks::WorldKameraREal();
  guiCamera = HubLinks::GuiKamera();
}

void ZarowkaEfekt::OnEnable() {
  RunLinks::DodajZebraneKeyForMachineTemp();
  eng::RunSummary::Add(RunCounters::Bulbs, 1);
  SledzPoz = true;
  AudioLinks::Audio4FromString("collect_item_11", 1, 1);
  Graj(PartLinie);
  if (!Zarowka) return;
  eng::Transform& z = Zarowka->transform();
  z.SetLocalScale({0, 0, 0});
  T = eng::Tween::ScaleLocal(z, {0.6f, 0.6f, 0.6f}, 1.4f)
          .SetEase(eng::Ease::ElasticOut)
          .SetUnscaled()
          .OnComplete([this] { Dalej1(); });
}

void ZarowkaEfekt::Dalej1() {
  // Lets go of the world bulb, so the flight to the dragon starts while the container pulses.
  SledzPoz = false;
  Graj(PartGlow);
  AudioLinks::Audio3FromString("collect_item_19", 1, 1);
  // With no container there is no pulse to complete, and it is the flight in LateUpdate that calls
  // Dalej2.
  if (!Kontener) return;
  T1 = eng::Tween::ScaleLocal(*Kontener, {0.5f, 0.5f, 0.5f}, 0.1f)
           .SetEase(eng::Ease::QuadInOut)
           .SetUnscaled()
           .OnComplete([this] { Dalej2(); });
}

void ZarowkaEfekt::Dalej2() {
  if (Koniec) return;
  Koniec = true;
  // The flight can get here while the bulb is still growing; that tween, left running, would go on
  // to Dalej1 and start a pulse against the shrinking below.
  ZabijTweeny();
  Graj(PartStars);
  Graj(PartLinie);
  if (Kontener) {
    T2 = eng::Tween::ScaleLocal(*Kontener, {0, 0, 0}, 0.2f)
             .SetEase(eng::Ease::QuadIn)
             .SetUnscaled()
             .OnComplete([this] { Dalej3(); });
  } else {
    // Nothing shrinks without a container, but the timer keeps the same 0.2 s before Dalej3.
    T2 = eng::Tween::Timer(0.2f, this).SetUnscaled().OnComplete([this] { Dalej3(); });
  }
  FlowLinks::UstawJestZarowkaEfekt(true);
  FlowLinks::Btn_PauzaOff();
  HubLinks::UstawWyjscieWymuszone();
  HubLinks::WyjscieZGry();
}

void ZarowkaEfekt::Dalej3() {
  Graj(PartStars);
  AudioLinks::Audio3FromString("collect_item_05", 1, 1);
  Usun();
}

void ZarowkaEfekt::Usun() {
  // The callbacks hold a bare pointer to this object, so the tweens are stopped before it is
  // destroyed.
  ZabijTweeny();
  eng::Destroy(&gameObject());
}

void ZarowkaEfekt::ZabijTweeny() {
  for (eng::TweenHandle* t : {&T, &T1, &T2}) {
    if (t->IsRunning()) t->Kill();
  }
}

// A world point as a place on the interface, at depth 0.
eng::Vec3 ZarowkaEfekt::NaEkranie(eng::Vec3 world) const {
  if (EffectService* e = EffectService::instance) return e->PozNaGui(world, transform());
  // With neither the service nor both cameras the object's own position is returned, so it stays
  // where it is.
  if (!worldCamera || !guiCamera) return transform().position();
  eng::Vec3 p = guiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(world));
  p.z = 0;
  return p;
}

void ZarowkaEfekt::LateUpdate() {
  if (SledzPoz) {
    // A target that was not set counts the same as one that has gone.
    if (eng::Transform* t = target.get()) {
      Poz = t->position();
      transform().SetPosition(NaEkranie(Poz));
      return;
    }
    SledzPoz = false;  // the world bulb is gone: off to the dragon at once
  }
  Dragon* d = Dragon::instance;
  if (!d) return;
  const eng::Vec3 D = NaEkranie(d->transform().position());
  // The count grows per frame, not per second, so the flight takes about ten frames: some 0.17 s
  // at 60 frames a second, after the 0.1 s pulse, but 0.05 s at 200, before it.
  if (naliczanie < 1) {
    naliczanie += 0.1f;
  } else if (!Koniec) {
    Dalej2();
  }
  const eng::Vec3 teraz = transform().position();
  const float k = std::clamp(naliczanie, 0.0f, 1.0f);
  // Each frame covers a growing share of the distance left: with the dragon still and 100 units
  // away, 90 remain after the first frame, 72 after the second and 50.4 after the third. At a
  // share of 1 the object sits on the dragon.
  transform().SetPosition(teraz + (D - teraz) * k);
}
