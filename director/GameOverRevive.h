#pragma once
// The end of a life: the death (the revive pop-up, or the end after a pause), the choice
// between a held revive and the results, and the revive itself. The state it keeps is the
// hub's fields.
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

class Master;

class GameOverRevive {
 public:
  explicit GameOverRevive(Master& m) : m_(m) {}

  void GameOver();
  eng::Sequence GameOverE();
  // The results when no revive is held or the end is forced, otherwise a held revive.
  void WyjscieZGry();
  void Odradzanie();
  void WlaczRevivePopUp();

 private:
  bool ZrobRevivePopUp();
  eng::Vec3 PunktOdrodzenia();
  Master& m_;
};
