/*
 * Runs timed coroutines, each sequence being a SeqState with a stack of coroutine handles. Run
 * resumes the top handle until it awaits something; the awaiter's await_suspend writes what it
 * waits for into the SeqState, and Ready tests that on later ticks. An awaited Sequence joins the
 * same stack and runs at once. Stop only marks a state that is in the middle of Run, which then
 * finishes it itself. Finished states stay in the scheduler's list until Compact or StopAll drops
 * them.
 */
#include "platform/core/Sequence.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Time sums use a small epsilon: 50 steps of 0.02 s do not add up to exactly 1.0.
constexpr double kTimeEpsilon = 1e-6;

// Tick may not resume the sequence before the next frame: a WaitForSeconds(0) met in frame 10 ends
// in frame 11 at the earliest. AfterFixedStep does not look at resumeFrame.
void BeginWait(SeqState& s, WaitKind kind) {
  s.kind = kind;
  s.resumeFrame = Engine::Get().time().frameCount + 1;
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// Release moves ownership of the child to the stack, so the awaited Sequence's destructor finds a
// null handle and does not destroy a coroutine that is still to run.
void Sequence::await_suspend(Handle parent) {
  SeqState& s = *parent.promise().state;
  Handle child = Release();
  child.promise().state = &s;
  s.kind = WaitKind::None;
  s.stack.push_back(child);  // the scheduler's loop runs it next
}

bool SeqHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

void SeqHandle::Stop() {
  auto s = state_.lock();
  if (s && !s->finished && Engine::Exists()) Engine::Get().sequences().Stop(*s);
}

void SeqHandle::await_suspend(Sequence::Handle h) {
  SeqState& s = *h.promise().state;
  BeginWait(s, WaitKind::Other);
  s.other = state_;
}

void WaitForSeconds::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::ScaledTime);
  s.until = Engine::Get().time().time + seconds_;
}

void WaitForSecondsRealtime::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::UnscaledTime);
  s.until = Engine::Get().time().unscaledTime + seconds_;
}

void WaitFrames::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::Frames);
  // Replaces the frame set by BeginWait: 3 frames awaited in frame 10 resume in frame 13.
  s.resumeFrame = Engine::Get().time().frameCount + frames_;
}

void WaitForFixedUpdate::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::FixedStep);
  // AfterFixedStep needs a greater count than this one: a wait begun at count 7 ends on the first
  // call that passes 8 or more.
  s.fixedStep = Engine::Get().time().fixedStepCount;
}

void WaitUntil::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::Until);
  s.predicate = std::move(predicate_);
}

void WaitWhile::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::While);
  s.predicate = std::move(predicate_);
}

void WaitAsync::await_suspend(Sequence::Handle h) {
  SeqState& s = StateOf(h);
  BeginWait(s, WaitKind::Async);
  s.async = op_;
}

SequenceScheduler::~SequenceScheduler() { StopAll(); }

// The first step runs before this returns, so a sequence that meets no wait has already finished
// and its handle reports not running.
SeqHandle SequenceScheduler::Start(Component& host, Sequence seq) {
  auto state = std::make_shared<SeqState>();
  state->host = &host;
  Sequence::Handle h = seq.Release();
  h.promise().state = state.get();
  state->stack.push_back(h);
  states_.push_back(state);
  // Finished states are cleared out only when the host's list has 8 or more, which keeps a
  // component that starts sequences repeatedly from growing it without end.
  if (host.sequences_.size() >= 8) {
    std::erase_if(host.sequences_, [](const std::shared_ptr<SeqState>& o) { return o->finished; });
  }
  host.sequences_.push_back(state);
  SeqHandle handle(state);
  // The local `state` keeps the object alive during this step even if the step calls StopAll,
  // which empties states_ outside a tick.
  Run(*state);
  return handle;
}

void SequenceScheduler::Run(SeqState& s) {
  s.running = true;
  while (!s.stack.empty() && !s.stopped) {
    Sequence::Handle top = s.stack.back();
    size_t depth = s.stack.size();
    s.kind = WaitKind::None;
    top.resume();
    if (s.stopped) break;
    if (top.done()) {
      // An exception is not passed on to the awaiting parent: it is logged here and the whole
      // stack ends with it.
      if (top.promise().error) {
        try {
          std::rethrow_exception(top.promise().error);
        } catch (const std::exception& e) {
          Log::Error("sequence on '", s.host ? s.host->gameObject().name() : "?",
                     "' failed: ", e.what());
        } catch (...) {
          Log::Error("sequence failed with an unknown error");
        }
        s.stopped = true;
        break;
      }
      top.destroy();
      s.stack.pop_back();
      continue;  // resume the parent, which awaited this one
    }
    // The depth tells the two kinds of suspension apart: awaiting a Sequence pushes a child, say
    // from 1 to 2, while the other awaiters leave the depth as it was.
    if (s.stack.size() > depth) continue;  // a nested sequence was pushed: run it now
    break;                                 // waiting for something
  }
  s.running = false;
  if (s.stopped || s.stack.empty()) Finish(s);
}

void SequenceScheduler::Finish(SeqState& s) {
  // Innermost first, so that locals die in the order they would on return.
  while (!s.stack.empty()) {
    s.stack.back().destroy();
    s.stack.pop_back();
  }
  // The host's list can hold this state for a while yet, so the predicate with its captures and
  // the async operation are released now.
  s.finished = true;
  s.predicate = nullptr;
  s.async.reset();
}

void SequenceScheduler::Stop(SeqState& s) {
  if (s.finished) return;
  s.stopped = true;
  // A sequence that stops itself ends at its next wait, once its step is done.
  if (!s.running) Finish(s);
}

void SequenceScheduler::StopAll() {
  for (auto& s : states_) Stop(*s);
  // A tick walks states_ by index up to a size read beforehand, so the list must not shrink under
  // it; the finished states go at a later Compact.
  if (!ticking_) states_.clear();
}

bool SequenceScheduler::Ready(const SeqState& s, int64_t frame, double time,
                              double unscaledTime) const {
  if (frame < s.resumeFrame) return false;
  switch (s.kind) {
    case WaitKind::Frames:
      return true;
    case WaitKind::ScaledTime:
      return time + kTimeEpsilon >= s.until;
    case WaitKind::UnscaledTime:
      return unscaledTime + kTimeEpsilon >= s.until;
    case WaitKind::Until:
      return s.predicate && s.predicate();
    case WaitKind::While:
      return !s.predicate || !s.predicate();
    case WaitKind::Other: {
      auto o = s.other.lock();
      // An expired state counts as ended, so waiting on a sequence that is gone cannot hang.
      return !o || o->finished || o->stopped;
    }
    case WaitKind::Async:
      return !s.async || s.async->done;
    // Physics waits are resumed by AfterFixedStep, never from Tick.
    case WaitKind::FixedStep:
    case WaitKind::None:
      return false;
  }
  return false;
}

void SequenceScheduler::Tick(int64_t frame, double time, double unscaledTime) {
  ticking_ = true;
  // Sequences started while ticking wait at least until the next frame.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy of the pointer, not a reference: the step may start sequences, and the push can
    // reallocate states_.
    std::shared_ptr<SeqState> s = states_[i];
    if (s->finished || s->running) continue;
    if (Ready(*s, frame, time, unscaledTime)) Run(*s);
  }
  ticking_ = false;
  Compact();
}

void SequenceScheduler::AfterFixedStep(int64_t stepCount) {
  ticking_ = true;
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<SeqState> s = states_[i];
    if (s->finished || s->running || s->kind != WaitKind::FixedStep) continue;
    if (stepCount > s->fixedStep) Run(*s);
  }
  ticking_ = false;
}

void SequenceScheduler::Compact() {
  std::erase_if(states_, [](const std::shared_ptr<SeqState>& s) { return s->finished; });
}

}  // namespace eng
