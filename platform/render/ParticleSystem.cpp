/*
 * Keeps a list of live particles and advances it in short slices: each slice emits what is due,
 * then ages and moves the particles and closes the gaps the dead ones leave. LateUpdate drives
 * this from the frame time and Simulate by hand, both through Step, which reports the hits once
 * its slices are done. Emit adds particles without touching the play state. A stopped system
 * counts as playing until its last particle dies. Births and slices also maintain a box around the
 * stored positions, which bounds reads.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/core/JsonText.h"

#include <array>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ParticleCollisionWorld.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 1.0f / 30.0f;  // longer steps are cut so that bursts and hits keep up
// Caps the work of one Step. Slices of 1/30 s cover 20 seconds; a longer time still runs in full
// but in larger slices, so 60 seconds becomes 600 slices of 0.1.
constexpr int kMaxSubSteps = 600;

// Whether some component of the object answers the message (sending it to one that does
// not would log every step).
bool Listens(const GameObject& g, std::string_view method) {
  for (auto& c : g.components()) {
    const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(*c));
    if (type && type->methods.Find(method)) return true;
  }
  return false;
}

uint64_t SplitMix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("duration", duration);
  v("looping", looping);
  v("playOnAwake", playOnAwake);
  v("startDelay", startDelay);
  v("startLifetime", startLifetime);
  v("startSpeed", startSpeed);
  v("startSize", startSize);
  v("startColor", startColor);
  v("gravityModifier", gravityModifier);
  v("drag", drag);
  v("simulationSpace", simulationSpace);
  v("useUnscaledTime", useUnscaledTime);
  v("maxParticles", maxParticles);
  v("rateOverTime", rateOverTime);
  v("rateOverDistance", rateOverDistance);
  v("bursts", bursts);
  v("shapeRadius", shapeRadius);
  v("emitAngle", emitAngle);
  v("emitSpread", emitSpread);
  v("colorOverLifetime", colorOverLifetime);
  v("sizeAtBirth", sizeAtBirth);
  v("sizeAtDeath", sizeAtDeath);
  v("particleShape", particleShape);
  v("collision", collision);
  v("subEmitterDeath", subEmitterDeath);
  v("subEmitterDeathCount", subEmitterDeathCount);
  v("randomSeed", randomSeed);
}

// Calls by name use the default arguments, so Play, Stop and Clear reach child systems too, and
// Stop lets living particles finish.
void ParticleSystem::Methods(MethodTable& t) {
  t.AddRaw("Play", [](Component& c, const MethodArg&) { static_cast<ParticleSystem&>(c).Play(); });
  t.AddRaw("Stop", [](Component& c, const MethodArg&) { static_cast<ParticleSystem&>(c).Stop(); });
  t.AddRaw("Clear",
           [](Component& c, const MethodArg&) { static_cast<ParticleSystem&>(c).Clear(); });
  t.AddRaw("Emit", [](Component& c, const MethodArg& a) {
    static_cast<ParticleSystem&>(c).Emit(MethodTable::Convert<int>(a));
  });
}

void ParticleSystem::Awake() {
  rng_ = SplitMix(randomSeed ? randomSeed : instanceId() * 0x2545F4914F6CDD1Dull + 1);
  // The generator in Rand01 would stay at zero for good if it started there, and Emit takes zero
  // to mean not yet seeded.
  if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play(false);
}

void ParticleSystem::LateUpdate() {
  if (paused_) return;
  Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*s);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) {
    bool wasPaused = s.paused_;
    s.paused_ = false;
    if (wasPaused && s.playing_) return;  // a pause ends where it was
    // A system still emitting keeps its clock. One that was stopped goes on below even while old
    // particles live: it starts a new cycle and keeps them.
    if (s.playing_ && s.emitting_) return;
    s.playing_ = true;
    s.emitting_ = true;
    s.time_ = 0;
    s.delayLeft_ = s.startDelay;
    s.rateCarry_ = 0;
    s.distanceCarry_ = 0;
    s.hasLastEmitter_ = false;
    s.burstFired_.assign(s.bursts.size(), 0);
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    s.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.ClearParticles();
    if (s.particles_.empty()) s.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) { s.ClearParticles(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForTree(withChildren, [t, restart](ParticleSystem& s) {
    if (restart) {
      s.ClearParticles();
      s.playing_ = false;
      s.emitting_ = false;
      s.paused_ = false;
      // ForTree already visits the children, so passing true here would restart them again from
      // each parent.
      s.Play(false);
    } else if (!s.playing_ && !s.paused_ && s.particles_.empty()) {
      s.Play(false);
    }
    s.paused_ = false;
    s.Step(t);
    // LateUpdate skips a paused system, so only further Simulate calls advance it until Play or
    // Stop lifts the pause.
    s.paused_ = true;
  });
}

float ParticleSystem::Rand01() {
  // xorshift64*: each system draws from its own stream, so that effects never shift the
  // game's seeded random numbers.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
  // The top 24 bits fit a float exactly, so the result can be 0 but never 1: the largest is
  // 16777215 / 16777216.
  return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

Vec2 ParticleSystem::EmitterPosition() const { return transform().position().xy(); }

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position
                                                           : p.position + EmitterPosition();
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
  if (rng_ == 0) Awake();
  Vec2 here = EmitterPosition();
  for (int i = 0; i < count; ++i) SpawnOne(here, &params);
}

void ParticleSystem::SpawnOne(Vec2 emitterWorld, const EmitParams* params) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Affine2D frame = Affine2D::Of(transform());
  Vec2 ex = frame.ex.normalized(), ey = frame.ey.normalized();
  if (ex.sqrMagnitude() == 0) ex = {1, 0};
  if (ey.sqrMagnitude() == 0) ey = {0, 1};
  float a = (emitAngle + (Rand01() - 0.5f) * emitSpread) * kDeg2Rad;
  Vec2 dir = ex * std::cos(a) + ey * std::sin(a);
  // The root spreads births evenly over the disc: a draw of 0.25 gives half the radius, whose
  // circle holds a quarter of the area. Without it they would crowd the centre.
  float r = shapeRadius * std::sqrt(Rand01());
  float ra = Rand01() * 2 * kPi;
  Particle p;
  Vec2 world = emitterWorld + Vec2{std::cos(ra), std::sin(ra)} * r;
  float speed = startSpeed.Evaluate(Rand01());
  p.velocity = dir * speed;
  p.startLifetime = startLifetime.Evaluate(Rand01());
  p.startSize = startSize.Evaluate(Rand01());
  p.startColor = startColor.Evaluate(Rand01());
  // Overrides come after the draws, so a call with them uses up as many random numbers as one
  // without. A given position also replaces the shapeRadius offset.
  if (params) {
    if (params->position) world = *params->position;
    if (params->velocity) p.velocity = *params->velocity;
    if (params->startLifetime) p.startLifetime = *params->startLifetime;
    if (params->startSize) p.startSize = *params->startSize;
    if (params->startColor) p.startColor = *params->startColor;
  }
  p.remainingLifetime = p.startLifetime;
  p.position =
      simulationSpace == ParticleSimulationSpace::World ? world : world - EmitterPosition();
  if (p.startLifetime > 0) {
    particles_.push_back(p);
    kept_.Add(p);
    ShapeChanged();
  }
}

// Cleared particles do not go through Die, so no sub-emitter fires for them.
void ParticleSystem::ClearParticles() {
  particles_.clear();
  kept_ = {};
  ShapeChanged();
}

void ParticleSystem::KeptBox::Add(const Particle& p) {
  if (empty) {
    lo = hi = p.position;
    empty = false;
  } else {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  biggestStart = std::max(biggestStart, p.startSize);
}

void ParticleSystem::RunEmission(float dt) {
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The delay ended inside this slice, so only the rest counts as emission time: 0.01 of delay
    // left and a slice of 0.03 leave 0.02.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  Vec2 here = EmitterPosition();
  Vec2 from = hasLastEmitter_ ? lastEmitter_ : here;
  time_ += dt;
  rateCarry_ += std::max(rateOverTime, 0.0f) * dt;
  // Whole particles are born and the fraction is carried over: at 10 per second, slices of 0.025
  // add 0.25 each, so every fourth one emits.
  int n = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(n);
  if (rateOverDistance > 0) {
    distanceCarry_ += Vec2::Distance(from, here) * rateOverDistance;
    int d = static_cast<int>(distanceCarry_);
    distanceCarry_ -= static_cast<float>(d);
    n += d;
  }
  // Spread the step's particles along the emitter's path so that a fast emitter leaves
  // a stream rather than clumps.
  for (int i = 0; i < n; ++i) SpawnOne(Vec2::Lerp(from, here, (i + 1.0f) / n), nullptr);
  auto fireBursts = [&] {
    burstFired_.resize(bursts.size(), 0);
    for (size_t i = 0; i < bursts.size(); ++i) {
      const ParticleBurst& b = bursts[i];
      // Catches up on all cycles that are due. A burst at 0.5 with interval 0.01 and 3 cycles is
      // due at 0.5, 0.51 and 0.52, so a clock going from 0.49 to 0.515 fires two.
      while (burstFired_[i] < std::max(b.cycles, 1) &&
             b.time + static_cast<float>(burstFired_[i]) * b.interval <= time_) {
        for (int k = 0; k < b.count; ++k) SpawnOne(here, nullptr);
        ++burstFired_[i];
      }
    }
  };
  fireBursts();
  if (duration > 0 && time_ >= duration) {
    if (looping) {
      // The clock keeps the overshoot: 5.02 with a duration of 5 becomes 0.02. Bursts ran before
      // this so that those near the cycle's end are not skipped, and run again for those at the
      // start of the next.
      time_ = std::fmod(time_, duration);
      burstFired_.assign(bursts.size(), 0);
      fireBursts();
    } else {
      emitting_ = false;
    }
  }
  lastEmitter_ = here;
  hasLastEmitter_ = true;
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxStep)), 1, kMaxSubSteps);
  float h = dt / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) Advance(h);
  // Runs after all slices, so several hits on one object within a step arrive as one report.
  ReportCollisions();
}

// Survivors are moved down over the dead in one pass, r reading and w writing, which keeps their
// order.
void ParticleSystem::Advance(float dt) {
  if (playing_ && emitting_) RunEmission(dt);
  size_t w = 0;
  kept_ = {};
  for (size_t r = 0; r < particles_.size(); ++r) {
    Particle& p = particles_[r];
    p.remainingLifetime -= dt;
    bool alive = p.remainingLifetime > 0 && MoveParticle(p, dt);
    if (!alive) {
      // Die never emits into this same system, so the list does not grow under the loop.
      Die(p);
      continue;
    }
    kept_.Add(p);
    if (w != r) particles_[w] = p;
    ++w;
  }
  // Tested before the list shrinks, so the slice in which the last particle dies is told too.
  if (!particles_.empty()) ShapeChanged();
  particles_.resize(w);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

bool ParticleSystem::MoveParticle(Particle& p, float dt) {
  p.velocity += Vec2{0, -kGravity * gravityModifier} * dt;
  // Held at zero, or strong drag would turn the particle round: drag 40 over 1/30 s gives 1 -
  // 1.33.
  if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
  Vec2 step = p.velocity * dt;
  if (collision.enabled && step.sqrMagnitude() > 0 && ParticleCollisionWorld::hasRaycast()) {
    // The cast reaches one radius further so that the particle's edge, not its centre,
    // meets the surface.
    float radius = std::max(0.0f, p.startSize * 0.5f * collision.radiusScale *
                                      mathf::Lerp(sizeAtBirth, sizeAtDeath, p.age01()));
    Vec2 from = WorldPosition(p);
    Vec2 reach = step + step.normalized() * radius;
    ParticleRayHit hit;
    if (ParticleCollisionWorld::Cast(from, from + reach, collision.collidesWith, hit)) {
      if (hit.object) {
        Touched* t = nullptr;
        for (auto& e : touched_) {
          if (e.object.get() == hit.object) t = &e;
        }
        if (!t) {
          touched_.push_back({Ref<GameObject>(hit.object), {}});
          t = &touched_.back();
        }
        t->events.push_back(
            {hit.point, hit.normal, p.velocity, hit.collider, Ref<GameObject>(hit.object)});
      }
      Vec2 n = hit.normal.normalized();
      Vec2 vn = n * Vec2::Dot(p.velocity, n);
      // Only the part into the surface bounces. With velocity (3, -4), normal (0, 1), bounce 0.5
      // and dampen 0, vn is (0, -4) and the result (3, 2).
      p.velocity = (p.velocity - vn - vn * collision.bounce) * (1 - collision.dampen);
      p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
      // Rest just off the surface so that the next cast does not start inside it.
      Vec2 rest = hit.point + n * std::max(radius, 0.005f);
      p.position =
          simulationSpace == ParticleSimulationSpace::World ? rest : rest - EmitterPosition();
      // What was left of the step after the hit is dropped. A false result makes Advance treat the
      // particle as dead.
      return p.remainingLifetime > 0 && p.velocity.magnitude() >= collision.minKillSpeed;
    }
  }
  p.position += step;
  return true;
}

void ParticleSystem::Die(const Particle& p) {
  ParticleSystem* sub = subEmitterDeath.get();
  if (!sub || sub == this || depth_ > 3 || subEmitterDeathCount <= 0) return;
  EmitParams at;
  at.position = WorldPosition(p);
  sub->depth_ = depth_ + 1;
  // The position replaces the other system's shape offset, while speed, size and colour come from
  // its own ranges. It need not be playing to take the particles.
  sub->Emit(at, subEmitterDeathCount);
  sub->depth_ = 0;
}

void ParticleSystem::ReportCollisions() {
  // Hits move to a second list so that the getters read a finished step while new ones gather
  // apart. This happens even without hits, which empties the previous report.
  reporting_ = std::move(touched_);
  touched_.clear();
  if (reporting_.empty()) return;
  Ref<ParticleSystem> self(this);
  bool sendToSelf = collision.sendCollisionMessages && Listens(gameObject(), "OnParticleCollision");
  for (size_t i = 0; i < reporting_.size() && self; ++i) {
    GameObject* other = reporting_[i].object.get();
    if (!other) continue;
    if (onParticleCollision) onParticleCollision(*this, *other);
    if (!self || !collision.sendCollisionMessages) continue;
    if (sendToSelf) gameObject().SendMessage("OnParticleCollision", MethodArg(other));
    if (GameObject* o = reporting_[i].object.get(); o && Listens(*o, "OnParticleCollision")) {
      o->SendMessage("OnParticleCollision", MethodArg(&gameObject()));
    }
  }
}

int ParticleSystem::GetCollisionEvents(const GameObject& other,
                                       std::vector<ParticleCollisionEvent>& out) const {
  out.clear();
  for (auto& t : reporting_) {
    if (t.object.get() == &other) out = t.events;
  }
  return static_cast<int>(out.size());
}

// The largest group, not the sum: objects with 3 and 1 events give 3 here and 4 from
// collisionEventCount.
int ParticleSystem::GetSafeCollisionEventSize() const {
  size_t most = 0;
  for (auto& t : reporting_) most = std::max(most, t.events.size());
  return static_cast<int>(most);
}

int ParticleSystem::collisionEventCount() const {
  size_t n = 0;
  for (auto& t : reporting_) n += t.events.size();
  return static_cast<int>(n);
}

// Keys have to be in ascending time, as nothing sorts them here. Ages beyond either end take that
// end's colour. With keys at 0.2 and 0.6, age 0.3 lies a quarter of the way between.
Color ParticleSystem::ColorOverLife(float age) const {
  const auto& keys = colorOverLifetime;
  if (keys.empty()) return Color::white();
  if (age <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (age <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      return Color::Lerp(keys[i - 1].color, keys[i].color,
                         span > 0 ? (age - keys[i - 1].time) / span : 1);
    }
  }
  return keys.back().color;
}

RenderBounds ParticleSystem::bounds() const {
  if (particles_.empty() || kept_.empty) return {};
  // The box of the positions as they are kept (the last step worked it out), moved with
  // the emitter.
  Vec2 shift = simulationSpace == ParticleSimulationSpace::World ? Vec2{} : EmitterPosition();
  RenderBounds b{kept_.lo + shift, kept_.hi + shift, true};
  // Padded for the worst case, so the box may be roomier than what is drawn: a biggest start size
  // of 2 with multipliers 1 and 3 pads by 3.
  b.Expand(std::max(0.0f, kept_.biggestStart * std::max(sizeAtBirth, sizeAtDeath)) * 0.5f);
  return b;
}

void ParticleSystem::Draw(DrawList& out) {
  if (particles_.empty() || color.a <= 0) return;
  DrawCommand& cmd = NextCommand(out);
  cmd.dotShape = particleShape == ParticleShape::Disc ? DotShape::Round : DotShape::Square;
  cmd.dots.reserve(particles_.size());
  Vec2 emitter = EmitterPosition();
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  for (const Particle& p : particles_) {
    float age = p.age01();
    Color c = p.startColor * ColorOverLife(age) * color;
    if (c.a <= 0) continue;
    float half = 0.5f * p.startSize * mathf::Lerp(sizeAtBirth, sizeAtDeath, age);
    if (half <= 0) continue;
    cmd.dots.push_back({local ? p.position + emitter : p.position, half, c});
  }
  // The command was taken before knowing whether any dot would show; with all of them transparent
  // or without size it is dropped.
  if (cmd.dots.empty()) out.DropLast();
}

}  // namespace eng
