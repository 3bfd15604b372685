/*
 * Fills the description window's picture holder with a scaled copy of a template and keeps a
 * holder swaying. Start publishes the window through the static reference, so callers can reach it
 * only after that has run.
 */
#include "frontend/OknoOpis.h"

#include <cmath>

#include "core/ExtensionMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(OknoOpis);

namespace {
// Seconds for a full swing, there and back.
constexpr float kOkresKolysania = 1.89f;
}  // namespace

void OknoOpis::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("LabelTitle", LabelTitle);
  v("KontObrazek", KontObrazek);
  v("AnimItem", AnimItem);
}

void OknoOpis::Start() { instance = this; }

void OknoOpis::PlayAnimItem(float czas) {
  if (!AnimItem) return;
  // The swing is a tilt of up to 6 degrees each way; it starts where `czas` puts it.
  const float faza = std::fmod(std::max(czas, 0.0f), kOkresKolysania) / kOkresKolysania;
  // For example, czas 2.3625 wraps to 0.4725, a quarter of the period, so faza is 0.25 and the
  // tilt starts at 6 degrees.
  const float kat = 6 * std::sin(faza * 2 * 3.14159265f);
  AnimItem->SetLocalEulerAngles({0, 0, kat});
  // Each leg takes half the period, 0.945 s, and ping-pong adds the way back. Unscaled time keeps
  // the sway going while the game's time is stopped.
  eng::Tween::RotateLocal(*AnimItem, {0, 0, kat > 0 ? -6.0f : 6.0f}, kOkresKolysania / 2)
      .SetEase(eng::Ease::QuadInOut)
      .SetLoops(-1)
      .SetPingPong()
      .SetUnscaled();
}

bool OknoOpis::PokazObrazek(const std::string& path, eng::Vec3 gdzie) {
  auto& res = eng::Engine::Get().resources();
  auto szablon = res.Exists(path) ? res.LoadPrefab(path) : nullptr;
  if (!szablon) return false;
  eng::GameObject* o = eng::Instantiate(*szablon, gdzie, eng::Quat::identity());
  if (KontObrazek) o->transform().SetParent(KontObrazek.get(), false);
  // Placement is reset after parenting, so the copy sits at the holder's origin whatever `gdzie`
  // was.
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalEulerAngles({0, 0, 0});
  o->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
  ExtensionMethods::SetLayerRecursively(*o, 5);
  return true;
}
