#pragma once
// Reads a skeleton, assets/anim/skeletons/NAME.json:
//   {"scale": 1,                         (multiplies every position and length)
//    "defaultMix": 0.1,                  (seconds of cross-fade between animations)
//    "mixes": [{"from": "walk", "to": "attack", "duration": 0.2}],
//    "bones": [{"name": "root"},         (parents before children; angles in degrees)
//              {"name": "hip", "parent": "root", "x": 0, "y": 0.9, "rotation": 90,
//               "scaleX": 1, "scaleY": 1, "length": 0.3}],
//    "slots": [{"name": "body", "bone": "torso", "attachment": "body", "color": "#ffffff"}],
//             (draw order: the first slot is drawn first, furthest back)
//    "skins": {"default": {"body": {"body": {"shape": "polygon", "points": [x, y, x, y, ...],
//                                            "color": "#5a8f4a"}}},
//              "green": {...}},      (what a skin lacks comes from "default")
//             shapes: polygon "points"; circle "x", "y", "radius", "segments";
//                     roundedRect "x", "y", "width", "height", "radius", "rotation"
//    "events": {"Fire": {"int": 0, "float": 0, "string": ""}},
//    "ik": [{"name": "reach", "bones": ["upperArm", "foreArm"], "target": "reachTarget",
//            "mix": 1, "bendPositive": true}],
//    "animations": {"walk": {"duration": 0.8,          (else the last key or event)
//        "bones": {"thighL": {"rotate": [[0, 20], [0.4, -20]],   (offsets from the setup pose)
//                             "translate": [[0, 0, 0.02]], "scale": [[0, 1, 1]]}},
//        "slots": {"head": {"color": [[0, "#ffffff"]], "attachment": [[0, "head"], [0.5, null]]}},
//        "events": [{"time": 0.3, "name": "Fire", "int": 1}]}}}
// Bad parts are reported with the file and the place and left out.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class AnimLoadContext;
class SkeletonData;

class SkeletonJson {
 public:
  // Null when the document has no usable bones; other faults cost only their part.
  static std::shared_ptr<SkeletonData> Read(const nlohmann::json& doc, const std::string& name,
                                            AnimLoadContext& ctx);
};

}  // namespace eng
