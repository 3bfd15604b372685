/*
 * Runs one lava boost from start to finish. StartBoost raises the shared boost and invulnerability
 * flags, switches the visuals on, takes the dragon's body and starts BoostTime, which counts
 * CzasTemp down in physics steps and calls Pchnij on each step after the first pass. When the
 * count reaches 5, BoostTime drops the flags and ZamknijEfektWizual undoes the visuals and hides
 * the object. The dragon is looked up through the parents, so this component has to sit below it
 * for the push and the trails to work.
 */
#include "player/LawaBoost.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "player/PlumMaska.h"

REGISTER_COMPONENT(LawaBoost);

namespace {
constexpr eng::Color kZoltyDym{1, 0.92156863f, 0.015686275f, 1};

void Pokaz(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Emituj(eng::TrailRenderer* t, bool on) {
  if (t) t->emitting = on;
}
// Plays at full volume on the second shared source; a missing event or source means silence, not
// an error.
void GrajNaBanku2(const eng::AssetRef<AudioEvent>& e) {
  if (!e) return;
  if (eng::AudioSource* s = AudioLinks::Audio2Source()) e->Play(*s, 1);
}
}  // namespace

void LawaBoost::Fields(eng::FieldVisitor& v) {
  v("Czas", Czas);
  v("MaxSpeed", MaxSpeed);
  v("PartDym", PartDym);
  v("Audio", Audio);
  v("AudioBUp", AudioBUp);
  v("AudioBDown", AudioBDown);
  v("KolorTrBoost", KolorTrBoost);
  v("KolorTrNormal", KolorTrNormal);
}

void LawaBoost::Methods(eng::MethodTable& t) {
  t.Add("StartBoost", &LawaBoost::StartBoost);
  t.Add("WlaczEfektWizual", &LawaBoost::WlaczEfektWizual);
  t.Add("ZamknijEfektWizual", &LawaBoost::ZamknijEfektWizual);
}

// Looked up anew at each use and null when no Dragon is above, so callers test the result.
Dragon* LawaBoost::Smok() const { return gameObject().GetComponentInParent<Dragon>(); }

void LawaBoost::StartBoost() {
  ++Starty;
  eng::RunSummary::Add(RunCounters::LavaBoosts, 1);
  GrajNaBanku2(AudioBUp);
  RunLinks::UstawBoost(true);
  RunLinks::UstawNiesmierelnyy(true);
  // Activates this object, so it has to come before StartSequence, which runs the countdown on it.
  WlaczEfektWizual();
  Dragon* d = Smok();
  // Taken again at each boost; without a dragon it becomes empty and Pchnij does nothing.
  Rig = d ? d->Rig : eng::Ref<eng::Rigidbody2D>();
  CzasStart = CzasTemp = Czas;
  StartSequence(BoostTime());
}

// Pushes along the whole velocity, not just forward, so a climbing dragon is also pushed upwards.
// The range test is negated as a whole, so a NaN speed leaves here too.
void LawaBoost::Pchnij() {
  if (!Rig) return;
  eng::Vec2 v = Rig->velocity();
  if (!(v.x > 0 && v.x < MaxSpeed)) return;
  eng::Vec2 kier = v.magnitude() > 1e-5f ? v.normalized() : eng::Vec2{};
  Rig->AddForce(kier * kSila);
  Rig->SetVelocity(Rig->velocity() * kTlumienie);
}

// The count stops at 5, not 0: with Czas at 10 and a step of 0.02 s that is about 250 steps, or 5
// seconds. A Czas of 5 or less ends the boost on the first pass, without a push.
eng::Sequence LawaBoost::BoostTime() {
  if (Audio) {
    Audio->SetMute(false);
    Audio->Play();
  }
  bool pierwszy = true;
  for (;;) {
    if (!pierwszy) Pchnij();
    pierwszy = false;
    if (CzasTemp <= 5) break;
    CzasTemp -= eng::Time::fixedDeltaTime();
    co_await eng::WaitForFixedUpdate();
  }
  if (Audio) Audio->SetMute(true);
  ZdejmijFlagi();
  ZamknijEfektWizual();
}

// With no Player present the invulnerability is dropped as well.
void LawaBoost::ZdejmijFlagi() {
  RunLinks::UstawBoost(false);
  Player* p = Player::instance;
  const bool zostaje = p && (p->JestemTsunami || p->JestemNiesmiertelny);
  if (!zostaje) RunLinks::UstawNiesmierelnyy(false);
}

// Clears the flags when the object is hidden before the countdown ends. After a normal end it runs
// behind BoostTime's own call and sets the same flags again.
void LawaBoost::OnDisable() { ZdejmijFlagi(); }

// `bomba` and `czas` shape the bomb alone: 3 and 0.2 at the start, 7 and 0.6 at the end. Smoke and
// explosion are the same both times.
void LawaBoost::Dym(float bomba, float czas) {
  EffectService* fx = EffectService::instance;
  if (!fx) return;
  const eng::Vec3 p = transform().position();
  fx->DymSpam(p, 3, 10, kZoltyDym);
  fx->BombaSpam(p, bomba, czas);
  fx->ExplodSpam(p);
}

void LawaBoost::WlaczEfektWizual() {
  EfektWlaczony = true;
  Dragon* d = Smok();
  if (PartDym) {
    PartDym->Play();
  } else if (d) {
    Emituj(d->BoostTraill.get(), true);
  }
  gameObject().SetActive(true);
  Dym(3, 0.2f);
  if (!d) return;
  Pokaz(d->Maska.get(), true);
  Emituj(d->SmokeTraill.get(), false);
  Emituj(d->TrailBoostZiemi.get(), true);
  Emituj(d->TrailPodstawowyZiemi.get(), false);
  if (d->MaskaKolka) {
    if (KolorTrNormal.empty() || KolorTrBoost.empty()) {
      eng::Log::Debug("LawaBoost: no boost or normal colour; the tint stays");
    } else {
      // The current tint is saved before it is overwritten; ZamknijEfektWizual puts it back from
      // this slot.
      KolorTrNormal[0] = d->MaskaKolka->color;
      d->MaskaKolka->color = KolorTrBoost[0];
    }
  }
  if (Player* p = Player::instance) {
    for (auto& m : p->PlumMaskList) {
      if (!m) continue;
      Pokaz(m->Lawa.get(), true);
      Pokaz(m->Maska.get(), true);
    }
  }
}

void LawaBoost::ZamknijEfektWizual() {
  EfektWlaczony = false;
  Dragon* d = Smok();
  if (PartDym) PartDym->Stop();
  if (d) {
    Emituj(d->BoostTraill.get(), false);
    Emituj(d->SmokeTraill.get(), true);
    Emituj(d->TrailBoostZiemi.get(), false);
    Emituj(d->TrailPodstawowyZiemi.get(), true);
    if (d->MaskaKolka) {
      if (KolorTrNormal.empty()) {
        eng::Log::Debug("LawaBoost: no normal colour; the tint stays");
      } else {
        d->MaskaKolka->color = KolorTrNormal[0];
      }
    }
    Pokaz(d->Maska.get(), false);
  }
  if (Player* p = Player::instance) {
    for (auto& m : p->PlumMaskList) {
      if (!m) continue;
      Pokaz(m->Lawa.get(), false);
      Pokaz(m->Maska.get(), false);
    }
  }
  Dym(7, 0.6f);
  GrajNaBanku2(AudioBDown);
  // Last, because it deactivates the very object whose position the closing blast uses.
  gameObject().SetActive(false);
}
