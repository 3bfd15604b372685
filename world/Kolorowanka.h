#pragma once
// The general theme registrant of world art: its parts, sorted into lists by the
// beginning of their names (NS, KS, OS, GS, KT, BL, BS, SVG, SVK, SVW, SVT, SVL, SVC),
// join the theme's lists while the art is in the world. Parts with an own tint show
// wall × that tint.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class Kolorowanka : public eng::Component {
 public:
  using Lista = std::vector<eng::Ref<eng::Renderer>>;
  using Kolory = std::vector<eng::Color>;
  Lista SprajtTk2d;               // "NS": wall, plain
  Lista SprajtTk2dDoKolorowania;  // "KS": wall × own tint
  Kolory KolorSTk2dDoKol;
  Lista TiledSprajty;             // not used
  Lista TiledSprajtyKolorowania;  // "KT": wall × own tint
  Lista Glow_;                    // "GS": glow
  Lista KolorSRend;               // the glows' switched renderers
  Lista SwiatloWoknie;            // "OS": window light
  Lista TilingTk2dKolorowania;    // by hand: tinted when enabled
  Kolory KolorTilin;              // tints of the "KT" parts
  Lista BlikLight, BlikShadow;    // "BL", "BS"
  Lista SVGSprajty;               // "SVG": wall, plain
  Lista SVG_Kolorowane;           // "SVK": wall × own tint
  Kolory KolorSVGDoKol;
  Lista SVGS_White_sprajty;                        // "SVW": window light
  Lista SVGTerenyLight, SVGTereny, SVGTerenyCien;  // "SVL", "SVT", "SVC"

  // Repaints the own-tint parts for wall colour `mur` (the theme's wall changes).
  void MalujMur(eng::Color mur);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool MaKolorowane() const;
};
