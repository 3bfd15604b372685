#pragma once
// The follow camera, on the camera's object: it follows a weighted middle of its
// targets, smoothed per axis, zooms to keep them in view when asked, changes the
// screen size at once or over time with an ease, and shakes by preset. It runs in the
// camera phase (after LateUpdate) and writes the object's position and the camera's
// orthographic size; everything it works from is readable, so tests can watch it
// headless.
//
// Targets: each has a horizontal and a vertical influence and a blend weight that
// rises from 0 to 1 over its blend time when added and falls to 0 when removed over
// time. The point followed is, per axis, the influence- and weight-weighted mean of
// the targets (plus their own offsets); while the weights sum to less than one the
// rest is held by the point the camera was following, so that a target blending in
// draws the camera over from where it was and targets fading out leave it where it is.
// The global offsets are shares of the view's half width and half height.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/render/CameraShakePresets.h"

namespace eng {

class Camera;

enum class CameraEase : int { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

struct CameraTarget {
  Ref<Transform> target;
  float horizontalInfluence = 1;
  float verticalInfluence = 1;
  Vec2 offset;
  float weight = 0;  // the blend, 0..1
  bool removing = false;
  Vec2 lastPosition;  // where the target was last seen, plus its offset

  // Blend in progress.
  float blendFrom = 0, blendTo = 1, blendDuration = 0, blendElapsed = 0;
};

// Targets set up in the scene file.
struct CameraTargetSetup {
  Ref<Transform> target;
  float horizontalInfluence = 1;
  float verticalInfluence = 1;
  Vec2 offset;
  void Fields(FieldVisitor& v);
};

class FollowCamera2D : public Component {
 public:
  bool followHorizontal = true;
  bool followVertical = true;
  float horizontalFollowSmoothness = 0.15f;  // SmoothDamp time, seconds
  float verticalFollowSmoothness = 0.15f;
  float offsetX = 0;
  float offsetY = 0;
  bool zoomToFit = false;
  float zoomBorder = 0.3f;      // share of the half view kept clear around the targets
  float zoomSmoothness = 0.3f;  // SmoothDamp time of the zoom
  float maxZoomIn = 1;          // the fit stays between size / maxZoomIn ...
  float maxZoomOut = 2;         // ... and size * maxZoomOut of the screen size
  bool useUnscaledTime = false;
  bool centerOnStart = true;
  std::vector<CameraTargetSetup> startTargets;

  void Fields(FieldVisitor& v) override;
  static void Methods(MethodTable& t);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  CameraTarget* AddCameraTarget(Transform* target, float horizontalInfluence = 1,
                                float verticalInfluence = 1, float duration = 0, Vec2 offset = {});
  void RemoveCameraTarget(Transform* target, float duration = 0);
  void RemoveAllCameraTargets(float duration = 0);
  CameraTarget* GetCameraTarget(const Transform* target);
  const std::vector<CameraTarget>& cameraTargets() const { return targets_; }

  // The orthographic size without the zoom to fit, at once or eased over `duration`.
  void UpdateScreenSize(float size, float duration = 0, CameraEase ease = CameraEase::EaseInOut);
  float screenSize() const { return screenSize_; }
  float targetScreenSize() const { return sizeDuration_ > 0 ? sizeTo_ : screenSize_; }
  // The size the camera shows now, zoom included.
  float orthographicSize() const { return size_; }

  void MoveCameraInstantlyToPosition(Vec2 position);
  void CenterOnTargets();

  // Where the camera rests (no shake), the point it is heading for, its speed.
  Vec2 position() const { return rest_; }
  Vec2 goal() const { return goal_; }
  Vec2 targetsMidPoint() const { return mid_; }
  Vec2 velocity() const { return velocity_; }

  bool Shake(int presetIndex);
  bool Shake(std::string_view presetName);
  void Shake(const ShakePreset& preset);
  void StopShaking() { shakes_.clear(); }
  bool isShaking() const { return !shakes_.empty(); }
  Vec2 shakeOffset() const { return shakeOffset_; }

  // One update of `dt` seconds; the camera phase calls it every frame.
  void Tick(float dt);

  static float Ease(CameraEase ease, float t);

 private:
  struct ActiveShake {
    ShakePreset preset;
    float elapsed = 0;
  };
  Camera* camera() const;
  float aspect() const;
  void UpdateBlends(float dt);
  void ComputeGoal();
  void UpdateSize(float dt);
  void KeepTargetsInView();
  void UpdateShake(float dt);
  void Apply();
  float TotalWeight() const;

  std::vector<CameraTarget> targets_;
  Vec2 rest_;
  Vec2 velocity_;
  Vec2 anchor_;  // holds the share of the follow point the targets do not
  Vec2 mid_;     // the targets' weighted middle
  Vec2 goal_;    // mid plus the global offsets
  float screenSize_ = 5;
  float size_ = 5;
  float zoomVelocity_ = 0;
  float sizeFrom_ = 5, sizeTo_ = 5, sizeDuration_ = 0, sizeElapsed_ = 0;
  CameraEase sizeEase_ = CameraEase::Linear;
  std::vector<ActiveShake> shakes_;
  Vec2 shakeOffset_;
  int hook_ = 0;
  bool awake_ = false;
};

}  // namespace eng
