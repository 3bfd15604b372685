#pragma once
// The state pattern of every stateful opponent: the state is kept as a whole number
// behind a setter, and each state has one timed sequence. Setting the value already held
// does nothing; any other value is stored and the owner starts that state's sequence at
// once, inside the setter. A sequence ends at its next check once the state differs, so
// two states overlap by one tick at most.
//
//   void MyState(State s) { if (loop.Zmien(s)) Start the sequence of s; }
//   while (loop.Jest(State::Run)) { co_await StateLoop<State>::Tik(); ... }
#include "platform/core/Sequence.h"

template <class State>
class StateLoop {
 public:
  // A tick of the ground enemies' sequences: 0.01 s of game time, so at most one a frame.
  static constexpr double kTik = 0.01;

  State Get() const { return static_cast<State>(MyStateT); }
  bool Jest(State s) const { return MyStateT == static_cast<int>(s); }
  // True when `s` is new: the caller then starts its sequence.
  bool Zmien(State s) {
    if (Jest(s)) return false;
    MyStateT = static_cast<int>(s);
    return true;
  }
  // Written straight in, so that the next Zmien always starts afresh.
  void Poczatek(State start) { MyStateT = static_cast<int>(start); }

  static eng::WaitForSeconds Tik() { return eng::WaitForSeconds(kTik); }

  int MyStateT = 0;
};
