#pragma once
// The game asking to be closed (the quit question's "yes"). The window loop ends the
// process when it sees the request; the headless runner and tests only read it.
class AppQuit {
 public:
  static void Request();
  static bool requested();
  static void Clear();
};
