#include "player/TrigerDragon.h"

#include "core/HubLinks.h"
#include "director/AudioManager.h"
#include "director/Inventory.h"
#include "director/PlayerManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"
#include "player/Player.h"

REGISTER_COMPONENT(TrigerDragon);

namespace {
bool Niesmiertelny() { return PlayerManager::instance && PlayerManager::instance->Niesmierelnyy; }
}  // namespace

void TrigerDragon::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("AudioFryy", AudioFryy);
}

void TrigerDragon::Awake() {
  if (!Rig) Rig = gameObject().GetComponentInParent<eng::Rigidbody2D>();
}

void TrigerDragon::OnTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().layer() != kWarstwaTrucizny || WTruzciznie || Niesmiertelny()) return;
  if (AudioManager* a = AudioManager::instance; a && !AudioFryy.empty()) {
    a->Audio1S(eng::AudioSystem::Get().LoadClip(AudioFryy), 1, 1);
  }
  WTruzciznie = true;
  StartSequence(TruciznaE());
}

// Ticks 0.01 s of game time apart: the push and the damage follow the frame rate. The
// tick that finds the pool gone still pushes and hurts once.
eng::Sequence TrigerDragon::TruciznaE() {
  while (WTruzciznie) {
    co_await eng::WaitForSeconds(0.01);
    ++TikiTrucizny;
    uint32_t maska = HubLinks::JestHub() ? HubLinks::LayerPoison() : Layers::Poison.mask().bits;
    eng::Vec3 p = transform().position();
    if (eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, 1, Kol, maska) == 0) WTruzciznie = false;
    if (Rig && !(Dragon::instance && Dragon::instance->NurkujT)) Rig->AddForce({0, 300});
    Inventory* inv = Inventory::instance;
    if (!Niesmiertelny() && Player::instance && inv && inv->WybSmokNaStale) {
      Player::instance->SetLife(Player::instance->Life() - inv->WybSmokNaStale->OdpNaLawe);
    }
  }
}
