#pragma once
// The head trigger of a ground enemy: an enemy whose head touches the ground dies.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class EnemyLife;

class CoZabijaEnemy : public eng::Component {
 public:
  eng::Ref<EnemyLife> EnemyLife_;

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
