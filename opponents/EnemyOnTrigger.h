#pragma once
// The body trigger of a ground enemy: fast debris kills it, and so does the ground
// where the enemy is one that dies on touching it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class EnemyLife;

class EnemyOnTrigger : public eng::Component {
 public:
  // Debris slower than this bounces off.
  static constexpr float kPredkoscGruzu = 8;

  eng::Ref<EnemyLife> EnemyLife_;
  bool CzyZanijaZiemia = true;  // touching the ground kills

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
