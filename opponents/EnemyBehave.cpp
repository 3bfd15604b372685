/*
 * Runs a ground enemy as a state machine in which each state except Start has its own sequence.
 * OnEnable starts two sequences side by side: Poczatek, which leads into Idle, and a once-a-second
 * check of the left screen edge. From Idle the path goes through Fire to Run, with Jump as a
 * detour back into Run and Idle as the end of a run. SetMyState starts the next sequence but does
 * not itself stop the old one, so a state's sequence tests the state again after a wait and ends
 * when it has changed. Movement, facing and animation go through the shared EnemySkr.
 */
#include "opponents/EnemyBehave.h"

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/Enemy.h"
#include "opponents/EnemyLife.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(EnemyBehave);

namespace {

using Loop = StateLoop<EnemyBehave::State>;

// The dragon's horizontal speed; 0 without a dragon.
float PredkoscGracza() {
  eng::Transform* gracz = HubLinks::Gracz();
  if (!gracz) return 0;
  auto* rig = gracz->gameObject().GetComponent<eng::Rigidbody2D>();
  return rig ? rig->velocity().x : 0;
}

}  // namespace

void EnemyBehave::Fields(eng::FieldVisitor& v) {
  v("MyStateT", stan.MyStateT);
  v("EnemySkr", EnemySkr);
  v("DystWhenRun", DystWhenRun);
  v("LayerKolide", LayerKolide);
}

void EnemyBehave::Methods(eng::MethodTable& t) {
  t.Add("KierunekEnemy", &EnemyBehave::KierunekEnemy);
  t.Add("OdwroCSieWKierEnemy", &EnemyBehave::OdwroCSieWKierEnemy);
}

void EnemyBehave::Awake() {
  if (!EnemySkr) EnemySkr = gameObject().GetComponent<Enemy>();
}

void EnemyBehave::OnEnable() {
  trans = &transform();
  StartSequence(Poczatek());
  StartSequence(SprawdzEkranE());
}

// When Zmien refuses the change, no second sequence starts. FireE is virtual, so a derived class
// can replace the attack and keep the rest of the cycle.
void EnemyBehave::SetMyState(State s) {
  if (!stan.Zmien(s)) return;
  switch (s) {
    case State::Run:
      StartSequence(RunE());
      break;
    case State::Fire:
      StartSequence(FireE());
      break;
    case State::Idle:
      StartSequence(IdleE());
      break;
    case State::Jump:
      StartSequence(JumpE());
      break;
    case State::Start:
      break;
  }
}

eng::Sequence EnemyBehave::Poczatek() {
  stan.Poczatek(State::Start);
  co_await eng::NextFrame();
  eng::Log::Debug("Enemy Poczatek");
  SetMyState(State::Idle);
}

void EnemyBehave::StoiWLewo() {
  if (!EnemySkr) return;
  EnemySkr->SetSpeedValue(0);
  EnemySkr->SetKierunek(-1);
}

eng::Sequence EnemyBehave::IdleE() {
  StoiWLewo();
  while (stan.Jest(State::Idle)) {
    co_await Loop::Tik();
    if (!stan.Jest(State::Idle)) co_return;
    if (EnemySkr && EnemySkr->DystOdPlayera() < DystWhenRun) SetMyState(State::Fire);
  }
}

void EnemyBehave::Okrzyk() {
  if (!HubLinks::JestHub() || !AudioLinks::JestAudioManager()) return;
  PositionalSound* s = PositionalSound::instance;
  if (!s) return;
  eng::AudioClipPtr clip = s->AtakEnemySound();
  if (clip)
    AudioLinks::Audio2S(clip, eng::Random::Range(0.89f, 1.22f), s->OdlVel(transform().position()));
}

eng::Sequence EnemyBehave::FireE() {
  Okrzyk();
  StoiWLewo();
  if (EnemySkr) EnemySkr->GrajSzkielet(EnemySkr->Anim_Fire, true);
  co_await eng::WaitForSeconds(0.7);
  // Without this test a state change during the 0.7 seconds would be overridden by the switch to
  // Run below.
  if (!stan.Jest(State::Fire)) co_return;
  if (EnemySkr) EnemySkr->GrajSzkielet(EnemySkr->Anim_Idle, true);
  SetMyState(State::Run);
}

// PlayerVel is read once, so the run does not follow later changes of the dragon's speed. A dragon
// at 10 gives a run at 11; one at 3 gives 4 when near, or 3 to the left when more than 50 away.
eng::Sequence EnemyBehave::RunE() {
  if (!EnemySkr) co_return;
  Enemy& e = *EnemySkr;
  PlayerVel = PredkoscGracza();
  if (PlayerVel < kMinBieg && e.DystOdPlayera() > kDalekoZaGraczem) {
    e.SetKierunek(-1);
    e.SetSpeedValue(-kBiegWstecz);
  } else {
    e.SetSpeedValue(PlayerVel > kMinBieg ? 1.1f * PlayerVel : kMinBieg);
  }
  JakDlugoBiegne = 0;
  Rand = eng::Random::Range(-0.12f, 0.12f);
  // Rand2 shifts two limits at once: with a draw of 5 and a DystWhenRun of 20, a run to the left
  // ends below 15 units and a shot comes on tick 156.
  Rand2 = static_cast<float>(eng::Random::Range(-20, 20));
  while (stan.Jest(State::Run)) {
    co_await Loop::Tik();
    if (!stan.Jest(State::Run)) co_return;
    const eng::Vec3 p = trans->position();
    if (eng::Physics2D::OverlapPointNonAlloc({p.x + 0.4f * e.KierunekT, p.y + 0.4f}, Kol,
                                             LayerKolide.bits) > 0) {
      SetMyState(State::Jump);
    }
    // This can follow a change to Jump in the same tick. Idle then wins, and the JumpE just
    // started ends after its first wait.
    if (e.PozNeEkranie().x > 1.1f + Rand) {
      SetMyState(State::Idle);
    } else if (e.KierunekT == -1 && e.DystOdPlayera() < 0.5f * DystWhenRun + Rand2) {
      SetMyState(State::Idle);
    }
    if (!stan.Jest(State::Run)) co_return;
    StrzalWBiegu();
  }
}

void EnemyBehave::StrzalWBiegu() {
  // Needs a set EnemySkr, which RunE has checked before its loop. The shot also slows the enemy to
  // 0.7 of the sampled speed for the rest of the run: with a dragon at 10 it drops from 11 to 7.
  if (++JakDlugoBiegne <= kTikiDoStrzalu + Rand2) return;
  Enemy& e = *EnemySkr;
  e.SetSpeedValue(0.7f * PlayerVel);
  KierunekEnemy();
  eng::Transform* gracz = HubLinks::Gracz();
  const bool zLewej = gracz && gracz->position().x < trans->position().x;
  e.GrajSzkielet(zLewej ? e.Anim_RunFire : e.Anim_RunFireFront, false, e.Anim_Run);
  JakDlugoBiegne = 0;
}

eng::Sequence EnemyBehave::JumpE() {
  co_await Loop::Tik();
  if (!stan.Jest(State::Jump)) co_return;
  if (EnemySkr && EnemySkr->Rig) EnemySkr->Rig->AddForce({0, 0.85f}, eng::ForceMode2D::Impulse);
  co_await eng::WaitForSeconds(1);
  if (!stan.Jest(State::Jump)) co_return;
  SetMyState(State::Run);
}

void EnemyBehave::KierunekEnemy() {
  if (!HubLinks::Gracz() || !EnemySkr) return;
  if (EnemySkr->SpeedTemp > 0) EnemySkr->SetKierunek(1);
  if (EnemySkr->SpeedTemp < 0) EnemySkr->SetKierunek(-1);
}

void EnemyBehave::OdwroCSieWKierEnemy() {
  eng::Transform* gracz = HubLinks::Gracz();
  if (!gracz || !EnemySkr) return;
  const float gx = gracz->position().x, x = transform().position().x;
  if (gx < x) EnemySkr->SetKierunek(-1);
  if (gx > x) EnemySkr->SetKierunek(1);
}

eng::Sequence EnemyBehave::SprawdzEkranE() {
  while (true) {
    co_await eng::WaitForSeconds(1);
    eng::Transform* krawedz = LevelLinks::KrawedzObrazuL();
    if (!krawedz || !EnemySkr || !EnemySkr->EnemyLifeSkr) continue;
    if (EnemyLife::ZaEkranem(trans->position().x, krawedz->position().x)) {
      // EnemyLife runs the same edge check, so an enemy it has already switched off is not counted
      // a second time here.
      if (gameObject().activeSelf()) eng::RunSummary::Add(RunCounters::Culled, 1);
      EnemySkr->EnemyLifeSkr->Usun();
      co_return;
    }
  }
}
