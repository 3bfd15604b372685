#pragma once
// Reads clips and state machines from their JSON files.
//
// A clip, assets/anim/clips/NAME.json:
//   {"length": 1.0, "loop": true,              (length: else the last key or event)
//    "wrapMode": "loop",                        (optional: once, loop, pingPong, clampForever)
//    "curves": [
//      {"path": "Lid", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, -80]],
//       "interpolation": "linear"},             (or "step", "smooth")
//      {"path": "Eyes", "property": "active", "keys": [[0, 0], [0.3, 1]]},
//      {"path": "", "type": "SpriteRenderer", "property": "color", "keys": [[0, "#ffffffff"]]}],
//    "events": [{"time": 0.4, "function": "Stuk", "int": 2}]}   (or "float", "string")
//   Paths are children of the animated object ("" is the object itself). Built-in
//   properties: localPosition.x/y/z, localEulerAngles.z, localScale.x/y/z, active (any
//   value above one half is on). With a "type", the property comes from
//   AnimPropertyRegistry; "color" with colour keys stands for color.r/g/b/a.
//
// A state machine, assets/anim/controllers/NAME.json:
//   {"parameters": [{"name": "Open", "type": "bool", "default": false},   (float, int, trigger)
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "HeadIdle", "speed": 1, "tag": "",
//                  "length": 2, "loop": true, "speedParameter": "Speed"}],
//                 (length and loop default to the clip's; a state may have no clip)
//      "transitions": [{"from": "Idle", "to": "Open", "conditions": [
//                          {"parameter": "Open", "mode": "if"}],   (ifNot, greater, less,
//                                                                    equals, notEqual +
//                                                                    "threshold")
//                       "hasExitTime": false, "exitTime": 0.9,
//                       "duration": 0.25, "fixedDuration": true,   (false: share of the source)
//                       "offset": 0, "canTransitionToSelf": false}]}]}
//   A transition "from": "any" leaves whatever state is playing.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class AnimationClip;
class AnimatorController;
class AnimLoadContext;

class AnimJson {
 public:
  using Json = nlohmann::json;
  using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;

  // Null when the document is not a clip at all; bad parts are reported and skipped.
  static std::shared_ptr<AnimationClip> ReadClip(const Json& doc, const std::string& name,
                                                 AnimLoadContext& ctx);
  static std::shared_ptr<AnimatorController> ReadController(const Json& doc,
                                                            const std::string& name,
                                                            AnimLoadContext& ctx,
                                                            const ClipLookup& clips);
};

}  // namespace eng
