#pragma once
// A part held in place by a joint (a bridge plank, a hanging board) that comes apart when
// the joint gives: it swaps to its broken look and collider, bursts with splinters or
// stones, and marks its bridge as broken.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
class Renderer;
class Transform;
}  // namespace eng

class Most;

class OnJointBreak : public eng::Component {
 public:
  eng::Ref<Most> MostSkr;
  eng::Ref<eng::Renderer> MeshRend;
  eng::Ref<eng::GameObject> Rozw;
  eng::Ref<eng::GameObject> DoWylaczenie;
  eng::AssetRef<AudioEvent> Dzwiek;
  eng::Ref<eng::Collider2D> KolStart;
  eng::Ref<eng::Collider2D> KolRozw;
  bool WoodPart = false;
  eng::Color MojKolor = eng::Color::white();
  eng::Ref<eng::Transform> PozPart;

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnJointBreak2D(eng::GameObject* connected);

 private:
  void Odpadnij();
  void Rozsyp();
};
