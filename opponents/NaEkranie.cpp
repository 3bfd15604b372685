/*
 * Compares an x position with the streamer's left edge marker, moved left by the margin.
 */
#include "opponents/NaEkranie.h"

#include "core/LevelLinks.h"
#include "platform/core/Transform.h"

namespace NaEkranie {

bool PrawoOdLewejKrawedzi(float x, float margines) {
  eng::Transform* krawedz = LevelLinks::KrawedzObrazuL();
  if (!krawedz) return true;
  return x > krawedz->position().x - margines;
}

}  // namespace NaEkranie
