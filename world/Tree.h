#pragma once
// A tree that sways on its own, out of step with its neighbours, swings away from what
// brushes past it, and loses its leaves to the first thing that does; it is leafy again
// every time it comes back into view.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animation;
class Transform;
}  // namespace eng

class Tree : public eng::Component {
 public:
  eng::Ref<eng::Animation> Anim;
  std::vector<eng::Ref<eng::GameObject>> DowWyl;  // leaves and whatever goes with them
  eng::Color MojKolor = eng::Color::white();
  bool OnAnim = false;
  bool Zdmuchniety = false;
  eng::AssetRef<AudioEvent> AudioPuch;
  std::string TreeIdle = "TreeIdle";
  std::string TreeRight = "TreeRight";
  std::string TreeLeft = "TreeLeft";
  eng::Ref<eng::Transform> PozPart;

  eng::Sequence Poczatek();
  eng::Sequence Animuj(bool Wprawo);
  void Zdmuchinij(eng::Vec3 otherPoz);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Pokaz(bool on);
  eng::SeqHandle idle_;
  eng::SeqHandle sway_;
};
