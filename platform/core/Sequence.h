#pragma once
// Timed sequences on C++20 coroutines: a member function returning Sequence that
// co_awaits waits (seconds, frames, physics steps, conditions, loads, other sequences).
//
// g++ 12 rules kept here and by callers: every awaiter has a constructor (the compiler
// destroys some aggregate temporaries twice inside co_await); lambdas inside co_await
// capture only `this` or by reference; nested sequences are run by the scheduler's
// loop, not by symmetric transfer (which is not a tail call below -O2).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
struct SeqState;

// Completion state of an asynchronous operation (a scene or template load).
struct AsyncState {
  bool done = false;
  float progress = 0;
};

class Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    SeqState* state = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence runs it nested, at once, and resumes when it ends.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

enum class WaitKind : uint8_t {
  None,
  Frames,
  ScaledTime,
  UnscaledTime,
  FixedStep,
  Until,
  While,
  Other,
  Async
};

struct SeqState {
  std::vector<Sequence::Handle> stack;  // innermost last
  Component* host = nullptr;
  WaitKind kind = WaitKind::None;
  int64_t resumeFrame = 0;  // never resumed before this frame
  double until = 0;
  int64_t fixedStep = 0;
  std::function<bool()> predicate;
  std::weak_ptr<SeqState> other;
  std::shared_ptr<AsyncState> async;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// A weak handle to a running sequence.
class SeqHandle {
 public:
  SeqHandle() = default;
  explicit SeqHandle(std::weak_ptr<SeqState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop();
  const std::weak_ptr<SeqState>& state() const { return state_; }

  // Awaiting a handle waits until that sequence ends or is stopped.
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<SeqState> state_;
};

// Awaiters. Each has a constructor; see the note at the top.
class WaitBase {
 public:
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}

 protected:
  static SeqState& StateOf(Sequence::Handle h) { return *h.promise().state; }
};

// Game seconds: stretched by slow motion.
class WaitForSeconds : public WaitBase {
 public:
  explicit WaitForSeconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Sequence::Handle h);

 private:
  double seconds_;
};

// Real seconds: unaffected by the time scale.
class WaitForSecondsRealtime : public WaitBase {
 public:
  explicit WaitForSecondsRealtime(double seconds) : seconds_(seconds) {}
  void await_suspend(Sequence::Handle h);

 private:
  double seconds_;
};

class WaitFrames : public WaitBase {
 public:
  explicit WaitFrames(int frames) : frames_(frames < 1 ? 1 : frames) {}
  void await_suspend(Sequence::Handle h);

 private:
  int frames_;
};

class NextFrame : public WaitFrames {
 public:
  NextFrame() : WaitFrames(1) {}
};

// Resumes after the end of the next physics step.
class WaitForFixedUpdate : public WaitBase {
 public:
  WaitForFixedUpdate() {}
  void await_suspend(Sequence::Handle h);
};

// Polled once per frame, from the next frame on.
class WaitUntil : public WaitBase {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  void await_suspend(Sequence::Handle h);

 private:
  std::function<bool()> predicate_;
};

class WaitWhile : public WaitBase {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  void await_suspend(Sequence::Handle h);

 private:
  std::function<bool()> predicate_;
};

// Waits for an asynchronous operation to report done.
class WaitAsync : public WaitBase {
 public:
  explicit WaitAsync(std::shared_ptr<AsyncState> op) : op_(std::move(op)) {}
  bool await_ready() const noexcept { return !op_ || op_->done; }
  void await_suspend(Sequence::Handle h);

 private:
  std::shared_ptr<AsyncState> op_;
};

// Runs and resumes sequences; owned by the engine.
class SequenceScheduler {
 public:
  ~SequenceScheduler();
  SeqHandle Start(Component& host, Sequence seq);
  void Stop(SeqState& s);
  void StopAll();
  // Resumes what waits for frames, time, conditions, other sequences and loads.
  void Tick(int64_t frame, double time, double unscaledTime);
  // Resumes what waits for the end of a physics step.
  void AfterFixedStep(int64_t stepCount);
  size_t count() const { return states_.size(); }

 private:
  void Run(SeqState& s);
  void Finish(SeqState& s);
  bool Ready(const SeqState& s, int64_t frame, double time, double unscaledTime) const;
  void Compact();

  std::vector<std::shared_ptr<SeqState>> states_;
  bool ticking_ = false;
};

}  // namespace eng
