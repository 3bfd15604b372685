/*
 * Each enable plays the clip and starts one countdown. OnSpawned marks the object as pooled, and
 * UsunE reads that mark only when the wait is over.
 */
#include "world/StrzalaAnim.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(StrzalaAnim);

void StrzalaAnim::Fields(eng::FieldVisitor& v) {
  v("Anim", Anim);
  v("Spamowany", Spamowany);
}

void StrzalaAnim::OnEnable() {
  if (!Anim) Anim = GetComponent<eng::Animator>();
  if (Anim) Anim->Play("Strzala", 0, 0);
  StartSequence(UsunE());
}

void StrzalaAnim::OnSpawned() { Spamowany = true; }

eng::Sequence StrzalaAnim::UsunE() {
  co_await eng::WaitForSeconds(10);
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // The pool is asked by the object's name: one whose name it does not know is destroyed instead.
  if (Spamowany && pool && pool->HasPrefab(gameObject().name())) {
    pool->Despawn(&gameObject());
  } else {
    eng::Engine::Get().Destroy(&gameObject());
  }
}
