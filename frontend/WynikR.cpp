/*
 * Slides the right results panel in and out, as a mirror of the left one, and lines up its two
 * coin icons. Wysun and Schowaj share tween1, each setting its start position before the 0.4
 * second move. The icon positions depend on the labels' lengths and change only when
 * WyrownajMonety is called.
 */
#include "frontend/WynikR.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(WynikR);

namespace {

// Puts the icon at naZnak units per character and keeps its y and z. A missing icon or label
// leaves everything as it is.
void LewoOd(eng::Transform* ikona, const eng::UILabel* label, float naZnak) {
  if (!ikona || !label) return;
  eng::Vec3 p = ikona->localPosition();
  ikona->SetLocalPosition({naZnak * static_cast<float>(label->length()), p.y, p.z});
}

}  // namespace

void WynikR::Fields(eng::FieldVisitor& v) {
  v("TotalCoinsIle", TotalCoinsIle);
  v("SpriteTotalCoins", SpriteTotalCoins);
  v("CoinCollectedIle", CoinCollectedIle);
  v("SpriteColectCoins", SpriteColectCoins);
  v("RekordCoinsCol", RekordCoinsCol);
  v("PerfectJumpILe", PerfectJumpILe);
  v("RekordJump", RekordJump);
  v("TotalCoinCKont", TotalCoinCKont);
  v("CoinCKont", CoinCKont);
  v("JumpKont", JumpKont);
}

void WynikR::Methods(eng::MethodTable& t) {
  t.Add("Wysun", &WynikR::Wysun);
  t.Add("Schowaj", &WynikR::Schowaj);
}

void WynikR::Wysun() {
  tween1.Complete();
  transform().SetLocalPosition({800, 0, 0});
  tween1 = eng::Tween::MoveLocal(transform(), {0, -60, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
}

void WynikR::Schowaj() {
  tween1.Complete();
  transform().SetLocalPosition({0, -60, 0});
  tween1 = eng::Tween::MoveLocal(transform(), {800, 0, 0}, 0.4f)
               .SetEase(eng::Ease::QuadOut)
               .OnComplete([self = eng::Ref<WynikR>(this)] {
                 if (self) self->gameObject().SetActive(false);
               });
}

// Call this after either text changes, or the icons keep their old places. At four characters they
// stand at x -40 and -84.
void WynikR::WyrownajMonety() {
  LewoOd(SpriteColectCoins.get(), CoinCollectedIle.get(), -10);
  LewoOd(SpriteTotalCoins.get(), TotalCoinsIle.get(), -21);
}

void WynikR::OnDisable() {
  if (eng::Engine::Exists()) eng::Tweens::KillAll(transform());
}
