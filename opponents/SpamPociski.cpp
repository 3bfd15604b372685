/*
 * Launches projectiles from the right screen edge on a timer. StrzelajE waits, has Salwa place the
 * launcher and, only if that worked, waits for WypuscE, which spawns from the transform Salwa has
 * just set.
 */
#include "opponents/SpamPociski.h"

#include "core/LevelLinks.h"
#include "opponents/StateLoop.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"

REGISTER_COMPONENT(SpamPociski);

void SpamPociski::Fields(eng::FieldVisitor& v) {
  v("TrigerPocisk", TrigerPocisk);
  v("Ground", Ground);
}

void SpamPociski::Start() { StartSequence(StrzelajE()); }

eng::Sequence SpamPociski::StrzelajE() {
  while (true) {
    co_await eng::WaitForSeconds(kCoIle);
    if (Salwa()) co_await WypuscE();
  }
}

bool SpamPociski::Salwa() {
  eng::Transform& t = transform();
  // Reset for every volley because WypuscE turns the launcher after each shot; otherwise the
  // second volley would start at 35 degrees.
  t.SetLocalEulerAngles({0, 0, 45});
  eng::Transform* krawedz = LevelLinks::KrawedzObrazuR();
  if (!krawedz) return false;
  const eng::Vec3 k = krawedz->position();
  // Starts 100 above the edge marker, so ground higher than the marker is found too.
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({k.x, k.y + 100}, {0, -1}, 10000, Ground.bits);
  if (!hit) {
    // Firing from wherever the empty ray leaves it would put the shot near the origin.
    eng::Log::Debug("SpamPociski: no ground under the right edge, volley skipped");
    return false;
  }
  // The launcher hovers 4 above the hit: ground at -3 puts it at 1.
  t.SetPosition({hit.point.x, hit.point.y + 4, 0});
  return true;
}

eng::Sequence SpamPociski::WypuscE() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  for (int i = 0; i < kIlosc; ++i) {
    eng::Transform& t = transform();
    if (pool && !TrigerPocisk.empty()) pool->Spawn(TrigerPocisk, t.position(), t.rotation());
    co_await StateLoop<int>::Tik();
    // Steps along its own right axis and then turns by -10, ready for a next shot. With kIlosc at
    // 3 the shots would leave at 45, 35 and 25 degrees.
    t.SetPosition(t.position() + t.right() * 1.5f);
    const eng::Vec3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, e.z - 10});
  }
}
