#include "player/TrigerDragon.h"

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "core/StoreItemsClass.h"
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
bool Niesmiertelny() { return RunLinks::Niesmierelnyy(); }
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
  if (AudioLinks::JestAudioManager() && !AudioFryy.empty()) {
    AudioLinks::Audio1S(eng::AudioSystem::Get().LoadClip(AudioFryy), 1, 1);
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
    if (!Niesmiertelny() && Player::instance) {
      if (StoreItemsClass* smok = RunLinks::WybSmokNaStale())
        Player::instance->SetLife(Player::instance->Life() - smok->OdpNaLawe);
    }
  }
}
