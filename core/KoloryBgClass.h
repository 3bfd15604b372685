#pragma once
// One colour set of the backdrop: sky gradient, sun, planes, clouds, walls, glints,
// windows and terrain. The colour-theme service tweens its named colours to these.
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

class KoloryBgClass : public eng::DataAsset {
 public:
  std::vector<eng::Color> NieboGradient;  // ColoTlaKam .. ColoTlaKam3
  eng::Color NieboGlow;                   // ColorSlonca
  std::vector<eng::Color> KolorPlanow;    // KolorCityP2, KolorNieba1, KolorCityP4, KolorCityP5
  std::vector<eng::Color>
      KolorChmur;         // KolorChmurP1, KolorChmurDolP1, KolorChmurP2, KolorChmurDolP2
  eng::Color Glow;        // ColorGlowNiebo
  eng::Color KolorMurow;  // ColMur and ColOkno
  std::vector<eng::Color> BlikLightAndShadow;  // ColorBlik, CBlikShad
  std::vector<eng::Color> OknoWhiteAndGlow;    // ColOknoWhite, ColorGlow
  std::vector<eng::Color> OknaWtle;            // KolorOkienP4, KolorOkienP5
  std::vector<eng::Color> TerenKolor;          // MatEdgeKolor, MatFillKolor

  void Fields(eng::FieldVisitor& v) override;
};
