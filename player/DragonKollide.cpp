/*
 * Turns the physics engine's collision callback into a sound and a hit on a car. A contact passes
 * a row of filters, first layer and tag, then speed, then the link from tyre to car, and what is
 * left costs the car one hit at the contact point.
 */
#include "player/DragonKollide.h"

#include "core/AudioLinks.h"
#include "core/Layers.h"
#include "opponents/Car_.h"
#include "opponents/OponaSkr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

REGISTER_COMPONENT(DragonKollide);

void DragonKollide::Fields(eng::FieldVisitor& v) { v("AudioHitMetal", AudioHitMetal); }

void DragonKollide::OnCollisionEnter2D(eng::Collision2D& collision) {
  eng::Collider2D* inny = collision.collider();
  if (!inny) return;
  eng::GameObject& o = inny->gameObject();
  if (o.layer() != Layers::Vehicles || !o.CompareTag("O")) return;
  eng::Log::Debug("Kolizja");
  // Comes before the speed test, so a gentle touch rings as well.
  if (AudioLinks::JestAudioManager() && !AudioHitMetal.empty())
    AudioLinks::Audio2S(eng::AudioSystem::Get().LoadClip(AudioHitMetal), 1, 1);
  // A relative speed of exactly 15 still does no damage.
  if (collision.relativeVelocity().magnitude() <= kPredkoscUszkodzenia) return;
  OponaSkr* opona = o.GetComponent<OponaSkr>();
  Car_* car = opona ? opona->CarSkr.get() : nullptr;
  if (!car) {
    eng::Log::Warning("DragonKollide: tyre '", o.name(), "' links no Car_");
    return;
  }
  // A collision that reports no contact points is placed at the tyre's own position.
  eng::Vec2 p = collision.contactCount() > 0
                    ? collision.GetContact(0).point
                    : eng::Vec2{o.transform().position().x, o.transform().position().y};
  car->Dostall(1, p);
}
