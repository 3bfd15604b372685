#pragma once
// The running gunman's brain. It waits facing left until the dragon comes within its
// attack distance, fires, then sprints right alongside the dragon, now and then firing
// on the run, until it is ahead of the screen, where it waits again. When the dragon
// lags far behind and slowly it runs back to meet it; obstacles make it hop.
//
// It fires nothing itself: the shots come from the "Fire" events of the figure's fire
// animations. The police runner (Behave_PoliceRun) differs only in its attack.
#include "opponents/StateLoop.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
}  // namespace eng
class Enemy;

class EnemyBehave : public eng::Component {
 public:
  enum class State { Run = 0, Fire = 1, Idle = 2, Jump = 3, Start = 4 };

  // The run keeps pace with the dragon, faster than it, and never below this.
  static constexpr float kMinBieg = 4;
  static constexpr float kBiegWstecz = 3;  // back towards a lagging dragon
  static constexpr float kDalekoZaGraczem = 50;
  static constexpr int kTikiDoStrzalu = 150;

  StateLoop<State> stan;
  eng::Ref<Enemy> EnemySkr;
  float DystWhenRun = 20;
  eng::LayerMask LayerKolide;

  State MyState() const { return stan.Get(); }
  void SetMyState(State s);

  void KierunekEnemy();
  void OdwroCSieWKierEnemy();

  // Draws of the run in progress, for the tests.
  float PlayerVel = 0;
  float Rand = 0;
  float Rand2 = 0;
  int JakDlugoBiegne = 0;

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;

 protected:
  virtual eng::Sequence FireE();
  // The attack cry, when there is a run hub.
  void Okrzyk();
  void StoiWLewo();

 private:
  eng::Sequence Poczatek();
  eng::Sequence IdleE();
  eng::Sequence RunE();
  eng::Sequence JumpE();
  eng::Sequence SprawdzEkranE();
  void StrzalWBiegu();

  eng::Collider2D* Kol[1] = {nullptr};
  eng::Transform* trans = nullptr;
};
