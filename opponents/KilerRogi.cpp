/*
 * Handles a horn hit on the dragon. OnTriggerEnter2D hurts the player, switches the horn collider
 * off, throws the dragon and pushes the animal back. Poczkaj then plays the animation and sounds
 * and starts UzbrojE, which ends the rest. The enabled state of Kol is the only record that the
 * horns are resting.
 */
#include "opponents/KilerRogi.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "opponents/Animal_Engin.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"
#include "player/Player.h"

REGISTER_COMPONENT(KilerRogi);

void KilerRogi::Fields(eng::FieldVisitor& v) {
  v("Anim", Anim);
  v("Kol", Kol);
  v("MyRig", MyRig);
  v("Sounds", Sounds);
  v("AnimEnignSkr", AnimEnignSkr);
  v("AudioAtak", AudioAtak);
  v("AudioHit", AudioHit);
}

void KilerRogi::OnEnable() {
  // Kol may have been left off by a hit whose rest did not run out, so each enable arms the horns.
  if (Kol) Kol->SetEnabled(true);
}

void KilerRogi::OnTriggerEnter2D(eng::Collider2D& other) {
  // The rest hangs on Kol, so a second dragon collider entering after the first finds it off and
  // does no harm.
  if (!gameObject().activeInHierarchy() || (Kol && !Kol->enabled())) return;
  if (other.gameObject().layer() != Layers::DragonBody.number || RunLinks::Boost()) return;
  const eng::Vec3 p = transform().position();
  Player* gracz = Player::instance.get();
  if (gracz) gracz->Dostal(p, kMoc);
  eng::RunSummary::Add(RunCounters::HazardHits, "KilerRogi", 1);
  if (EffectService* e = EffectService::instance) {
    e->SkrawkiSpam(p, 8, gracz ? gracz->MojKolor : eng::Color::white());
    e->ExplodSpamSmall(p);
  }
  if (Kol) Kol->SetEnabled(false);
  Dragon* d = Dragon::instance.get();
  // Setting the velocity replaces the old one: a dragon at (15, -5) leaves at (3, 15).
  if (eng::Rigidbody2D* rig = d ? d->Rig.get() : nullptr) rig->SetVelocity(Wyrzut(rig->velocity()));
  if (MyRig && gracz && gracz->DragonPozOgon) {
    eng::Vec3 ku = gracz->DragonPozOgon->position() - p;
    const float dl = ku.magnitude();
    // The recoil is an impulse of 20 directly away from DragonPozOgon: an offset of (3, 4) has
    // length 5 and gives (-12, -16). The length check avoids dividing by zero when both points
    // coincide.
    if (dl > 0.00001f)
      MyRig->AddForce({ku.x / dl * -20, ku.y / dl * -20}, eng::ForceMode2D::Impulse);
  }
  Poczkaj();
}

void KilerRogi::Poczkaj() {
  if (Anim) {
    // Layer 1 carries the hit over the base animation; UzbrojE takes its weight back to 0 after
    // the rest.
    Anim->SetLayerWeight(1, 1);
    Anim->Play("Hit", 1, 0);
  }
  if (AnimEnignSkr) AnimEnignSkr->ExtraSpeed = AnimEnignSkr->ExtraSpeedSet;
  if (AudioAtak) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) AudioAtak->Play(*s, 1);
  }
  if (AudioHit) {
    if (eng::AudioSource* s = AudioLinks::Audio3Source()) AudioHit->Play(*s, 1);
  }
  if (!Sounds.empty() && AudioLinks::JestAudioManager()) {
    PositionalSound* m = PositionalSound::instance;
    // The upper bound of the integer range is exclusive, so the index stays inside Sounds; the
    // list must not be empty here.
    AudioLinks::Audio3FromString(Sounds[eng::Random::Range(0, static_cast<int>(Sounds.size()))],
                                 eng::Random::Range(0.89f, 1.22f),
                                 m ? m->OdlVel(transform().position()) : 1.0f);
  }
  StartSequence(UzbrojE());
}

eng::Sequence KilerRogi::UzbrojE() {
  co_await eng::WaitForSeconds(kOdpoczynek);
  if (Anim) Anim->SetLayerWeight(1, 0);
  if (Kol) Kol->SetEnabled(true);
}
