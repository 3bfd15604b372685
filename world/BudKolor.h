#pragma once
// A building's theme registrant: its walls, glints, windows and glows join the theme's
// lists while the building is in the world. It paints nothing when it joins: a building
// spawned between two changes shows its template colours until the next change.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class BudKolor : public eng::Component {
 public:
  using Lista = std::vector<eng::Ref<eng::Renderer>>;
  Lista BlikLight, BlikShadow, Mur;      // glint strips and wall tiles
  Lista MurTk2;                          // cornices
  Lista MurSVG;                          // the roof
  Lista OknaTk2, OknaWhiteTk2, GlowTk2;  // plain windows, lit windows, window glows

  // Paints the building's own lists from the theme's first old colour group; nothing
  // in the game calls it.
  void ResetKolorow();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
