#pragma once
// What the game asks of the application around it: to quit, and whether the screen may
// dim and sleep while nothing is touched (the story scenes keep it awake).
namespace eng {

class Application {
 public:
  // The main loop ends the process after the frame in which this was asked.
  static void Quit();
  static bool quitRequested();
  static void ClearQuit();

  // True: the screen never sleeps; false: it follows the system setting.
  static void SetKeepScreenAwake(bool awake);
  static bool keepScreenAwake();
};

}  // namespace eng
