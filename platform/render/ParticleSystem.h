#pragma once
// Particles: emitted by count (Emit), by rate over time or distance, or in bursts; each
// with a start lifetime, speed, size and colour picked from ranges; pulled by gravity,
// slowed by drag, coloured and sized over its life; drawn as small squares or discs.
//
// Play, Stop (keep or clear what is alive), Pause, Clear. The system runs after
// LateUpdate on the scaled frame time (or the unscaled one with useUnscaledTime);
// Simulate(t) advances it by hand and leaves it paused, so that the game can run effects
// on the real clock while the game's time is slowed.
//
// With collision on, every moving particle casts against the 2D colliders on the
// collision mask (see ParticleCollisionWorld); each step's hits are grouped per touched
// object and reported once per object: to `onParticleCollision`, and as the message
// OnParticleCollision (with the other object) to both objects when a component of theirs
// lists it. GetCollisionEvents gives the events for one object while it is reported.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/ParticleTypes.h"
#include "platform/render/Renderer.h"

namespace eng {

enum class ParticleSimulationSpace : int { Local = 0, World = 1 };
enum class ParticleShape : int { Square = 0, Disc = 1 };
enum class ParticleStopBehavior : int { StopEmitting = 0, StopEmittingAndClear = 1 };

class ParticleSystem : public Renderer {
 public:
  // Main settings.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  MinMaxFloat startLifetime{5};
  MinMaxFloat startSpeed{5};
  MinMaxFloat startSize{1};
  MinMaxColor startColor;
  float gravityModifier = 0;  // times the world's gravity (9.81 down)
  float drag = 0;             // share of the speed lost per second
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  // Emission.
  float rateOverTime = 10;
  float rateOverDistance = 0;
  std::vector<ParticleBurst> bursts;
  // Shape: born within `shapeRadius` of the emitter, flying `emitAngle` degrees from
  // the object's right (90 is up), spread over `emitSpread` degrees (360 all round).
  float shapeRadius = 0;
  float emitAngle = 90;
  float emitSpread = 30;
  // Over the particle's life.
  std::vector<ColorKey> colorOverLifetime;  // empty: no change
  float sizeAtBirth = 1;                    // size multipliers at birth and at death
  float sizeAtDeath = 1;
  ParticleShape particleShape = ParticleShape::Square;
  ParticleCollisionModule collision;
  // A system that emits where each particle dies.
  Ref<ParticleSystem> subEmitterDeath;
  int subEmitterDeathCount = 1;
  uint64_t randomSeed = 0;  // 0: from the object's identity

  std::function<void(ParticleSystem&, GameObject& other)> onParticleCollision;

  void Fields(FieldVisitor& v) override;
  static void Methods(MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void Emit(const EmitParams& params, int count);
  // Advances by `t` seconds and leaves the system paused; `restart` starts it afresh.
  void Simulate(float t, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  // The events with `other` of the step being reported; returns how many.
  int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& out) const;
  // Enough room for the events of any one object of the last step.
  int GetSafeCollisionEventSize() const;
  int collisionEventCount() const;

  // A particle's position in the world.
  Vec2 WorldPosition(const Particle& p) const;
  RenderBounds bounds() const override;

 protected:
  // Every change to the particles says so (see ShapeChanged).
  bool TellsShapeChanges() const override { return true; }
  void Draw(DrawList& out) override;

 private:
  void ClearParticles();
  struct Touched {
    Ref<GameObject> object;
    std::vector<ParticleCollisionEvent> events;
  };
  template <class F>
  void ForTree(bool withChildren, F f);
  void Step(float dt);
  void Advance(float dt);
  void RunEmission(float dt);
  void SpawnOne(Vec2 emitterWorld, const EmitParams* params);
  bool MoveParticle(Particle& p, float dt);
  void ReportCollisions();
  void Die(const Particle& p);
  float Rand01();
  Color ColorOverLife(float age) const;
  Vec2 EmitterPosition() const;

  std::vector<Particle> particles_;
  // The box around the particles' kept positions, grown as they are born and worked out
  // afresh by every step.
  struct KeptBox {
    Vec2 lo, hi;
    float biggestStart = 0;
    bool empty = true;
    void Add(const Particle& p);
  };
  KeptBox kept_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float rateCarry_ = 0;
  float distanceCarry_ = 0;
  Vec2 lastEmitter_;
  bool hasLastEmitter_ = false;
  std::vector<int> burstFired_;
  uint64_t rng_ = 0;
  std::vector<Touched> touched_;
  std::vector<Touched> reporting_;
  int depth_ = 0;  // guards sub-emitters that feed each other
};

}  // namespace eng
