#pragma once
// A clip: keyframed curves that pose an object and its children, and events that call
// a method by name at their time. Played by the state machine (Animator) and by the
// plain clip player (Animation). The file format is described in AnimJson.h.
#include <string>
#include <vector>

#include "platform/anim/AnimCurve.h"
#include "platform/core/MethodTable.h"

namespace eng {

class GameObject;

// How a clip's time runs past its end (numbered as the usual engine numbers them).
enum class WrapMode {
  Default = 0,  // the clip's own: Loop when it loops, Once otherwise
  Once = 1,     // stops at the end and rewinds
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,  // holds the last frame and keeps playing
};

// One animated property of the object at `path` ("" is the animated object itself,
// "Lid/Hinge" a descendant). Transform and active properties are built in; `type`
// names a component whose property comes from AnimPropertyRegistry.
struct ClipCurve {
  std::string path;
  std::string type;
  std::string property;
  AnimCurve curve;
};

struct ClipEvent {
  float time = 0;
  std::string function;
  MethodArg arg;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;
  bool loop = false;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time

  // The wrap mode that applies when a player asks for `requested`.
  WrapMode Resolve(WrapMode requested) const;
  // Clip-local time for a running (unwrapped) time.
  float LocalTime(double time, WrapMode mode) const;
  // Events passed while the running time goes from `from` to `to` (to >= from), in
  // order: every pass of a looping clip, both directions of a ping-pong. `inclusive`
  // takes an event sitting exactly at `from`, for a clip that has just started there.
  void EventsBetween(double from, double to, bool inclusive, WrapMode mode,
                     std::vector<const ClipEvent*>& out) const;
  // Sends the event's method to the object's components.
  static void Send(GameObject& target, const ClipEvent& e);
};

}  // namespace eng
