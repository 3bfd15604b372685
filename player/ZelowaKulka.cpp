/*
 * Plays a sound on entering play, and on the first impact that counts bursts into a spray of small
 * balls and leaves. Peklo links the two callbacks: the impact sets it, and OnEnable clears it so
 * that a pooled ball can burst again on its next use.
 */
#include "player/ZelowaKulka.h"

#include "core/AudioLinks.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(ZelowaKulka);

void ZelowaKulka::Fields(eng::FieldVisitor& v) {
  v("MiniKulka", MiniKulka);
  v("AudioStart", AudioStart);
  v("AudioKol", AudioKol);
}

void ZelowaKulka::OnEnable() {
  Peklo = false;
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio3FromString(AudioStart, eng::Random::Range(0.89f, 1.22f), 1);
  }
}

void ZelowaKulka::OnCollisionEnter2D(eng::Collision2D& c) {
  if (Peklo || !gameObject().activeInHierarchy()) return;
  if (c.gameObject() && c.gameObject()->layer() == Layers::Vehicles.number) return;
  // Set before the spawning, as several contacts can arrive in one step and each would bring ten
  // more balls.
  Peklo = true;
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio3FromString(AudioKol, eng::Random::Range(0.89f, 1.22f), 1);
  }
  eng::SpawnPool* pool = eng::Pools().Get("P");
  const eng::Vec3 p = transform().position();
  for (int i = 0; pool && MiniKulka && i < kMaleKulki; ++i) {
    eng::GameObject* k = pool->Spawn(MiniKulka, p, eng::Quat::identity());
    auto* rig = k ? k->GetComponent<eng::Rigidbody2D>() : nullptr;
    if (rig) {
      // Forward speed is at least 5, so the whole spray runs on in +x.
      rig->SetVelocity({static_cast<float>(eng::Random::Range(5, 20)),
                        static_cast<float>(eng::Random::Range(-2, 20))});
    }
  }
  if (pool && pool->IsSpawned(&gameObject())) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
