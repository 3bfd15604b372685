#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {
namespace {
// Time sums use a small epsilon: 60 frames of 1/60 s do not add up to exactly 1.0.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tweens::Tweens(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Tween, 0, [this] { Update(); });
}

Tweens::~Tweens() { engine_.RemoveHook(hook_); }

Tweens* Tweens::Find() { return Engine::Exists() ? Engine::Get().FindService<Tweens>() : nullptr; }

void Tweens::KillAll() {
  if (Tweens* t = Find()) t->KillEverything();
}

void Tweens::KillAll(const GameObject& object) {
  if (Tweens* t = Find())
    t->KillMatching([&](const TweenTarget& x) { return x.IsOwnedBy(object); });
}

void Tweens::KillAll(const Transform& transform) { KillAll(transform.gameObject()); }

void Tweens::KillAll(const Component& component) {
  if (Tweens* t = Find())
    t->KillMatching([&](const TweenTarget& x) { return x.IsSelf(component); });
}

int Tweens::Count() {
  Tweens* t = Find();
  return t ? t->LiveCount() : 0;
}

TweenHandle Tweens::Add(std::unique_ptr<TweenRecord> record) {
  static uint64_t nextId = 1;  // across engines, so an old handle never finds a new tween
  record->id = nextId++;
  record->bornScaled = engine_.time().time;
  record->bornUnscaled = engine_.time().unscaledTime;
  // The start is the value at the call; later calls in the same frame (another tween's
  // first write) must not shift it.
  for (auto& c : record->channels) c->ReadStart();
  uint64_t id = record->id;
  byId_[id] = record.get();
  // Tweens made while the lists are being walked join after the walk.
  (busy_ ? pending_ : records_).push_back(std::move(record));
  return TweenHandle(id);
}

TweenRecord* Tweens::Lookup(uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void Tweens::Kill(TweenRecord& r) {
  if (r.state == TweenRecord::State::Done) return;
  EndSilently(r);
  Compact();
}

void Tweens::Complete(TweenRecord& r) {
  if (r.state == TweenRecord::State::Done) return;
  ++busy_;
  if (r.target.alive()) {
    Finish(r);
  } else {
    EndSilently(r);
  }
  --busy_;
  Compact();
}

template <class Match>
void Tweens::KillMatching(Match match) {
  for (auto* list : {&records_, &pending_}) {
    for (auto& r : *list) {
      if (r->state != TweenRecord::State::Done && match(r->target)) EndSilently(*r);
    }
  }
  Compact();
}

void Tweens::KillEverything() {
  KillMatching([](const TweenTarget&) { return true; });
}

int Tweens::LiveCount() const {
  int n = 0;
  for (auto* list : {&records_, &pending_}) {
    for (auto& r : *list) {
      if (r->state != TweenRecord::State::Done && r->target.alive()) ++n;
    }
  }
  return n;
}

void Tweens::Update() {
  ++busy_;
  // By index: the records stay put while callbacks run, new ones wait in pending_.
  for (size_t i = 0; i < records_.size(); ++i) Step(*records_[i]);
  --busy_;
  Compact();
}

void Tweens::Step(TweenRecord& r) {
  using State = TweenRecord::State;
  if (r.state == State::Done) return;
  if (!r.target.alive()) return EndSilently(r);
  const TimeState& t = engine_.time();
  double elapsed = r.unscaled ? t.unscaledTime - r.bornUnscaled : t.time - r.bornScaled;
  // A stalled clock (paused game time) writes nothing, so other code may set the value.
  if (r.state == State::Running && elapsed == r.lastElapsed) return;
  r.lastElapsed = elapsed;
  double p = elapsed - r.delay;
  if (p < -kTimeEpsilon) return;
  if (r.state == State::Waiting) Start(r);
  p = std::max(p, 0.0);
  int legsPerPlay = r.pingPong ? 2 : 1;
  bool ends = r.loops > 0 && p >= double(r.duration) * r.loops * legsPerPlay - kTimeEpsilon;
  if (r.duration <= 0 || ends) return Finish(r);
  double leg = std::floor(p / r.duration);
  float u = std::clamp(float((p - leg * r.duration) / r.duration), 0.0f, 1.0f);
  if (r.pingPong && std::fmod(leg, 2.0) >= 1.0) u = 1.0f - u;
  float k = Evaluate(r.ease, u);
  if (!ApplyChannels(r, k, u, false) || r.state != State::Running) return;
  if (r.onUpdate) r.onUpdate(k);
}

void Tweens::Start(TweenRecord& r) {
  for (auto& c : r.channels) {
    // What the delay let happen to the value counts: the tween starts from there.
    if (r.delay > 0) c->ReadStart();
    c->Begin(r.relative);
  }
  r.state = TweenRecord::State::Running;
}

bool Tweens::ApplyChannels(TweenRecord& r, float k, float u, bool finish) {
  for (auto& c : r.channels) {
    // A setter may destroy things, its own target included.
    if (!r.target.alive()) {
      EndSilently(r);
      return false;
    }
    if (finish) {
      c->Finish(k, u);
    } else {
      c->Apply(k, u);
    }
  }
  return r.target.alive();
}

void Tweens::Finish(TweenRecord& r) {
  if (r.state == TweenRecord::State::Waiting) Start(r);
  // A ping-pong ends back on its start; a punch ends on its start by its curve.
  float u = r.pingPong ? 0.0f : 1.0f;
  float k = Evaluate(r.ease, u);
  // Done before any call out, so a callback that kills or completes it again is a no-op.
  r.state = TweenRecord::State::Done;
  if (!ApplyChannels(r, k, u, true)) return;
  // Copies: the callbacks may end this tween, and it is freed only after the walk.
  auto update = r.onUpdate;
  auto done = r.onComplete;
  if (update) update(k);
  if (done) done();
}

// The callbacks stay with the record until it is freed: one of them may be the caller.
void Tweens::EndSilently(TweenRecord& r) { r.state = TweenRecord::State::Done; }

void Tweens::Compact() {
  if (busy_) return;
  auto done = [this](const std::unique_ptr<TweenRecord>& r) {
    if (r->state != TweenRecord::State::Done) return false;
    byId_.erase(r->id);
    return true;
  };
  std::erase_if(records_, done);
  std::erase_if(pending_, done);
  for (auto& r : pending_) records_.push_back(std::move(r));
  pending_.clear();
}

}  // namespace eng
