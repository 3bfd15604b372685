#pragma once
// The small value types of the particle systems: ranges picked at emission, bursts,
// colour keys over a particle's life, the collision settings and the collision events.
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/core/FieldVisitor.h"
#include "platform/core/JsonText.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {

class Collider2D;
class GameObject;

// A value picked between two ends at each emission. In data: a number, or [min, max].
struct MinMaxFloat {
  float min = 1, max = 1;
  MinMaxFloat() = default;
  MinMaxFloat(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
  MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
  float Evaluate(float t) const { return min + (max - min) * t; }
};

// A colour picked between two colours at each emission. In data: a colour, or
// {"min": colour, "max": colour}.
struct MinMaxColor {
  Color min = Color::white(), max = Color::white();
  MinMaxColor() = default;
  MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT
  MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
  Color Evaluate(float t) const { return Color::Lerp(min, max, t); }
};

struct ParticleBurst {
  float time = 0;  // seconds into the system's cycle
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("count", count);
    v("cycles", cycles);
    v("interval", interval);
  }
};

// A colour at a point of a particle's life (0 at birth, 1 at death).
struct ColorKey {
  float time = 0;
  Color color = Color::white();
  void Fields(FieldVisitor& v) {
    v("time", time);
    v("color", color);
  }
};

struct ParticleCollisionModule {
  bool enabled = false;
  LayerMask collidesWith{0xFFFFFFFFu};  // object layers the particles hit
  float bounce = 0.5f;                  // share of the speed into the surface kept
  float dampen = 0.0f;                  // share of all speed lost on a hit
  float lifetimeLoss = 0.0f;            // share of the start lifetime lost on a hit
  float minKillSpeed = 0.0f;            // slower than this after a hit: the particle dies
  float radiusScale = 1.0f;             // collision radius as a share of half the size
  bool sendCollisionMessages = true;    // OnParticleCollision to both objects
  void Fields(FieldVisitor& v) {
    v("enabled", enabled);
    v("collidesWith", collidesWith);
    v("bounce", bounce);
    v("dampen", dampen);
    v("lifetimeLoss", lifetimeLoss);
    v("minKillSpeed", minKillSpeed);
    v("radiusScale", radiusScale);
    v("sendCollisionMessages", sendCollisionMessages);
  }
};

struct Particle {
  Vec2 position;  // world, or relative to the emitter in local simulation space
  Vec2 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  Color startColor = Color::white();
  float age01() const {
    return startLifetime > 0 ? std::clamp(1 - remainingLifetime / startLifetime, 0.0f, 1.0f) : 1;
  }
};

// One particle touching a collider during a step.
struct ParticleCollisionEvent {
  Vec2 intersection;
  Vec2 normal;
  Vec2 velocity;                   // the particle's velocity before the hit
  Collider2D* collider = nullptr;  // valid while the report is being delivered
  Ref<GameObject> colliderObject;
};

// Overrides for one Emit call (a tint at emission, a place, a size).
struct EmitParams {
  std::optional<Vec2> position;  // world position
  std::optional<Vec2> velocity;
  std::optional<float> startSize;
  std::optional<float> startLifetime;
  std::optional<Color> startColor;
};

template <>
struct FieldIO<MinMaxFloat> {
  static void Read(const Json& j, MinMaxFloat& f, LoadContext& ctx, const char* name) {
    float v[2];
    double one = 0;
    if (JsonFiniteNumber(j, one, std::numeric_limits<float>::max())) {
      f = MinMaxFloat(static_cast<float>(one));
    } else if (ReadFloats(j, v, 2, 2)) {
      f = MinMaxFloat(v[0], v[1]);
    } else {
      ctx.Error(name, "expected a number or [min, max], got " + JsonPreview(j));
    }
  }
  static void Write(Json& j, const MinMaxFloat& f, SaveContext&) {
    if (f.min == f.max) {
      j = f.min;
    } else {
      j = {f.min, f.max};
    }
  }
  static void Remap(MinMaxFloat&, CopyContext&) {}
};

template <>
struct FieldIO<MinMaxColor> {
  static void Read(const Json& j, MinMaxColor& f, LoadContext& ctx, const char* name) {
    if (j.is_object()) {
      Color lo = f.min, hi = f.max;
      if (auto it = j.find("min"); it != j.end()) FieldIO<Color>::Read(*it, lo, ctx, name);
      if (auto it = j.find("max"); it != j.end()) FieldIO<Color>::Read(*it, hi, ctx, name);
      f = MinMaxColor(lo, hi);
      return;
    }
    Color c = f.min;
    FieldIO<Color>::Read(j, c, ctx, name);
    f = MinMaxColor(c);
  }
  static void Write(Json& j, const MinMaxColor& f, SaveContext& ctx) {
    if (f.min == f.max) {
      FieldIO<Color>::Write(j, f.min, ctx);
    } else {
      FieldIO<Color>::Write(j["min"], f.min, ctx);
      FieldIO<Color>::Write(j["max"], f.max, ctx);
    }
  }
  static void Remap(MinMaxColor&, CopyContext&) {}
};

}  // namespace eng
