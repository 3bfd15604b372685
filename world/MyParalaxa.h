#pragma once
// Moves the far layers against the camera's movement: every frame each listed object
// moves by its list's scale × the camera's step since the previous frame, the other
// way, in x and y only. Our cameras are flat, so this is all the depth there is: with a
// negative scale a layer follows the camera by that share and seems far away.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class MyParalaxa : public eng::Component {
 public:
  inline static eng::Ref<MyParalaxa> instance;
  using Lista = std::vector<eng::Ref<eng::Transform>>;

  // The four streamed layers (set in the scene) and the segments' own two planes.
  Lista Plan1_, Plan2, Plan4, Plan5, Plan6, Plan7;
  float parralaxaScale1 = 0.02f, parralaxaScale2 = 0.02f, parralaxaScale4 = 0.02f;
  float parralaxaScale5 = 0.15f, parralaxaScale6 = 0.15f, parralaxaScale7 = 0.15f;
  std::array<float, 6> PalaxaScaleTabl{};
  eng::Ref<eng::Transform> cam;
  eng::Ref<eng::Camera> CameraMoja;
  eng::Vec3 preciusCamPos;

  // Takes the first occurrence of `t` out of `lista`.
  static void Usun(Lista& lista, eng::Transform* t);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
