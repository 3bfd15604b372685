#pragma once
// Making tweens. Each call starts a tween at once (on game time, linear, no delay,
// playing once, to an absolute target) and returns its handle, on which the options
// are set in the same statement:
//
//   Tween::ScaleLocal(transform(), 1.0f, 2).SetEase(Ease::ElasticOut);
//   Tween::ScaleLocal(star, {0.8f, 0.8f, 1}, 0.8f).SetEase(Ease::Punch).SetUnscaled();
//   Tween::Property(*panel, "alpha", 0, 0.3f);
//   Tween::Timer(2, this).OnComplete([this] { Close(); });
//
// The start value is read when the tween is made, and again when a delay ends. A tween ends
// silently once its target object is destroyed (or its pooled object handed out again); see
// Tweens.h to kill all tweens of an object.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenTarget.h"

namespace eng {

class Component;
class Transform;

class Tween {
 public:
  // Transforms.
  static TweenHandle Move(Transform& t, Vec3 to, float seconds);
  static TweenHandle MoveLocal(Transform& t, Vec3 to, float seconds);
  static TweenHandle ScaleLocal(Transform& t, Vec3 to, float seconds);
  static TweenHandle ScaleLocal(Transform& t, float to, float seconds);
  // Local Euler angles in degrees.
  static TweenHandle RotateLocal(Transform& t, Vec3 eulerTo, float seconds);

  // Any value through a getter and setter; `owner` is the object the tween lives and
  // dies with (a game object or component; nothing for a free-standing tween).
  static TweenHandle FloatTo(TweenTarget owner, std::function<float()> get,
                             std::function<void(float)> set, float to, float seconds);
  static TweenHandle FloatFromTo(TweenTarget owner, float from, float to, float seconds,
                                 std::function<void(float)> set);
  static TweenHandle ColorTo(TweenTarget owner, std::function<Color()> get,
                             std::function<void(Color)> set, Color to, float seconds);
  // Only the colour's alpha; its other channels are read back on each write.
  static TweenHandle AlphaTo(TweenTarget owner, std::function<Color()> get,
                             std::function<void(Color)> set, float to, float seconds);

  // A float property registered with TweenProperties, by name.
  static TweenHandle Property(Component& c, std::string_view name, float to, float seconds);
  // Several colour properties of one component at once (a sky's four gradient colours).
  static TweenHandle PropertyColors(Component& c,
                                    const std::vector<std::pair<std::string, Color>>& to,
                                    float seconds);

  // Nothing but time: a delay with a completion call.
  static TweenHandle Timer(float seconds, TweenTarget owner = {});

  // A world-space position shake of `strength` on each axis, new every update, dying
  // away by QuadIn (SetEase changes the decay); the object ends where it would be.
  static TweenHandle Shake(Transform& t, float seconds, Vec3 strength);
  // The same, together with a punch of the local scale towards `punchScale`.
  static TweenHandle ShakeAndPunchScale(Transform& t, float seconds, Vec3 strength,
                                        Vec3 punchScale);
};

}  // namespace eng
