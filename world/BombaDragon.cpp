/*
 * Reacts to the first fitting contact and then switches its own object off. OnTriggerEnter2D
 * filters by layer and tag, finds the car directly or through its tyre, and leaves the rest to
 * PodrzucAuto; animals are handled on the spot. The player, the dragon and the effect service are
 * optional, and a missing one only drops its share of the effect.
 */
#include "world/BombaDragon.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "opponents/Car_.h"
#include "opponents/OponaSkr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "world/BlastRules.h"

REGISTER_COMPONENT(BombaDragon);

namespace {

// The dragon's body: the dragon's own while one is out, the player's otherwise.
eng::Rigidbody2D* CialoSmoka() {
  if (Dragon::instance && Dragon::instance->Rig) return Dragon::instance->Rig.get();
  return Player::instance ? Player::instance->Rig.get() : nullptr;
}

// Adds an impulse of 10 along the current direction of travel: a velocity of (3, 4) gives (6, 8).
// A body at rest has no direction, so it gets none, which also avoids dividing by zero.
void Odrzut(eng::Rigidbody2D& rig) {
  eng::Vec2 v = rig.velocity();
  float dl = std::sqrt(v.x * v.x + v.y * v.y);
  if (dl <= 0.00001f) return;
  rig.AddForce({v.x / dl * 10, v.y / dl * 10}, eng::ForceMode2D::Impulse);
}

}  // namespace

void BombaDragon::OnTriggerEnter2D(eng::Collider2D& other) {
  // The bomb is spent by being switched off, so contacts still reported after that are ignored.
  if (!gameObject().activeInHierarchy()) return;
  eng::GameObject& o = other.gameObject();
  // The layer is tested before the tag, so an animal too must be on one of these two layers to be
  // hit.
  if (o.layer() != Layers::Metal.number && o.layer() != Layers::Vehicles.number) return;
  if (o.CompareTag("Car") || o.CompareTag("O")) {
    Car_* car = nullptr;
    if (o.CompareTag("Car")) {
      car = o.GetComponent<Car_>();
    } else if (auto* opona = o.GetComponent<OponaSkr>()) {
      car = opona->CarSkr.get();
    }
    if (!car) {
      eng::Log::Debug("dragon bomb: no car on ", o.name(), ", hit skipped");
      // Returns with the bomb still on, so it can yet hit something else.
      return;
    }
    PodrzucAuto(*car);
  } else if (o.CompareTag("An")) {
    BlastRules::ZabijZwierze(o);
    if (AudioLinks::JestAudioManager()) {
      AudioLinks::Audio1FromString("hit", eng::Random::Range(0.89f, 1.22f), 1);
    }
    gameObject().SetActive(false);
  }
}

void BombaDragon::PodrzucAuto(Car_& car) {
  eng::Vec3 tu = transform().position();
  if (EffectService::instance) EffectService::instance->ExplodSpamSmall(tu);
  if (car.Rig) {
    float velX = Player::instance ? Player::instance->VelX : 0;
    float moc = EffectService::instance ? EffectService::instance->pola.MocBonbDrag : 0;
    // With VelX 12 and MocBonbDrag 40 the impulse is (22, 10). With neither the player nor the
    // service it is (10, 0), a push with no lift.
    car.Rig->AddForce({velX + 10, moc * 0.25f}, eng::ForceMode2D::Impulse);
  }
  car.Dostall(1, {tu.x, tu.y});
  if (eng::Rigidbody2D* smok = CialoSmoka()) Odrzut(*smok);
  HubLinks::ProKamShake("ShakePreset3");
  gameObject().SetActive(false);
}
