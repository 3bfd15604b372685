/*
 * Resolves clip curves to properties of objects under a root, then reads and writes those
 * properties as plain floats. Bind hands out the index that Read and Write take, and it stays good
 * until Clear. props_ and defaults_ grow together, so one index serves both. Objects and
 * components are looked up through their Ref on each access: once one is gone, reads give the
 * stored default and writes do nothing.
 */
#include "platform/anim/PropertyBinder.h"

#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Writes smaller than this are noise from blending and would only raise change stamps.
constexpr float kWriteEpsilon = 1e-6f;

void SetAxis(Vec3& v, int axis, float value) {
  if (axis == 0) v.x = value;
  if (axis == 1) v.y = value;
  if (axis == 2) v.z = value;
}

// q and -q are the same rotation.
bool SameRotation(Quat a, Quat b) {
  auto close = [](Quat p, Quat q) {
    return std::fabs(p.x - q.x) <= kWriteEpsilon && std::fabs(p.y - q.y) <= kWriteEpsilon &&
           std::fabs(p.z - q.z) <= kWriteEpsilon && std::fabs(p.w - q.w) <= kWriteEpsilon;
  };
  return close(a, b) || close(a, Quat{-b.x, -b.y, -b.z, -b.w});
}

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// Leaves kind untouched when the name is not in the table.
bool PropertyBinder::KindOf(const std::string& property, Kind& kind) {
  static const std::pair<const char*, Kind> kNames[] = {
      {"localPosition.x", Kind::PosX}, {"localPosition.y", Kind::PosY},
      {"localPosition.z", Kind::PosZ}, {"localEulerAngles.z", Kind::RotZ},
      {"localScale.x", Kind::ScaleX},  {"localScale.y", Kind::ScaleY},
      {"localScale.z", Kind::ScaleZ},  {"active", Kind::Active},
  };
  for (auto& [name, k] : kNames) {
    if (property == name) {
      kind = k;
      return true;
    }
  }
  return false;
}

int PropertyBinder::Bind(GameObject& root, const ClipCurve& curve) {
  // A curve for a property that is already bound gets the existing index, so several clips can
  // share one entry. The root is not part of the comparison, which means a binder has to stay with
  // one figure until it is cleared.
  for (size_t i = 0; i < props_.size(); ++i) {
    const Prop& p = props_[i];
    if (p.path == curve.path && p.type == curve.type && p.property == curve.property) {
      return static_cast<int>(i);
    }
  }
  // An empty path stands for the root object itself.
  Transform* t = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
  if (!t) {
    Log::Warning("animation of '", root.name(), "': no child '", curve.path, "' for '",
                 curve.property, "'");
    return -1;
  }
  Prop p;
  p.path = curve.path;
  p.type = curve.type;
  p.property = curve.property;
  p.object = &t->gameObject();
  // These three type names share one table, so the type is not checked against the property:
  // "active" binds under "Transform" as well.
  if (curve.type.empty() || curve.type == "Transform" || curve.type == "GameObject") {
    if (!KindOf(curve.property, p.kind)) {
      Log::Warning("animation of '", root.name(), "': unknown property '", curve.property, "'");
      return -1;
    }
  } else {
    p.kind = Kind::Custom;
    p.custom = AnimPropertyRegistry::Get().Find(curve.type, curve.property);
    if (!p.custom) {
      Log::Warning("animation of '", root.name(), "': '", curve.type,
                   "' has no animated property '", curve.property, "'");
      return -1;
    }
    // A registered property may bring its own lookup; otherwise the first component whose type
    // name equals the curve's is taken.
    if (p.custom->find) {
      p.component = p.custom->find(t->gameObject());
    } else {
      for (auto& c : t->gameObject().components()) {
        if (curve.type == c->TypeName()) {
          p.component = c.get();
          break;
        }
      }
    }
    if (!p.component) {
      Log::Warning("animation of '", root.name(), "': '", t->gameObject().name(), "' has no ",
                   curve.type);
      return -1;
    }
  }
  p.euler = t->localEulerAngles();
  props_.push_back(std::move(p));
  int index = static_cast<int>(props_.size()) - 1;
  // Read works on an entry of props_, so the property has to be pushed before its default can be
  // taken.
  props_[index].defaultValue = Read(index);
  defaults_.push_back(props_[index].defaultValue);
  return index;
}

void PropertyBinder::Clear() {
  props_.clear();
  defaults_.clear();
}

void PropertyBinder::CaptureDefaults() {
  for (size_t i = 0; i < props_.size(); ++i) {
    // Euler x and y are refreshed with the defaults, since later writes of z are composed with
    // them. For an object that is gone, Read returns the old default, which is thereby kept.
    if (GameObject* g = props_[i].object.get()) props_[i].euler = g->transform().localEulerAngles();
    props_[i].defaultValue = Read(static_cast<int>(i));
    defaults_[i] = props_[i].defaultValue;
  }
}

float PropertyBinder::Read(int index) const {
  const Prop& p = props_[index];
  GameObject* g = p.object.get();
  if (!g) return p.defaultValue;
  Transform& t = g->transform();
  switch (p.kind) {
    case Kind::PosX:
    case Kind::PosY:
    case Kind::PosZ:
      // The axis number comes from the enum order, so PosX, PosY and PosZ must stay consecutive,
      // and likewise the scale kinds. PosY gives 1 - 0 = 1.
      return Axis(t.localPosition(), static_cast<int>(p.kind) - static_cast<int>(Kind::PosX));
    case Kind::RotZ: {
      float z = t.localEulerAngles().z;
      // Angles above 180 are read as negative ones: 350 becomes -10, so a blend with 10 passes
      // through 0 and not through 180.
      return z > 180.0f ? z - 360.0f : z;
    }
    case Kind::ScaleX:
    case Kind::ScaleY:
    case Kind::ScaleZ:
      return Axis(t.localScale(), static_cast<int>(p.kind) - static_cast<int>(Kind::ScaleX));
    case Kind::Active:
      return g->activeSelf() ? 1.0f : 0.0f;
    case Kind::Custom: {
      Component* c = p.component.get();
      return c ? p.custom->get(*c) : p.defaultValue;
    }
  }
  return 0;
}

void PropertyBinder::Write(int index, float value) {
  Prop& p = props_[index];
  GameObject* g = p.object.get();
  if (!g) return;
  Transform& t = g->transform();
  switch (p.kind) {
    case Kind::PosX:
    case Kind::PosY:
    case Kind::PosZ: {
      int axis = static_cast<int>(p.kind) - static_cast<int>(Kind::PosX);
      Vec3 v = t.localPosition();
      if (std::fabs(Axis(v, axis) - value) <= kWriteEpsilon) return;
      SetAxis(v, axis, value);
      t.SetLocalPosition(v);
      return;
    }
    case Kind::RotZ: {
      // The rotation is built from the stored x and y plus the new z and compared as a quaternion,
      // because reading Euler angles back can give a different triple for the same pose.
      Quat q = Quat::Euler(p.euler.x, p.euler.y, value);
      Quat now = t.localRotation();
      if (SameRotation(q, now)) return;
      t.SetLocalRotation(q);
      return;
    }
    case Kind::ScaleX:
    case Kind::ScaleY:
    case Kind::ScaleZ: {
      int axis = static_cast<int>(p.kind) - static_cast<int>(Kind::ScaleX);
      Vec3 v = t.localScale();
      if (std::fabs(Axis(v, axis) - value) <= kWriteEpsilon) return;
      SetAxis(v, axis, value);
      t.SetLocalScale(v);
      return;
    }
    case Kind::Active: {
      // A blended value of exactly 0.5 counts as off.
      bool on = value > 0.5f;
      if (g->activeSelf() != on) g->SetActive(on);
      return;
    }
    case Kind::Custom:
      if (Component* c = p.component.get()) {
        // The getter is asked first, so the setter runs only when the value really differs.
        if (std::fabs(p.custom->get(*c) - value) > kWriteEpsilon) p.custom->set(*c, value);
      }
      return;
  }
}

}  // namespace eng
