/*
 * Relays three named events to the receivers that are set. Fire reaches both, arriving at
 * Z_ind_BehaveB as Strzelam; the other two go to Z_ind_BehaveB alone.
 */
#include "opponents/PodajFunkcje.h"

#include "opponents/Enemy.h"
#include "opponents/Z_ind_Behave.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(PodajFunkcje);

void PodajFunkcje::Fields(eng::FieldVisitor& v) {
  v("EnemySkr", EnemySkr);
  v("Z_ind_BehaveB", Z_ind_BehaveB);
}

void PodajFunkcje::Methods(eng::MethodTable& t) {
  // These strings must match the event names the animated figure sends.
  t.Add("Fire", &PodajFunkcje::Fire);
  t.Add("FireEnd", &PodajFunkcje::FireEnd);
  t.Add("Laduje", &PodajFunkcje::Laduje);
}

void PodajFunkcje::Fire() {
  if (EnemySkr) EnemySkr->Fire();
  if (Z_ind_BehaveB) Z_ind_BehaveB->Strzelam();
}

void PodajFunkcje::FireEnd() {
  if (Z_ind_BehaveB) Z_ind_BehaveB->FireEnd();
}

void PodajFunkcje::Laduje() {
  if (Z_ind_BehaveB) Z_ind_BehaveB->Laduje();
}
