#pragma once
// On the animated child of an enemy: passes the figure's "Fire", "FireEnd" and "Laduje"
// events on to the body and to the archer's brain.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class Enemy;
class Z_ind_Behave;

class PodajFunkcje : public eng::Component {
 public:
  eng::Ref<Enemy> EnemySkr;
  eng::Ref<Z_ind_Behave> Z_ind_BehaveB;

  void Fire();
  void FireEnd();
  void Laduje();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
