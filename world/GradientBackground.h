#pragma once
// The world's colour theme: the sky, the backdrops, walls and terrain all take their
// colours from the selected world's sets, changing with the time of day.
//
// For now it only remembers which world is shown; the colour sets, the cycle and the
// painting of registered renderers come with the world.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GradientBackground : public eng::Component {
 public:
  inline static eng::Ref<GradientBackground> instance;

  float TimeToChange = 20;
  int KtoreTloX = 0;
  int WybranySwiat = -1;  // the world selected last; -1 before the first selection

  // Selects world `KtorySwiat` and shows its first set at once; all castles of a world
  // share its sets, so `KtoryZamek` is not used.
  void ZestawKolorow(int KtoryZamek, int KtorySwiat);
  // Re-applies the set on show, so that renderers registered since take its colours.
  void UpdateTloF();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
};
