#pragma once
// The game clock. Read through the static accessors; the engine advances it.
#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start (simulated when headless)
  double fixedTime = 0;         // scaled time of the last physics step
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // real frame time
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

class Time {
 public:
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static double fixedTime();
  // Inside a physics-step hook this is the step length, as game code expects.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace eng
