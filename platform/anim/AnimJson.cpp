/*
 * Turns parsed JSON into clips and state machines, working inwards from document to list to item
 * to field. Each problem goes to the AnimLoadContext with a path such as
 * "layers[0].states[2].clip", and reading goes on with that item dropped or a fallback in its
 * place. State machines depend on the order of reading: parameters come before layers, and within
 * a layer states come before transitions, because names are turned into indices as they are met.
 * Those indices are positions in the finished lists, so nothing may reorder or remove entries
 * afterwards.
 */
#include "platform/anim/AnimJson.h"

#include <algorithm>

#include "platform/anim/AnimLoadContext.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Builds the path of a list entry for messages: Item("curves", 2) gives "curves[2]", and calls
// nest, as in "layers[0].states[1]".
std::string Item(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

// Matches exact lower-case words. On an unknown word out is left as it was and ReadCurve gives up
// the whole curve, while a missing field counts as linear.
bool ReadInterpolation(const Json& obj, CurveInterpolation& out, AnimLoadContext& ctx,
                       const std::string& where) {
  std::string mode = ctx.String(obj, "interpolation", "linear", where);
  if (mode == "linear") {
    out = CurveInterpolation::Linear;
  } else if (mode == "step") {
    out = CurveInterpolation::Step;
  } else if (mode == "smooth") {
    out = CurveInterpolation::Smooth;
  } else {
    ctx.Error(where + ".interpolation", "expected linear, step or smooth, got '" + mode + "'");
    return false;
  }
  return true;
}

// "clamp" is a second spelling of once. An unknown text leaves out untouched, so ReadClip reports
// it and the clip keeps the wrap mode it was created with.
bool ReadWrapMode(const std::string& text, WrapMode& out) {
  static const std::pair<const char*, WrapMode> kModes[] = {
      {"default", WrapMode::Default}, {"once", WrapMode::Once},
      {"loop", WrapMode::Loop},       {"pingPong", WrapMode::PingPong},
      {"clamp", WrapMode::Once},      {"clampForever", WrapMode::ClampForever}};
  for (auto& [name, mode] : kModes) {
    if (text == name) {
      out = mode;
      return true;
    }
  }
  return false;
}

// Adds one ClipCurve to the clip for a plain property and four for a colour. A curve without a
// single usable key is not added at all, so the clip holds no empty curves from here.
void ReadCurve(const Json& j, const std::string& where, AnimLoadContext& ctx, AnimationClip& clip) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object with path, property and keys");
    return;
  }
  ClipCurve c;
  c.path = ctx.String(j, "path", "", where);
  c.type = ctx.String(j, "type", "", where);
  c.property = ctx.String(j, "property", "", where);
  if (c.property.empty()) {
    ctx.Error(where + ".property", "missing");
    return;
  }
  if (!j.contains("keys")) {
    ctx.Error(where + ".keys", "missing");
    return;
  }
  CurveInterpolation mode = CurveInterpolation::Linear;
  if (!ReadInterpolation(j, mode, ctx, where)) return;
  // An on/off value must change at its key and not on the way to it. With keys 0 at time 0 and 1
  // at time 0.3, a linear curve would pass one half at 0.15 and switch on too early; a stepped one
  // waits until 0.3.
  if (c.property == "active") mode = CurveInterpolation::Step;
  // Only a property with a type is split as a colour; without one, "color" is read as an ordinary
  // one-channel curve. Both spellings end up stored as "color.r" and so on.
  bool colour = !c.type.empty() && (c.property == "color" || c.property == "colour");
  if (!colour) {
    c.curve = AnimCurve(1, mode);
    ctx.ReadKeys(j["keys"], c.curve, where + ".keys");
    if (!c.curve.empty()) clip.curves.push_back(std::move(c));
    return;
  }
  // A colour curve is four channel curves, so that blending treats each channel alike.
  AnimCurve rgba(4, mode);
  // Having four channels is what lets ReadKeys accept colour texts and colour lists as well as
  // five plain numbers per key.
  ctx.ReadKeys(j["keys"], rgba, where + ".keys");
  if (rgba.empty()) return;
  static constexpr const char* kChannels[] = {".r", ".g", ".b", ".a"};
  for (int ch = 0; ch < 4; ++ch) {
    ClipCurve channel;
    channel.path = c.path;
    channel.type = c.type;
    channel.property = "color" + std::string(kChannels[ch]);
    channel.curve = AnimCurve(1, mode);
    // Copies one channel out of the four stored side by side for each key, so keyValues(k)[2] is
    // the blue of key k. All four curves get the same key times.
    for (int k = 0; k < rgba.keyCount(); ++k) {
      channel.curve.AddKey(rgba.keyTime(k), rgba.keyValues(k)[ch]);
    }
    clip.curves.push_back(std::move(channel));
  }
}

// Adds the event only when it has both a time and a function name. File order does not matter
// here, as ReadClip sorts the events afterwards.
void ReadEvent(const Json& j, const std::string& where, AnimLoadContext& ctx, AnimationClip& clip) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object with time and function");
    return;
  }
  ClipEvent e;
  // The fallback of -1 makes a missing time fail the same check as a negative one.
  e.time = ctx.Float(j, "time", -1, where);
  e.function = ctx.String(j, "function", "", where);
  if (e.time < 0 || e.function.empty()) {
    ctx.Error(where, "an event needs a time >= 0 and a function name");
    return;
  }
  // An event carries at most one argument. If several are given, int wins over float and float
  // over string; with none, arg keeps its initial value.
  if (j.contains("int")) {
    e.arg = ctx.Int(j, "int", 0, where);
  } else if (j.contains("float")) {
    e.arg = ctx.Float(j, "float", 0, where);
  } else if (j.contains("string")) {
    e.arg = ctx.String(j, "string", "", where);
  }
  clip.events.push_back(std::move(e));
}

bool ReadParameterType(const std::string& text, AnimatorParameterType& out) {
  if (text == "bool") {
    out = AnimatorParameterType::Bool;
  } else if (text == "float") {
    out = AnimatorParameterType::Float;
  } else if (text == "int") {
    out = AnimatorParameterType::Int;
  } else if (text == "trigger") {
    out = AnimatorParameterType::Trigger;
  } else {
    return false;
  }
  return true;
}

// Skips bad entries and goes on, so a parameter's index counts accepted entries only: if the
// second of three is refused, the third gets index 1. Conditions and speed parameters store these
// indices.
void ReadParameters(const Json& list, AnimLoadContext& ctx, AnimatorController& c) {
  if (!list.is_array()) {
    ctx.Error("parameters", "expected a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& j = list[i];
    std::string where = Item("parameters", i);
    if (!j.is_object()) {
      ctx.Error(where, "expected an object with name and type");
      continue;
    }
    AnimatorParameter p;
    p.name = ctx.String(j, "name", "", where);
    std::string type = ctx.String(j, "type", "bool", where);
    if (p.name.empty() || !ReadParameterType(type, p.type)) {
      ctx.Error(where, "needs a name and a type bool, float, int or trigger");
      continue;
    }
    // Parameters are found by name, so a name may stand for only one of them; the first entry
    // stays. The list itself is searched because Index() runs only after it is complete.
    if (std::any_of(c.parameters.begin(), c.parameters.end(),
                    [&](const AnimatorParameter& o) { return o.name == p.name; })) {
      ctx.Error(where, "parameter '" + p.name + "' is listed twice");
      continue;
    }
    switch (p.type) {
      case AnimatorParameterType::Float:
        p.defaultFloat = ctx.Float(j, "default", 0, where);
        break;
      case AnimatorParameterType::Int:
        p.defaultInt = ctx.Int(j, "default", 0, where);
        break;
      // Bool and Trigger share this branch and both take their default from a true/false field.
      default:
        p.defaultBool = ctx.Bool(j, "default", false, where);
        break;
    }
    c.parameters.push_back(std::move(p));
  }
}

bool ReadConditionMode(const std::string& text, ConditionMode& out) {
  static const std::pair<const char*, ConditionMode> kModes[] = {
      {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
      {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
  for (auto& [name, mode] : kModes) {
    if (text == name) {
      out = mode;
      return true;
    }
  }
  return false;
}

// Decides which tests a parameter type allows: a trigger only "if", a bool "if" and "ifNot", a
// float "greater" and "less", an int all four comparisons. So "equals" on a float is refused.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  bool boolMode = mode == ConditionMode::If || mode == ConditionMode::IfNot;
  // Must come before the flag test, which is also true for triggers and would let "ifNot" through.
  if (type == AnimatorParameterType::Trigger) return mode == ConditionMode::If;
  if (flag) return boolMode;
  if (type == AnimatorParameterType::Float) {
    return mode == ConditionMode::Greater || mode == ConditionMode::Less;
  }
  return !boolMode;
}

// Fills t from one entry, with names resolved against the finished parameters and states. On
// false, t may be half filled and has to be thrown away, as ReadLayer does. The source state is
// left to the caller.
bool ReadTransition(const Json& j, const std::string& where, AnimLoadContext& ctx,
                    const AnimatorController& c, const AnimatorLayerData& layer,
                    AnimatorTransition& t) {
  std::string to = ctx.String(j, "to", "", where);
  t.destination = layer.FindState(to);
  if (t.destination < 0) {
    ctx.Error(where + ".to", "no state '" + to + "' in layer '" + layer.name + "'");
    return false;
  }
  t.hasExitTime = ctx.Bool(j, "hasExitTime", false, where);
  t.exitTime = ctx.Float(j, "exitTime", 1, where);
  // A negative duration becomes 0; exitTime and offset are taken as given.
  t.duration = std::max(0.0f, ctx.Float(j, "duration", 0.25f, where));
  t.fixedDuration = ctx.Bool(j, "fixedDuration", true, where);
  t.offset = ctx.Float(j, "offset", 0, where);
  t.canTransitionToSelf = ctx.Bool(j, "canTransitionToSelf", false, where);
  if (auto it = j.find("conditions"); it != j.end()) {
    if (!it->is_array()) {
      ctx.Error(where + ".conditions", "expected a list");
      return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& cj = (*it)[i];
      std::string at = Item(where + ".conditions", i);
      // One bad condition drops the whole transition. Leaving out just that condition would keep a
      // transition that tests for less than the file asks.
      if (!cj.is_object()) {
        ctx.Error(at, "expected an object with parameter and mode");
        return false;
      }
      AnimatorCondition cond;
      std::string name = ctx.String(cj, "parameter", "", at);
      cond.parameter = c.FindParameter(name);
      if (cond.parameter < 0) {
        ctx.Error(at + ".parameter", "no parameter '" + name + "'");
        return false;
      }
      std::string mode = ctx.String(cj, "mode", "if", at);
      // The order matters: cond.mode holds the file's choice only once ReadConditionMode has
      // succeeded, and the parameter index was checked just above.
      if (!ReadConditionMode(mode, cond.mode) ||
          !ModeFits(cond.mode, c.parameters[cond.parameter].type)) {
        ctx.Error(at + ".mode", "'" + mode + "' does not suit parameter '" + name + "'");
        return false;
      }
      cond.threshold = ctx.Float(cj, "threshold", 0, at);
      t.conditions.push_back(cond);
    }
  }
  // Without conditions or an exit time nothing would say when to leave the state. An entry with
  // only "from" and "to" is refused, while adding "hasExitTime": true is enough.
  if (!t.hasExitTime && t.conditions.empty()) {
    ctx.Error(where, "a transition needs conditions or an exit time");
    return false;
  }
  return true;
}

// Appends one state to the layer, where its position becomes its index. Only a missing or repeated
// name drops the state; a bad clip, length or speed parameter is reported and the state is kept,
// so transitions naming it still resolve.
void ReadState(const Json& j, const std::string& where, AnimLoadContext& ctx,
               const AnimatorController& c, const AnimJson::ClipLookup& clips,
               AnimatorLayerData& layer) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object with a name");
    return;
  }
  AnimatorStateData s;
  s.name = ctx.String(j, "name", "", where);
  if (s.name.empty() || layer.FindState(s.name) >= 0) {
    ctx.Error(where + ".name", "missing or used twice in layer '" + layer.name + "'");
    return;
  }
  s.tag = ctx.String(j, "tag", "", where);
  s.clipName = ctx.String(j, "clip", "", where);
  // With an empty clips function no lookup is made and nothing is reported: the state keeps
  // clipName and a null clip.
  if (!s.clipName.empty() && clips) {
    s.clip = clips(s.clipName);
    if (!s.clip) ctx.Error(where + ".clip", "clip '" + s.clipName + "' not loaded");
  }
  s.skeletonAnimation = ctx.String(j, "skeleton", "", where);
  // Sets the fallbacks for the two fields read below. A state with a 2 second clip gets length 2
  // unless "length" says otherwise; without a clip it gets length 1, and loops only if it names a
  // skeleton animation.
  s.length = s.clip ? s.clip->length : 1.0f;
  s.loop = s.clip ? s.clip->loop : !s.skeletonAnimation.empty();
  s.length = ctx.Float(j, "length", s.length, where);
  if (s.length <= 0) {
    ctx.Error(where + ".length", "must be above zero");
    s.length = 1;
  }
  s.loop = ctx.Bool(j, "loop", s.loop, where);
  s.speed = ctx.Float(j, "speed", 1, where);
  std::string speedParam = ctx.String(j, "speedParameter", "", where);
  if (!speedParam.empty()) {
    s.speedParameter = c.FindParameter(speedParam);
    // The index is tested before it is used on the list. -1 means that no parameter drives the
    // speed, and the state stays usable without one.
    if (s.speedParameter < 0 ||
        c.parameters[s.speedParameter].type != AnimatorParameterType::Float) {
      ctx.Error(where + ".speedParameter", "no float parameter '" + speedParam + "'");
      s.speedParameter = -1;
    }
  }
  layer.states.push_back(std::move(s));
}

// Reads one layer and appends it only if it has at least one state. c.layers.empty() asks whether
// a layer was accepted before, not where this one stands in the file: if layers[0] is left out,
// layers[1] gets the name "Base Layer" and weight 1 as its defaults.
void ReadLayer(const Json& j, const std::string& where, AnimLoadContext& ctx, AnimatorController& c,
               const AnimJson::ClipLookup& clips) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object");
    return;
  }
  AnimatorLayerData layer;
  layer.name = ctx.String(j, "name", c.layers.empty() ? "Base Layer" : "", where);
  // The number counts the layers accepted so far, so an unnamed second layer becomes "Layer 1".
  if (layer.name.empty()) layer.name = "Layer " + std::to_string(c.layers.size());
  layer.defaultWeight =
      std::clamp(ctx.Float(j, "weight", c.layers.empty() ? 1 : 0, where), 0.f, 1.f);
  // All states are read before any transition, so a transition may lead to a state listed further
  // down.
  if (auto it = j.find("states"); it != j.end() && it->is_array()) {
    for (size_t i = 0; i < it->size(); ++i) {
      ReadState((*it)[i], Item(where + ".states", i), ctx, c, clips, layer);
    }
  } else {
    ctx.Error(where + ".states", "expected a list of states");
  }
  // Besides leaving out a layer that could play nothing, this guarantees that states[0] exists for
  // the default state below.
  if (layer.states.empty()) {
    ctx.Error(where, "layer '" + layer.name + "' has no states and is left out");
    return;
  }
  std::string def = ctx.String(j, "defaultState", layer.states[0].name, where);
  layer.defaultState = layer.FindState(def);
  if (layer.defaultState < 0) {
    ctx.Error(where + ".defaultState", "no state '" + def + "'");
    layer.defaultState = 0;
  }
  if (auto it = j.find("transitions"); it != j.end()) {
    if (!it->is_array()) {
      ctx.Error(where + ".transitions", "expected a list");
    } else {
      for (size_t i = 0; i < it->size(); ++i) {
        const Json& tj = (*it)[i];
        std::string at = Item(where + ".transitions", i);
        if (!tj.is_object()) {
          ctx.Error(at, "expected an object");
          continue;
        }
        AnimatorTransition t;
        // The destination and conditions are checked before "from", so an entry with several
        // mistakes reports just the first one met.
        if (!ReadTransition(tj, at, ctx, c, layer, t)) continue;
        std::string from = ctx.String(tj, "from", "", at);
        // Tested before the state lookup, so a state that is itself named "any" or "*" cannot be
        // given transitions of its own.
        if (from == "any" || from == "*") {
          layer.anyStateTransitions.push_back(std::move(t));
          continue;
        }
        int source = layer.FindState(from);
        if (source < 0) {
          ctx.Error(at + ".from", "no state '" + from + "'");
          continue;
        }
        layer.states[source].transitions.push_back(std::move(t));
      }
    }
  }
  c.layers.push_back(std::move(layer));
}

}  // namespace

std::shared_ptr<AnimationClip> AnimJson::ReadClip(const Json& doc, const std::string& name,
                                                  AnimLoadContext& ctx) {
  if (!doc.is_object()) {
    ctx.Error("", "expected a clip object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->loop = ctx.Bool(doc, "loop", false, "");
  std::string wrap = ctx.String(doc, "wrapMode", "default", "");
  // A wrong wrap mode is reported but does not cost the clip.
  if (!ReadWrapMode(wrap, clip->wrapMode)) {
    ctx.Error("wrapMode", "expected once, loop, pingPong or clampForever, got '" + wrap + "'");
  }
  if (auto it = doc.find("curves"); it != doc.end()) {
    if (it->is_array()) {
      for (size_t i = 0; i < it->size(); ++i) ReadCurve((*it)[i], Item("curves", i), ctx, *clip);
    } else {
      ctx.Error("curves", "expected a list");
    }
  }
  if (auto it = doc.find("events"); it != doc.end()) {
    if (it->is_array()) {
      for (size_t i = 0; i < it->size(); ++i) ReadEvent((*it)[i], Item("events", i), ctx, *clip);
    } else {
      ctx.Error("events", "expected a list");
    }
  }
  // The sort is stable, so events at the same time keep their order from the file.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  // Finds the last key or event. With a last key at 0.5 and an event at 0.8 the length defaults to
  // 0.8; a clip with nothing after time 0 gets 1, which keeps the length above zero.
  float end = 0;
  for (auto& c : clip->curves) end = std::max(end, c.curve.endTime());
  for (auto& e : clip->events) end = std::max(end, e.time);
  clip->length = ctx.Float(doc, "length", end > 0 ? end : 1.0f, "");
  // An unusable length falls back to the value worked out from keys and events. A short but
  // positive one is kept, even if keys lie beyond it.
  if (clip->length <= 0) {
    ctx.Error("length", "must be above zero");
    clip->length = end > 0 ? end : 1.0f;
  }
  return clip;
}

// Returns null when no layer can be used, even if the parameters were fine; smaller mistakes still
// give a state machine.
std::shared_ptr<AnimatorController> AnimJson::ReadController(const Json& doc,
                                                             const std::string& name,
                                                             AnimLoadContext& ctx,
                                                             const ClipLookup& clips) {
  if (!doc.is_object()) {
    ctx.Error("", "expected a state machine object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  if (auto it = doc.find("parameters"); it != doc.end()) ReadParameters(*it, ctx, *c);
  // Runs before the layers are read, since their states and conditions look parameters up by name,
  // and again at the end when the layers are in place.
  c->Index();
  auto layers = doc.find("layers");
  if (layers == doc.end() || !layers->is_array()) {
    ctx.Error("layers", "expected a list of layers");
    return nullptr;
  }
  for (size_t i = 0; i < layers->size(); ++i) {
    ReadLayer((*layers)[i], Item("layers", i), ctx, *c, clips);
  }
  if (c->layers.empty()) {
    ctx.Error("layers", "no usable layer");
    return nullptr;
  }
  c->Index();
  return c;
}

}  // namespace eng
