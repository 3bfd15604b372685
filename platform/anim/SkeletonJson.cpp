/*
 * Turns a parsed JSON document into a SkeletonData, section by section. Names in the document
 * become indices into the vectors filled so far, which fixes the order: bones, slots, skins,
 * events, IK constraints, animations, then mixes. Faults inside a section are reported through the
 * AnimLoadContext with their path in the document, and reading goes on with the rest. Positions
 * and lengths are multiplied by the document's scale as they are read, while angles and scale
 * factors are taken as they stand.
 */
#include "platform/anim/SkeletonJson.h"

#include <algorithm>

#include "platform/anim/AnimLoadContext.h"
#include "platform/anim/SkeletonData.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Builds the path used in error messages, such as "bones[3]"; the number is the place in the
// document, not the index of the kept item.
std::string Item(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

// Keeps the rule that a parent's index is lower than its child's, so one forward walk over the
// bones meets each parent first.
void ReadBones(const Json& doc, float scale, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("bones");
  if (it == doc.end() || !it->is_array()) {
    ctx.Error("bones", "expected a list of bones");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = Item("bones", i);
    if (!j.is_object()) {
      ctx.Error(where, "expected an object with a name");
      continue;
    }
    BoneData b;
    b.name = ctx.String(j, "name", "", where);
    // FindBone sees just the bones kept so far, so of two bones with one name the first stays.
    // Later lookups by name depend on this.
    if (b.name.empty() || d.FindBone(b.name) >= 0) {
      ctx.Error(where + ".name", "missing or used twice; the bone is left out");
      continue;
    }
    std::string parent = ctx.String(j, "parent", "", where);
    if (!parent.empty()) {
      // A parent further down the list is not found. Leaving out a bone also leaves out its
      // descendants, since their parent lookups then fail in turn.
      b.parent = d.FindBone(parent);
      if (b.parent < 0) {
        ctx.Error(where + ".parent", "no earlier bone '" + parent + "'; the bone is left out");
        continue;
      }
    } else if (!d.bones.empty()) {
      // Together with the parent lookup above, this makes bones[0] the single root: while the list
      // is empty no named parent can resolve, and afterwards a parent is required.
      ctx.Error(where + ".parent", "only the first bone may have no parent; left out");
      continue;
    }
    b.x = ctx.Float(j, "x", 0, where) * scale;
    b.y = ctx.Float(j, "y", 0, where) * scale;
    b.rotation = ctx.Float(j, "rotation", 0, where);
    b.scaleX = ctx.Float(j, "scaleX", 1, where);
    b.scaleY = ctx.Float(j, "scaleY", 1, where);
    b.length = ctx.Float(j, "length", 0, where) * scale;
    // Counts kept bones instead of using `i`: if the second of three entries is left out, the
    // third gets index 1, its true position in the vector.
    b.index = static_cast<int>(d.bones.size());
    d.bones.push_back(std::move(b));
  }
}

// The section is optional. Slots are kept in document order because that is the draw order, and
// bones must already be loaded for the lookup below.
void ReadSlots(const Json& doc, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("slots");
  if (it == doc.end()) return;
  if (!it->is_array()) {
    ctx.Error("slots", "expected a list of slots");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = Item("slots", i);
    if (!j.is_object()) {
      ctx.Error(where, "expected an object with a name and a bone");
      continue;
    }
    SlotData s;
    s.name = ctx.String(j, "name", "", where);
    std::string bone = ctx.String(j, "bone", "", where);
    s.bone = d.FindBone(bone);
    if (s.name.empty() || d.FindSlot(s.name) >= 0 || s.bone < 0) {
      ctx.Error(where, "needs a new name and an existing bone (got '" + bone + "'); left out");
      continue;
    }
    s.color = ctx.ColorField(j, "color", Color::white(), where);
    // Stored as a plain name without a lookup, as the skins are read after the slots.
    s.attachment = ctx.String(j, "attachment", "", where);
    s.index = static_cast<int>(d.slots.size());
    d.slots.push_back(std::move(s));
  }
}

// Accepts a flat list or a list of pairs and scales each point. On false, `out` may hold the
// points read before the fault, so the caller must discard it.
bool ReadPoints(const Json& j, float scale, std::vector<Vec2>& out) {
  if (!j.is_array()) return false;
  out.clear();
  // The first element decides the form for the whole list; mixing the two fails. An empty list
  // passes here as zero points, and the shape builder has to judge it.
  if (!j.empty() && j[0].is_array()) {
    for (const Json& p : j) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
      out.push_back(Vec2{p[0].get<float>(), p[1].get<float>()} * scale);
    }
    return true;
  }
  // Checked before the loop, which reads j[i + 1] without a bounds test of its own.
  if (j.size() % 2 != 0) return false;
  for (size_t i = 0; i < j.size(); i += 2) {
    if (!j[i].is_number() || !j[i + 1].is_number()) return false;
    out.push_back(Vec2{j[i].get<float>(), j[i + 1].get<float>()} * scale);
  }
  return true;
}

// Returns null after reporting a fault, and the caller then adds nothing. The name comes from the
// key in the skin, not from the object itself.
std::shared_ptr<Attachment> ReadAttachment(const Json& j, const std::string& name, float scale,
                                           const std::string& where, AnimLoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an attachment object with a shape");
    return nullptr;
  }
  auto a = std::make_shared<Attachment>();
  a->name = name;
  a->color = ctx.ColorField(j, "color", Color::white(), where);
  std::string shape = ctx.String(j, "shape", "polygon", where);
  // Used by circle and roundedRect; a polygon ignores "x" and "y" because its points already carry
  // its position.
  Vec2 centre{ctx.Float(j, "x", 0, where) * scale, ctx.Float(j, "y", 0, where) * scale};
  bool ok = false;
  if (shape == "polygon") {
    std::vector<Vec2> points;
    auto p = j.find("points");
    if (p == j.end() || !ReadPoints(*p, scale, points)) {
      ctx.Error(where + ".points", "expected [x, y, x, y, ...] or [[x, y], ...]");
      return nullptr;
    }
    ok = a->MakePolygon(std::move(points));
  } else if (shape == "circle") {
    ok = a->MakeCircle(centre, ctx.Float(j, "radius", 0, where) * scale,
                       ctx.Int(j, "segments", 20, where));
  } else if (shape == "roundedRect") {
    ok = a->MakeRoundedRect(centre, ctx.Float(j, "width", 0, where) * scale,
                            ctx.Float(j, "height", 0, where) * scale,
                            ctx.Float(j, "radius", 0, where) * scale,
                            ctx.Float(j, "rotation", 0, where), ctx.Int(j, "segments", 4, where));
  } else {
    ctx.Error(where + ".shape", "expected polygon, circle or roundedRect, got '" + shape + "'");
    return nullptr;
  }
  // All three shapes meet here, so a builder that returns false is reported in one place.
  if (!ok) {
    ctx.Error(where, "the " + shape + " has no area; left out");
    return nullptr;
  }
  return a;
}

// Needs the slots loaded, because a skin stores its attachments under slot indices. One bad
// attachment or slot costs the skin just that part.
void ReadSkins(const Json& doc, float scale, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("skins");
  if (it == doc.end()) return;
  if (!it->is_object()) {
    ctx.Error("skins", "expected an object of skins by name");
    return;
  }
  // nlohmann::json keeps object members sorted by key, so skins are stored in name order, not in
  // the order they are written. Events and animations below behave the same way.
  for (auto& [skinName, slots] : it->items()) {
    std::string where = "skins." + skinName;
    if (!slots.is_object()) {
      ctx.Error(where, "expected an object of slots");
      continue;
    }
    Skin skin;
    skin.name = skinName;
    for (auto& [slotName, attachments] : slots.items()) {
      int slot = d.FindSlot(slotName);
      std::string at = where + "." + slotName;
      if (slot < 0 || !attachments.is_object()) {
        ctx.Error(at, "no slot of that name, or not an object of attachments");
        continue;
      }
      for (auto& [attName, attJson] : attachments.items()) {
        // A null result was already reported inside ReadAttachment, so it is skipped silently.
        if (auto a = ReadAttachment(attJson, attName, scale, at + "." + attName, ctx)) {
          skin.Add(slot, std::move(a));
        }
      }
    }
    d.skins.push_back(std::move(skin));
  }
  // "default" can land anywhere in the sorted order: with a skin "blue" beside it, it gets index
  // 1. An index is kept instead of a pointer because growing the vector would invalidate a
  // pointer.
  for (size_t i = 0; i < d.skins.size(); ++i) {
    if (d.skins[i].name == "default") d.defaultSkin = static_cast<int>(i);
  }
}

void ReadEvents(const Json& doc, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("events");
  if (it == doc.end()) return;
  if (!it->is_object()) {
    ctx.Error("events", "expected an object of events by name");
    return;
  }
  for (auto& [name, j] : it->items()) {
    EventData e;
    e.name = name;
    std::string where = "events." + name;
    // A null value is a valid event whose defaults are zero and empty.
    if (j.is_object()) {
      e.intValue = ctx.Int(j, "int", 0, where);
      e.floatValue = ctx.Float(j, "float", 0, where);
      e.stringValue = ctx.String(j, "string", "", where);
    } else if (!j.is_null()) {
      ctx.Error(where, "expected an object of default values");
    }
    // Added even after the error above, so animation keys that name this event still resolve.
    d.events.push_back(std::move(e));
  }
}

// Looks up bones by name, so it must run after ReadBones. Each constraint is checked in full
// before it is stored.
void ReadIk(const Json& doc, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("ik");
  if (it == doc.end()) return;
  if (!it->is_array()) {
    ctx.Error("ik", "expected a list of constraints");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = Item("ik", i);
    if (!j.is_object()) {
      ctx.Error(where, "expected an object");
      continue;
    }
    IkConstraintData ik;
    ik.name = ctx.String(j, "name", "", where);
    bool ok = !ik.name.empty() && d.FindIkConstraint(ik.name) < 0;
    if (auto b = j.find("bones");
        ok && b != j.end() && b->is_array() && !b->empty() && b->size() <= 2) {
      for (const Json& bn : *b) {
        // A failed lookup is pushed as -1 too, but it also clears `ok`, so such a list never
        // reaches the skeleton.
        int bone = bn.is_string() ? d.FindBone(bn.get<std::string>()) : -1;
        ok = ok && bone >= 0;
        ik.bones.push_back(bone);
      }
    } else {
      ok = false;
    }
    // Testing `ok` first matters: it guarantees that both entries are real indices before one is
    // used to subscript d.bones. Only a direct parent and child pass, not a bone and its
    // grandchild.
    if (ok && ik.bones.size() == 2 && d.bones[ik.bones[1]].parent != ik.bones[0]) {
      ctx.Error(where + ".bones", "the second bone must be a child of the first");
      continue;
    }
    std::string target = ctx.String(j, "target", "", where);
    ik.target = target.empty() ? -1 : d.FindBone(target);
    if (!ok || (!target.empty() && ik.target < 0)) {
      ctx.Error(where, "needs a new name, one or two existing bones and an existing target");
      continue;
    }
    // A mix of 1.5 becomes 1 and -0.2 becomes 0, so the stored share stays within 0..1.
    ik.mix = std::clamp(ctx.Float(j, "mix", 1, where), 0.0f, 1.0f);
    // Stored as a sign, 1 or -1.
    ik.bendDirection = ctx.Bool(j, "bendPositive", true, where) ? 1 : -1;
    d.ikConstraints.push_back(std::move(ik));
  }
}

// Adds one BoneTimeline for each known bone. A bone whose name does not resolve loses its keys but
// not the rest of the clip.
void ReadBoneTimelines(const Json& j, float scale, const std::string& where, AnimLoadContext& ctx,
                       const SkeletonData& d, SkeletonClip& clip) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object of bones");
    return;
  }
  for (auto& [boneName, tl] : j.items()) {
    std::string at = where + "." + boneName;
    BoneTimeline t;
    t.bone = d.FindBone(boneName);
    if (t.bone < 0 || !tl.is_object()) {
      ctx.Error(at, "no bone of that name, or not an object of timelines");
      continue;
    }
    // The `contains` test is required: operator[] on a const json object has undefined behaviour
    // for a missing key.
    if (tl.contains("rotate")) ctx.ReadKeys(tl["rotate"], t.rotate, at + ".rotate");
    if (tl.contains("translate")) {
      // Translations are lengths, so they go through a temporary curve and are scaled key by key.
      // With a scale of 0.5, the key [0.4, 2, 6] becomes (1, 3) at 0.4. Rotation and scale keys
      // are read straight into their curves.
      AnimCurve raw(2);
      ctx.ReadKeys(tl["translate"], raw, at + ".translate");
      for (int k = 0; k < raw.keyCount(); ++k) {
        float v[2] = {raw.keyValues(k)[0] * scale, raw.keyValues(k)[1] * scale};
        t.translate.AddKey(raw.keyTime(k), v);
      }
    }
    if (tl.contains("scale")) ctx.ReadKeys(tl["scale"], t.scale, at + ".scale");
    // Reports misspelt timelines that would otherwise vanish unnoticed; the known ones beside them
    // are still kept.
    for (auto& [key, v] : tl.items()) {
      if (key != "rotate" && key != "translate" && key != "scale") {
        ctx.Error(at + "." + key, "unknown timeline (rotate, translate or scale)");
      }
    }
    clip.bones.push_back(std::move(t));
  }
}

// Fills the switches of one slot and leaves them sorted, as SlotTimeline::AttachmentAt needs.
void ReadAttachmentKeys(const Json& keys, const std::string& where, AnimLoadContext& ctx,
                        SlotTimeline& t) {
  if (!keys.is_array()) {
    ctx.Error(where, "expected [[time, name or null], ...]");
    return;
  }
  for (size_t k = 0; k < keys.size(); ++k) {
    const Json& key = keys[k];
    // The order of the tests matters: type and size come before the elements are accessed, and
    // key[0] is known to be a number before get<float>() converts it.
    bool ok = key.is_array() && key.size() == 2 && key[0].is_number() &&
              (key[1].is_string() || key[1].is_null()) && key[0].get<float>() >= 0;
    if (!ok) {
      ctx.Error(Item(where, k), "expected [time, name or null], got " + key.dump());
      continue;
    }
    // null turns into the empty name, which hides the slot.
    t.attachments.emplace_back(key[0].get<float>(),
                               key[1].is_null() ? std::string() : key[1].get<std::string>());
  }
  // A stable sort keeps document order among equal times, so the later of two switches at 0.5 is
  // the one in force from 0.5 on.
  std::stable_sort(t.attachments.begin(), t.attachments.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Same pattern as the bone timelines: slots resolve by name, and an unknown one is reported and
// skipped.
void ReadSlotTimelines(const Json& j, const std::string& where, AnimLoadContext& ctx,
                       const SkeletonData& d, SkeletonClip& clip) {
  if (!j.is_object()) {
    ctx.Error(where, "expected an object of slots");
    return;
  }
  for (auto& [slotName, tl] : j.items()) {
    std::string at = where + "." + slotName;
    SlotTimeline t;
    t.slot = d.FindSlot(slotName);
    if (t.slot < 0 || !tl.is_object()) {
      ctx.Error(at, "no slot of that name, or not an object of timelines");
      continue;
    }
    if (tl.contains("color")) ctx.ReadKeys(tl["color"], t.color, at + ".color");
    if (tl.contains("attachment")) ReadAttachmentKeys(tl["attachment"], at + ".attachment", ctx, t);
    clip.slots.push_back(std::move(t));
  }
}

// Needs ReadEvents to have run, since keys refer to events by index and inherit their default
// values.
void ReadEventKeys(const Json& j, const std::string& where, AnimLoadContext& ctx,
                   const SkeletonData& d, SkeletonClip& clip) {
  if (!j.is_array()) {
    ctx.Error(where, "expected a list of events");
    return;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    std::string at = Item(where, i);
    if (!e.is_object()) {
      ctx.Error(at, "expected an object with time and name");
      continue;
    }
    SkeletonEventKey key;
    // The default of -1 makes a missing time fail the check below instead of silently placing the
    // event at 0.
    key.time = ctx.Float(e, "time", -1, at);
    std::string name = ctx.String(e, "name", "", at);
    key.event = d.FindEvent(name);
    if (key.time < 0 || key.event < 0) {
      ctx.Error(at, "needs a time >= 0 and an event listed under \"events\" (got '" + name + "')");
      continue;
    }
    // Values the key does not give come from the event's definition: if "Fire" has int 3, a key
    // without "int" also carries 3.
    const EventData& def = d.events[key.event];
    key.intValue = ctx.Int(e, "int", def.intValue, at);
    key.floatValue = ctx.Float(e, "float", def.floatValue, at);
    key.stringValue = ctx.String(e, "string", def.stringValue, at);
    clip.events.push_back(std::move(key));
  }
  // EventsBetween reports events in stored order, so this sort puts each pass in time order;
  // events at the same time keep their document order.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Runs after bones, slots and events, because the timelines store indices into all three.
void ReadAnimations(const Json& doc, float scale, AnimLoadContext& ctx, SkeletonData& d) {
  auto it = doc.find("animations");
  if (it == doc.end()) return;
  if (!it->is_object()) {
    ctx.Error("animations", "expected an object of animations by name");
    return;
  }
  for (auto& [name, j] : it->items()) {
    std::string where = "animations." + name;
    if (!j.is_object()) {
      ctx.Error(where, "expected an object");
      continue;
    }
    SkeletonClip clip;
    clip.name = name;
    if (j.contains("bones")) ReadBoneTimelines(j["bones"], scale, where + ".bones", ctx, d, clip);
    if (j.contains("slots")) ReadSlotTimelines(j["slots"], where + ".slots", ctx, d, clip);
    if (j.contains("events")) ReadEventKeys(j["events"], where + ".events", ctx, d, clip);
    // Finds the time of the last key or event as the default duration: with a rotation ending at
    // 0.4 and an event at 0.6, the clip lasts 0.6.
    float end = 0;
    for (auto& t : clip.bones) {
      end = std::max({end, t.rotate.endTime(), t.translate.endTime(), t.scale.endTime()});
    }
    for (auto& t : clip.slots) {
      end = std::max(end, t.color.endTime());
      // back() is the latest switch because the list was sorted when it was read.
      if (!t.attachments.empty()) end = std::max(end, t.attachments.back().first);
    }
    for (auto& e : clip.events) end = std::max(end, e.time);
    // An explicit "duration" replaces the computed end, even when it is shorter; a negative one
    // becomes 0.
    clip.duration = std::max(0.0f, ctx.Float(j, "duration", end, where));
    d.animations.push_back(std::move(clip));
  }
}

// Must follow ReadAnimations, since a pair is kept only if both of its names are found there.
// Negative fade times are raised to 0.
void ReadMixes(const Json& doc, AnimLoadContext& ctx, SkeletonData& d) {
  d.defaultMix = std::max(0.0f, ctx.Float(doc, "defaultMix", 0, ""));
  auto it = doc.find("mixes");
  if (it == doc.end()) return;
  if (!it->is_array()) {
    ctx.Error("mixes", "expected a list");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    std::string where = Item("mixes", i);
    if (!j.is_object()) {
      ctx.Error(where, "expected an object with from, to and duration");
      continue;
    }
    MixData m;
    m.from = ctx.String(j, "from", "", where);
    m.to = ctx.String(j, "to", "", where);
    m.duration = std::max(0.0f, ctx.Float(j, "duration", 0, where));
    if (!d.FindAnimation(m.from) || !d.FindAnimation(m.to)) {
      ctx.Error(where, "from and to must name animations");
      continue;
    }
    d.mixes.push_back(std::move(m));
  }
}

}  // namespace

// Runs the section readers in dependency order; moving one ahead of a section it looks names up in
// would make its lookups fail.
std::shared_ptr<SkeletonData> SkeletonJson::Read(const Json& doc, const std::string& name,
                                                 AnimLoadContext& ctx) {
  if (!doc.is_object()) {
    ctx.Error("", "expected a skeleton object");
    return nullptr;
  }
  auto d = std::make_shared<SkeletonData>();
  d->name = name;
  float scale = ctx.Float(doc, "scale", 1, "");
  ReadBones(doc, scale, ctx, *d);
  // Stops here because slots, IK constraints and bone timelines all need a bone to refer to.
  if (d->bones.empty()) {
    ctx.Error("bones", "no usable bone; the skeleton is not loaded");
    return nullptr;
  }
  ReadSlots(doc, ctx, *d);
  ReadSkins(doc, scale, ctx, *d);
  if (d->defaultSkin < 0) {
    // Every skeleton has a default skin, if only an empty one, so that lookups fall back.
    Skin empty;
    empty.name = "default";
    d->skins.push_back(std::move(empty));
    d->defaultSkin = static_cast<int>(d->skins.size()) - 1;
  }
  ReadEvents(doc, ctx, *d);
  ReadIk(doc, ctx, *d);
  ReadAnimations(doc, scale, ctx, *d);
  ReadMixes(doc, ctx, *d);
  return d;
}

}  // namespace eng
