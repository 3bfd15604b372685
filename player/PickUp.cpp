/*
 * Arms and launches a pickup each time it is enabled, through two sequences that run side by side:
 * UzbrojE readies collider, body and tag, and WyrzutE throws it a frame later. Hard knocks
 * afterwards make a sound.
 */
#include "player/PickUp.h"

#include "core/AudioLinks.h"
#include "core/PositionalSound.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(PickUp);

void PickUp::Fields(eng::FieldVisitor& v) {
  v("Stop", Stop);
  v("Kol", Kol);
  v("AudioKolizji", AudioKolizji);
  v("Czekaj", Czekaj);
  v("Force", Force);
  v("WBok", WBok);
}

void PickUp::Awake() {
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  // A collider set in the fields wins over the one found on the object.
  if (!Kol) Kol = gameObject().GetComponent<eng::Collider2D>();
}

void PickUp::OnEnable() {
  if (Stop) return;
  StartSequence(UzbrojE());
  StartSequence(WyrzutE());
}

eng::Sequence PickUp::UzbrojE() {
  if (Kol) Kol->SetEnabled(true);
  // The body must be dynamic before WyrzutE's impulse, since a kinematic body does not react to
  // forces.
  if (Rig) Rig->SetIsKinematic(false);
  gameObject().SetTag("A");
  co_await eng::WaitForSeconds(Czekaj);
  gameObject().SetTag("Pick");
}

// One frame late, so that whoever spawned it has set WBok by then.
eng::Sequence PickUp::WyrzutE() {
  co_await eng::NextFrame();
  if (!Rig) co_return;
  // With Force at 10 the impulse is (10, 10), or (10, 0) when WBok is set.
  Rig->AddForce(WBok ? eng::Vec2{Force, 0} : eng::Vec2{Force, Force}, eng::ForceMode2D::Impulse);
}

void PickUp::OnCollisionEnter2D(eng::Collision2D& c) {
  // Contacts at a relative speed of 5 or less stay silent, so a pickup settling on the ground does
  // not rattle.
  if (c.relativeVelocity().magnitude() <= 5 || !AudioKolizji) return;
  eng::AudioSource* s = AudioLinks::Audio1Source();
  if (!s) return;
  const float vol =
      PositionalSound::instance ? PositionalSound::instance->OdlVel(transform().position()) : 1.0f;
  AudioKolizji->Play(*s, vol);
}
