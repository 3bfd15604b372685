/*
 * Moves a 2D camera after a weighted set of targets, with zoom and shake on top. Once per Camera
 * phase Tick blends the target weights, turns them into a mid point (mid_) and an offset goal
 * (goal_), updates the zoom, limits the offset, and smooths rest_ towards the goal. Apply then
 * writes rest_ plus the shake to the transform and the size to the camera. anchor_ stands in for
 * whatever weight the targets lack, so blends start and end without a jump.
 */
#include "platform/render/FollowCamera2D.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace eng {
namespace {
// A target whose object is destroyed fades out over this long from where it was last.
constexpr float kLostTargetFade = 0.3f;
}  // namespace

REGISTER_COMPONENT(FollowCamera2D);

void CameraTargetSetup::Fields(FieldVisitor& v) {
  v("target", target);
  v("horizontalInfluence", horizontalInfluence);
  v("verticalInfluence", verticalInfluence);
  v("offset", offset);
}

void FollowCamera2D::Fields(FieldVisitor& v) {
  v("followHorizontal", followHorizontal);
  v("followVertical", followVertical);
  v("horizontalFollowSmoothness", horizontalFollowSmoothness);
  v("verticalFollowSmoothness", verticalFollowSmoothness);
  v("offsetX", offsetX);
  v("offsetY", offsetY);
  v("zoomToFit", zoomToFit);
  v("zoomBorder", zoomBorder);
  v("zoomSmoothness", zoomSmoothness);
  v("maxZoomIn", maxZoomIn);
  v("maxZoomOut", maxZoomOut);
  v("useUnscaledTime", useUnscaledTime);
  v("centerOnStart", centerOnStart);
  v("startTargets", startTargets);
}

void FollowCamera2D::Methods(MethodTable& t) {
  t.AddRaw("Shake", [](Component& c, const MethodArg& a) {
    auto& cam = static_cast<FollowCamera2D&>(c);
    if (auto* name = std::get_if<std::string>(&a)) {
      cam.Shake(*name);
    } else {
      cam.Shake(MethodTable::Convert<int>(a));
    }
  });
  t.AddRaw("RemoveAllCameraTargets", [](Component& c, const MethodArg& a) {
    static_cast<FollowCamera2D&>(c).RemoveAllCameraTargets(MethodTable::Convert<float>(a));
  });
}

// Seeds the position state from the transform, so that without targets the camera stays where it
// was placed. awake_ lets Tick do this itself if the hook runs first.
void FollowCamera2D::Awake() {
  rest_ = transform().position().xy();
  mid_ = anchor_ = goal_ = rest_;
  if (Camera* cam = camera()) screenSize_ = size_ = sizeFrom_ = sizeTo_ = cam->orthographicSize;
  awake_ = true;
}

void FollowCamera2D::Start() {
  for (auto& s : startTargets) {
    if (s.target) {
      // A duration of 0 gives the start targets full weight at once, so CenterOnTargets below
      // already sees them.
      AddCameraTarget(s.target.get(), s.horizontalInfluence, s.verticalInfluence, 0, s.offset);
    }
  }
  if (centerOnStart && !targets_.empty()) CenterOnTargets();
}

void FollowCamera2D::OnEnable() {
  // The hook holds a Ref instead of the bare pointer and does nothing once the Ref comes back
  // null. The clock is chosen on each tick, so useUnscaledTime can be changed while running.
  Ref<FollowCamera2D> self(this);
  hook_ = Engine::Get().AddHook(Phase::Camera, 0, [self] {
    if (FollowCamera2D* c = self.get()) {
      c->Tick(c->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
  });
}

void FollowCamera2D::OnDisable() {
  // The component may be disabled after the engine is gone, when there is no hook left to remove.
  if (hook_ && Engine::Exists()) Engine::Get().RemoveHook(hook_);
  hook_ = 0;
}

Camera* FollowCamera2D::camera() const { return GetComponent<Camera>(); }

float FollowCamera2D::aspect() const {
  if (Camera* c = camera()) return c->aspect();
  return Screen::aspect();
}

float FollowCamera2D::TotalWeight() const {
  float w = 0;
  for (auto& t : targets_) w += t.weight;
  return w;
}

// Adding a target that is already followed updates it in place and cancels a removal in progress.
// The result points into targets_, so don't keep it past the next add or remove.
CameraTarget* FollowCamera2D::AddCameraTarget(Transform* target, float h, float v, float duration,
                                              Vec2 offset) {
  if (!target) {
    Log::Warning("follow camera on '", gameObject().name(), "': asked to follow nothing");
    return nullptr;
  }
  // Nothing pulls the camera yet: whatever blends in draws it from where it looks now.
  if (TotalWeight() < 1e-4f) anchor_ = mid_;
  CameraTarget* t = GetCameraTarget(target);
  if (!t) {
    targets_.push_back({});
    t = &targets_.back();
    t->target = target;
    t->weight = 0;
  }
  t->horizontalInfluence = h;
  t->verticalInfluence = v;
  t->offset = offset;
  t->removing = false;
  t->lastPosition = target->position().xy() + offset;
  // Blending from the present weight avoids a jump: a target fading out at 0.4 climbs from 0.4
  // back to 1.
  t->blendFrom = t->weight;
  t->blendTo = 1;
  t->blendDuration = std::max(duration, 0.0f);
  t->blendElapsed = 0;
  if (t->blendDuration == 0) t->weight = 1;
  return t;
}

void FollowCamera2D::RemoveCameraTarget(Transform* target, float duration) {
  CameraTarget* t = GetCameraTarget(target);
  if (!t) return;
  // Freezing the anchor at the current mid point makes the camera stay here, not slide to an older
  // anchor, as the weight goes.
  anchor_ = mid_;
  if (duration <= 0) {
    std::erase_if(targets_, [&](const CameraTarget& c) { return &c == t; });
    return;
  }
  t->removing = true;
  t->blendFrom = t->weight;
  t->blendTo = 0;
  t->blendDuration = duration;
  t->blendElapsed = 0;
}

void FollowCamera2D::RemoveAllCameraTargets(float duration) {
  anchor_ = mid_;
  if (duration <= 0) {
    targets_.clear();
    return;
  }
  for (auto& t : targets_) {
    t.removing = true;
    t.blendFrom = t.weight;
    t.blendTo = 0;
    t.blendDuration = duration;
    t.blendElapsed = 0;
  }
}

CameraTarget* FollowCamera2D::GetCameraTarget(const Transform* target) {
  for (auto& t : targets_) {
    if (t.target.get() == target) return &t;
  }
  return nullptr;
}

void FollowCamera2D::UpdateScreenSize(float size, float duration, CameraEase ease) {
  if (size <= 0) {
    Log::Warning("follow camera on '", gameObject().name(), "': screen size ", size,
                 " ignored; it must be above 0");
    return;
  }
  // An immediate change also ends a running size blend. With zoomToFit on, size_ is left alone,
  // because UpdateSize moves it towards the new limits.
  if (duration <= 0) {
    screenSize_ = sizeTo_ = size;
    sizeDuration_ = 0;
    if (!zoomToFit) {
      size_ = size;
      zoomVelocity_ = 0;
    }
    Apply();
    return;
  }
  // Starts from the current value, so a blend interrupted halfway carries on from there.
  sizeFrom_ = screenSize_;
  sizeTo_ = size;
  sizeDuration_ = duration;
  sizeElapsed_ = 0;
  sizeEase_ = ease;
}

void FollowCamera2D::MoveCameraInstantlyToPosition(Vec2 p) {
  rest_ = goal_ = p;
  velocity_ = {};
  Vec2 globalOffset{offsetX * size_ * aspect(), offsetY * size_};
  // The offset is taken out here because ComputeGoal adds it back. With offsetX 0.5, size 5 and
  // aspect 2 the offset is 5, so moving to x 20 stores 15, and the next goal is 20 again if there
  // are no targets.
  mid_ = anchor_ = p - globalOffset;
  Apply();
}

void FollowCamera2D::CenterOnTargets() {
  // Zero time refreshes the targets' positions without advancing their blends.
  UpdateBlends(0);
  ComputeGoal();
  rest_ = goal_;
  velocity_ = {};
  Apply();
}

float FollowCamera2D::Ease(CameraEase ease, float t) {
  t = mathf::Clamp01(t);
  switch (ease) {
    case CameraEase::Linear:
      return t;
    case CameraEase::EaseIn:
      return t * t;
    case CameraEase::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case CameraEase::EaseInOut:
      // The two halves meet at 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

void FollowCamera2D::UpdateBlends(float dt) {
  for (auto& t : targets_) {
    if (Transform* tr = t.target.get()) {
      // Kept every tick, because it is all that remains to aim at once the object is destroyed.
      t.lastPosition = tr->position().xy() + t.offset;
    } else if (!t.removing) {
      // A destroyed target becomes an ordinary timed removal. One already being removed skips
      // this, so its fade isn't restarted.
      anchor_ = mid_;
      t.removing = true;
      t.blendFrom = t.weight;
      t.blendTo = 0;
      t.blendDuration = kLostTargetFade;
      t.blendElapsed = 0;
    }
    if (t.blendDuration > 0) {
      t.blendElapsed += dt;
      float k = mathf::Clamp01(t.blendElapsed / t.blendDuration);
      t.weight = mathf::LerpUnclamped(t.blendFrom, t.blendTo, k);
      if (k >= 1) t.blendDuration = 0;
    } else {
      t.weight = t.blendTo;
    }
  }
  // Only targets marked as removing are dropped; one just added with a blend may also have weight
  // 0.
  std::erase_if(targets_, [](const CameraTarget& t) { return t.removing && t.weight <= 0; });
}

void FollowCamera2D::ComputeGoal() {
  float sumH = 0, sumV = 0, accH = 0, accV = 0;
  for (auto& t : targets_) {
    float wh = t.weight * t.horizontalInfluence, wv = t.weight * t.verticalInfluence;
    sumH += wh;
    sumV += wv;
    accH += wh * t.lastPosition.x;
    accV += wv * t.lastPosition.y;
  }
  // Below a total weight of 1 the anchor supplies the rest: weight 0.25 on a target at 8 with the
  // anchor at 4 gives 2 + 4 * 0.75 = 5. From 1 up it is a plain average, and the anchor follows it
  // so that a later fade starts there. Each axis is handled alone, since influences may differ.
  auto axis = [](float sum, float acc, float& anchor) {
    if (sum >= 1 - 1e-5f) {
      float m = acc / sum;
      anchor = m;
      return m;
    }
    return acc + anchor * (1 - sum);
  };
  mid_ = {axis(sumH, accH, anchor_.x), axis(sumV, accV, anchor_.y)};
  float half = size_;
  goal_ = mid_ + Vec2{offsetX * half * aspect(), offsetY * half};
}

// The offsets look ahead of the targets, but never so far that a followed target leaves
// the view: the game's look-ahead at top speed would otherwise put the dragon past the
// screen's edge. Only the offsets' push is held back; the weighted mid point stands.
void FollowCamera2D::KeepTargetsInView() {
  constexpr float kKeep = 0.8f;  // share of the half view a target may go out to
  float halfW = size_ * aspect() * kKeep, halfH = size_ * kKeep;
  bool any = false;
  Vec2 lo{}, hi{};
  for (auto& t : targets_) {
    // A target on its way out no longer holds the view back.
    if (t.weight <= 0 || t.removing) continue;
    if (!any) {
      lo = hi = t.lastPosition;
      any = true;
    }
    lo = {std::min(lo.x, t.lastPosition.x), std::min(lo.y, t.lastPosition.y)};
    hi = {std::max(hi.x, t.lastPosition.x), std::max(hi.y, t.lastPosition.y)};
  }
  if (!any) return;
  // A push to the right is limited by the leftmost target, a push to the left by the rightmost.
  // With mid and target at 0 and half 8, a goal of 10 becomes 8. The outer max and min stop the
  // limit from pulling the goal past the mid point to the other side.
  auto hold = [](float goal, float mid, float lowest, float highest, float half) {
    if (goal > mid) return std::max(mid, std::min(goal, lowest + half));
    if (goal < mid) return std::min(mid, std::max(goal, highest - half));
    return goal;
  };
  goal_.x = hold(goal_.x, mid_.x, lo.x, hi.x, halfW);
  goal_.y = hold(goal_.y, mid_.y, lo.y, hi.y, halfH);
}

void FollowCamera2D::UpdateSize(float dt) {
  if (sizeDuration_ > 0) {
    sizeElapsed_ += dt;
    float k = mathf::Clamp01(sizeElapsed_ / sizeDuration_);
    screenSize_ = mathf::LerpUnclamped(sizeFrom_, sizeTo_, Ease(sizeEase_, k));
    if (k >= 1) {
      screenSize_ = sizeTo_;
      sizeDuration_ = 0;
    }
  }
  bool fitting = zoomToFit && !targets_.empty();
  if (!fitting) {
    size_ = screenSize_;
    zoomVelocity_ = 0;
    return;
  }
  float a = std::max(aspect(), 1e-3f);
  float need = 0;
  for (auto& t : targets_) {
    if (t.weight <= 0) continue;
    Vec2 d = t.lastPosition - mid_;
    // Horizontal distance is divided by the aspect to compare it as a half height: at aspect 2, a
    // target 6 across and 2 up needs 3.
    need = std::max({need, std::fabs(d.y), std::fabs(d.x) / a});
  }
  // The border is a share of the view left free: 0.25 turns a need of 3 into 4.
  need /= std::max(1 - std::clamp(zoomBorder, 0.0f, 0.9f), 0.1f);
  float lo = screenSize_ / std::max(maxZoomIn, 1e-3f),
        hi = screenSize_ * std::max(maxZoomOut, 1e-3f);
  // A zoom limit below 1 can put lo above hi, and std::clamp requires them in order.
  need = std::clamp(need, std::min(lo, hi), std::max(lo, hi));
  size_ =
      zoomSmoothness > 0 ? mathf::SmoothDamp(size_, need, zoomVelocity_, zoomSmoothness, dt) : need;
}

bool FollowCamera2D::Shake(int presetIndex) {
  const ShakePreset* p = CameraShakePresets::Get().Find(presetIndex);
  if (!p) {
    CameraShakePresets::Get().ReportMissing("with index " + std::to_string(presetIndex));
    return false;
  }
  Shake(*p);
  return true;
}

bool FollowCamera2D::Shake(std::string_view presetName) {
  const ShakePreset* p = CameraShakePresets::Get().Find(presetName);
  if (!p) {
    CameraShakePresets::Get().ReportMissing(Log::Join("named '", presetName, "'"));
    return false;
  }
  Shake(*p);
  return true;
}

void FollowCamera2D::Shake(const ShakePreset& preset) {
  // The file's loader accepts only durations above 0, but SetPresets takes presets unchecked.
  if (preset.duration <= 0) return;
  shakes_.push_back({preset, 0});
}

void FollowCamera2D::UpdateShake(float dt) {
  shakeOffset_ = {};
  for (auto& s : shakes_) s.elapsed += dt;
  // Finished shakes go before the division below, so k stays above 0 for those left.
  std::erase_if(shakes_, [](const ActiveShake& s) { return s.elapsed >= s.preset.duration; });
  for (auto& s : shakes_) {
    // Swings that die away to nothing by the end, so the camera comes back to rest.
    float k = 1 - s.elapsed / s.preset.duration;
    // Squaring makes the swings fade quickly: halfway through, a quarter of the strength is left.
    float decay = k * k;
    float w = 2 * kPi * s.preset.frequency * s.elapsed;
    // Shakes running together add up. The vertical swing has its own rate and phase, so the motion
    // isn't a straight diagonal line.
    shakeOffset_ += Vec2{s.preset.strength.x * decay * std::sin(w),
                         s.preset.strength.y * decay * std::sin(w * 1.37f + 1.1f)};
  }
}

void FollowCamera2D::Tick(float dt) {
  if (!awake_) Awake();
  UpdateBlends(dt);
  // The order matters: UpdateSize measures from the mid_ computed here, and KeepTargetsInView
  // needs both the goal and the new size_.
  ComputeGoal();
  UpdateSize(dt);
  KeepTargetsInView();
  auto follow = [dt](float cur, float goal, float& vel, float smooth) {
    // With no time passed the position holds; without smoothing it jumps to the goal. Both clear
    // the velocity, so no old speed carries over.
    if (smooth <= 0 || dt <= 0) {
      vel = 0;
      return dt <= 0 ? cur : goal;
    }
    return mathf::SmoothDamp(cur, goal, vel, smooth, dt);
  };
  if (followHorizontal) {
    rest_.x = follow(rest_.x, goal_.x, velocity_.x, horizontalFollowSmoothness);
  }
  if (followVertical) rest_.y = follow(rest_.y, goal_.y, velocity_.y, verticalFollowSmoothness);
  UpdateShake(dt);
  Apply();
}

void FollowCamera2D::Apply() {
  Vec3 p = transform().position();
  // The shake is added only here and never stored in rest_, so the smoothing doesn't chase it. The
  // transform's z is kept.
  transform().SetPosition({rest_.x + shakeOffset_.x, rest_.y + shakeOffset_.y, p.z});
  // Overwritten on every tick, so a size set directly on the camera doesn't last; use
  // UpdateScreenSize.
  if (Camera* c = camera()) c->orthographicSize = size_;
}

}  // namespace eng
