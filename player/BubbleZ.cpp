/*
 * Picks a new size and drift at each enabling, grows the figure from nothing to that size, and
 * holds the drift by setting the body's velocity every frame.
 */
#include "player/BubbleZ.h"

#include "opponents/EnemyLife.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BubbleZ);

void BubbleZ::Fields(eng::FieldVisitor& v) {
  v("Bombel", Bombel);
  v("EnemyLSkr", EnemyLSkr);
  v("MyRig", MyRig);
}

void BubbleZ::Awake() {
  if (!MyRig) MyRig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!EnemyLSkr) EnemyLSkr = gameObject().GetComponent<EnemyLife>();
}

void BubbleZ::OnEnable() {
  const float s = eng::Random::Range(0.96f, 1.2f);
  V = eng::Random::Range(0.06f, 0.6f);
  H = eng::Random::Range(0.96f, 1.9f);
  if (Bombel) {
    Bombel->SetLocalScale({0, 0, 0});
    // The elastic ease overshoots s before settling on it, which gives the pop.
    tween =
        eng::Tween::ScaleLocal(*Bombel, eng::Vec3{s, s, s}, 1.2f).SetEase(eng::Ease::ElasticOut);
  }
}

void BubbleZ::OnDisable() { tween.Kill(); }

void BubbleZ::Update() {
  // Written again each frame, so a push from a collision does not last.
  if (MyRig) MyRig->SetVelocity({H, V});
}
