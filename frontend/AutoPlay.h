#pragma once
// A player for headless runs: it presses the same buttons a person would (play at the
// menu, every window's close button, the revive offer's coin button when it has the
// coins (otherwise it lets the clock run out), the time machine's start button, next at
// the results, back in the store) and steers the dragon with one finger by a simple seeded rule:
// dive for a while, let go for a while, now and then a long dig. Everything it does
// goes in as touches on the screen, through the interface and the input layer.
//
// Its draws come from a generator of its own, seeded from the game's seed, so that the
// game's own random draws are the same with or without it.
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class AutoPlay {
 public:
  // Frames a button must have stood still on screen before it is pressed.
  static constexpr int kCzekajNaPrzycisk = 90;

  AutoPlay(eng::Engine& engine, uint64_t seed);
  ~AutoPlay();
  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  int nacisniete() const { return nacisniete_; }
  int nurkowania() const { return nurkowania_; }

  // Where on the screen a button is, in logical pixels; false when it is not shown.
  static bool Srodek(const eng::GameObject& button, eng::Vec2& out);

 private:
  void Tick();
  // A button the player would press now, or null.
  eng::GameObject* DoNacisniecia() const;
  void Nacisnij(eng::GameObject* button);
  void Steruj();
  void PilnujDrogi(float x);
  void Palec(bool down);
  int Losuj(int od, int doIlu);

  // The store, visit by visit: one category page, a purchase (or the question when the
  // coins fall short), a page right and back, one description, then out.
  eng::GameObject* WSklepie() const;
  eng::GameObject* KrokSklepu(int krok) const;

  // The second menu visit: the settings, the language window, the music off and on
  // again, and back.
  eng::GameObject* WUstawieniach() const;

  eng::Engine& engine_;
  mutable int ustawieniaKrok_ = 0;
  int wizytyMenu_ = 0;
  bool wMenu_ = false;
  mutable const eng::GameObject* ustawieniaCel_ = nullptr;
  mutable int sklepKrok_ = 0;  // the store step due
  int wizyty_ = 0;             // store visits so far
  bool wSklepie_ = false;
  mutable const eng::GameObject* sklepCel_ = nullptr;  // the store step's button
  std::mt19937_64 los_;
  int hook_ = 0;
  // The button being waited on, and for how many frames it has stood still.
  const eng::GameObject* kandydat_ = nullptr;
  eng::Vec2 gdzie_;
  int stoi_ = 0;
  bool puscPrzycisk_ = false;
  eng::Vec2 przyciskPoz_;
  // Steering.
  bool palecWDol_ = false;
  int doZmiany_ = 0;  // frames until the finger changes
  // Where the dragon stood a second ago: a dragon that makes no way (caught in a dip)
  // dives whatever coins hang above it.
  float drogaOdX_ = 0;
  int drogaKlatki_ = 0;
  bool bezDrogi_ = false;
  int nacisniete_ = 0;
  int nurkowania_ = 0;
};
