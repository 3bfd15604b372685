#pragma once
// The bosses of a castle: those fighting now and those waiting their turn decide when the
// castle is conquered; a mega boss is held back while two bosses fight. The lists are the
// hub's fields.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
}

class BossCar;
class Master;

class BossRegistry {
 public:
  explicit BossRegistry(Master& m) : m_(m) {}

  void BossPokonany(BossCar* boss);
  void PrzechowajBosa(eng::GameObject* BossDoPrzech);
  eng::Sequence PrzechowalniaBossa(eng::Ref<eng::GameObject> boss);

 private:
  int ZywychBosow() const;
  eng::Vec3 PozaEkranemPrawoGora() const;
  Master& m_;
};
