#pragma once
// The results' left panel: the brains counted, the score, the bulb bar and the two
// badges. It belongs to the main scene and outlives each results screen; every screen
// resets it and slides it in, the store, the tower exit or the time machine slide it out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
class UILabel;
class UISprite;
}  // namespace eng

class WynikL : public eng::Component {
 public:
  eng::Ref<eng::UILabel> ZebraneMozgiL;
  eng::Ref<eng::UILabel> HighScoreL;
  eng::Ref<eng::Transform> RekordMozgi;
  eng::Ref<eng::Transform> RekordHS;
  eng::Ref<eng::Transform> MozgiKont;
  eng::Ref<eng::Transform> HIGHSORE_Kont;
  eng::Ref<eng::Transform> ZarowkiKont;
  eng::Ref<eng::Transform> SpriteMozg;  // right of ZebraneMozgiL
  std::vector<eng::Ref<eng::UISprite>> ZAROWKInaPasku;
  eng::TweenHandle tween1;

  // Slides in from the left.
  void Wysun();
  // Slides out to the left and switches itself off.
  void Schowaj();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnDisable() override;
};
