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
  // `policz` counts a death or a revive in the run summary.
  GameOverRevive(Master& m, std::function<void(const char*)> policz)
      : m_(m), policz_(std::move(policz)) {}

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
  std::function<void(const char*)> policz_;
};
