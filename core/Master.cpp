/*
 * Turns game events into changes of the time factor and of the run's state. Slow motion tweens
 * _time through Set_time, so the engine's time scale and physics step move together. A death runs
 * from GameOver through a timed sequence to WyjscieZGry, which either spends a held revive or
 * hands the flow manager the end-of-run state. GameOverB guards that path: it is set on entry and
 * cleared by Odradzanie or ResetGame, after which another death can be taken.
 */
#include "core/Master.h"

#include <algorithm>

#include "core/IntMenager.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/ui/UIAnchor.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(Master);

namespace {
const bool kTweenables =
    eng::TweenProperties::Register<Master>("_time", &Master::_time, &Master::Set_time);
}  // namespace

void Master::Fields(eng::FieldVisitor& v) {
  v("ProKam", ProKam);
  v("GuiKamera", GuiKamera);
  v("WorldKamera", WorldKamera);
  v("WorldKameraREal", WorldKameraREal);
  v("KameraCel", KameraCel);
  v("PomocnikPlayera", PomocnikPlayera);
  v("AnchorRight", AnchorRight);
  v("AnchorLeft", AnchorLeft);
  v("LogoObiekt", LogoObiekt);
  v("PoolP", PoolP);
}

void Master::Awake() {
  (void)kTweenables;
  AvrFps = 60;
  Set_time(1);
  eng::Time::SetTargetFrameRate(60);
  instance = this;
}

void Master::OnDestroy() {
  _tweenSloMo.Kill();
  if (instance.get() == this) instance = nullptr;
}

void Master::Set_time(float v) {
  _timeT = v;
  eng::Time::SetTimeScale(v);
  eng::Time::SetFixedDeltaTime(std::max(0.02f * v, 0.002f));
}

void Master::SlowMooo(float TimeToSlow, float _Time) {
  if (FingerDragon && !Pauza) TimeToSlow = 1;
  // The running tween is stopped first, since two at once would both write _time.
  _tweenSloMo.Kill();
  _tweenSloMo = eng::Tween::Property(*this, "_time", Pauza ? 0.0001f : TimeToSlow, _Time);
}

void Master::Update() {
  // Divided by the time scale so that slow motion does not read as a slow machine.
  float scale = eng::Time::timeScale();
  if (scale > 0) {
    // The average moves 5% of the way to the new frame: from 0.02 s, a 0.04 s frame gives 0.021 s,
    // and the estimate drops from 50 to about 47.6.
    avg += (eng::Time::deltaTime() / scale - avg) * 0.05f;
    if (avg > 0) AvrFps = 1.0f / avg;
  }
  if (eng::Input::BackReleased() && IntMenager::instance) IntMenager::instance->ExitAndroid();
}

void Master::WyjscieZGry() {
  if (ReviveLiczba <= 0 || WyjscieWymuszone) {
    if (IntMenager::instance) {
      IntMenager::instance->SetMyState(IntMenager::State::KoniecGry);
    } else {
      eng::Log::Warning("Master: no game flow to end the run");
    }
    return;
  }
  ReviveLiczba -= 1;
  Odradzanie();
}

void Master::Odradzanie() {
  // The revive itself (flash, blast, the dragon brought back) comes with the dragon.
  eng::Log::Info("Odradzanie at ", OstaniaPozycja.x, ", ", OstaniaPozycja.y);
  GameOverB = false;
}

void Master::GameOver() {
  // A second call during the wait would start a second sequence, which could spend another revive.
  if (GameOverB) return;
  GameOverB = true;
  StartSequence(GameOverE());
}

eng::Sequence Master::GameOverE() {
  SlowMooo(1, 0.001f);
  if (Achivments::instance) Achivments::instance->PoZabicu();
  // The revive offer comes with the front end's pop-up; until then a death ends the
  // life after the pause it would have been offered in.
  co_await eng::WaitForSeconds(2.3);
  WyjscieZGry();
}

void Master::ResetGame() {
  if (Achivments::instance) Achivments::instance->ResetGame();
  FingerDragon = false;
  MyTime = 0;
  TimeInGame = 0;
  IleRazyPytamORevive = 1;
  GameOverB = false;
  WyjscieWymuszone = false;
  Pauza = false;
}

void Master::BubleSpam(eng::Vec3, int) {}
void Master::SkrawkiSpam(eng::Vec3, int, eng::Color) {}

void Master::Methods(eng::MethodTable& t) {
  t.Add("WyjscieZGry", &Master::WyjscieZGry);
  t.Add("GameOver", &Master::GameOver);
}
