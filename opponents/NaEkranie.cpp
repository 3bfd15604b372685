#include "opponents/NaEkranie.h"

#include "director/SpamWorld.h"
#include "platform/core/Transform.h"

namespace NaEkranie {

bool PrawoOdLewejKrawedzi(float x, float margines) {
  SpamWorld* sw = SpamWorld::instance;
  if (!sw || !sw->KrawedzObrazuL) return true;
  return x > sw->KrawedzObrazuL->position().x - margines;
}

}  // namespace NaEkranie
