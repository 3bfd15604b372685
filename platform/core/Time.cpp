/*
 * Static accessors over the one TimeState that the engine owns; no clock value is kept here, so a
 * setter takes effect at the next read.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

static TimeState& T() { return Engine::Get().time(); }

double Time::time() { return T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
double Time::fixedTime() { return T().fixedTime; }
float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated test so that NaN is refused along with zero and negatives; the old step
  // then stays in force.
  if (!(seconds > 0)) {
    Log::Error("physics step must be positive, got ", seconds);
    return;
  }
  T().fixedDeltaTime = seconds;
}
float Time::timeScale() { return T().timeScale; }
// Negative scales are clamped to 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

}  // namespace eng
