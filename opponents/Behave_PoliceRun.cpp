/*
 * Replaces the attack with three half-second steps: a shout and a wait, the badge with the aim,
 * then the firing animation. After 1.5 s it goes back to running.
 */
#include "opponents/Behave_PoliceRun.h"

#include "core/EffectService.h"
#include "opponents/Enemy.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Behave_PoliceRun);

eng::Sequence Behave_PoliceRun::FireE() {
  Okrzyk();
  co_await eng::WaitForSeconds(kZwloka);
  // The state may have changed during the wait. Leaving here keeps the attack from overriding
  // whatever took over, so the check follows each wait.
  if (!stan.Jest(State::Fire)) co_return;
  if (EffectService* e = EffectService::instance) e->PokazWykrzyknik(&transform());
  StoiWLewo();
  if (EnemySkr) EnemySkr->GrajSzkielet(EnemySkr->Anim_Celuje, false);
  co_await eng::WaitForSeconds(kZwloka);
  if (!stan.Jest(State::Fire)) co_return;
  if (EnemySkr) EnemySkr->GrajSzkielet(EnemySkr->Anim_Fire, true);
  co_await eng::WaitForSeconds(kZwloka);
  if (!stan.Jest(State::Fire)) co_return;
  if (EnemySkr) EnemySkr->GrajSzkielet(EnemySkr->Anim_Idle, true);
  SetMyState(State::Run);
}
