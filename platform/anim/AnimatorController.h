#pragma once
// The state machine an Animator runs: parameters, layers of states and the
// transitions between them. Loaded from assets/anim/controllers/NAME.json (the format
// is described in AnimJson.h) and shared by every Animator that names it.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class AnimationClip;

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int destination = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // share of the source state
  // Seconds when fixed, otherwise a share of the source state's length.
  float duration = 0.25f;
  bool fixedDuration = true;
  float offset = 0;  // where the destination starts, as a share of its length
  // Transitions from any state do not restart the state they lead to unless asked.
  bool canTransitionToSelf = false;
};

struct AnimatorStateData {
  std::string name;
  std::string fullPath;  // "Layer.State"
  std::string tag;
  int shortNameHash = 0, fullPathHash = 0, tagHash = 0;
  std::string clipName;
  std::shared_ptr<const AnimationClip> clip;
  // The animation of the object's skeleton this state plays on its layer's track.
  std::string skeletonAnimation;
  float length = 1;  // seconds; from the clip unless the state gives it
  bool loop = false;
  float speed = 1;
  int speedParameter = -1;  // a float parameter that multiplies the speed
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerData {
  std::string name;
  float defaultWeight = 1;
  int defaultState = 0;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  // By short name or "Layer.State"; -1 when absent.
  int FindState(std::string_view state) const;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerData> layers;

  int FindParameter(std::string_view parameter) const;
  int FindLayer(std::string_view layer) const;
  // Fills the lookup tables once the lists are complete.
  void Index();

  // Stable numbers for names, for code that compares state hashes.
  static int StringToHash(std::string_view name);

 private:
  std::unordered_map<std::string, int> parameterIndex_;
};

}  // namespace eng
