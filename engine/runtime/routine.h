#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Routines;

// A timed routine: a coroutine that waits on game time between its steps.
//   Routine Blink() { show(); co_await wait(1.5); hide(); }
// Started through Behaviour::start(); it runs at once up to its first wait.
class Routine {
 public:
  struct promise_type {
    Routines* owner = nullptr;
    uint32_t slot = 0;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// Identifies a started routine; stale once it ends or is stopped.
struct RoutineHandle {
  uint32_t slot = 0;
  uint32_t gen = 0;
  explicit operator bool() const { return gen != 0; }
};

// co_await wait(t): resumes on the first frame on which at least t seconds of
// game time have passed since the wait began; never in the frame it began.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return {seconds}; }

// co_await next_frame(): resumes on the next frame.
inline WaitSeconds next_frame() { return {0.0}; }

// co_await until(pred): resumes on the first later frame on which pred() holds.
// Keep the awaiter in a named local (auto ready = until(...); co_await ready;)
// when the routine may be stopped while it waits: g++ 12 destroys the
// temporaries of a co_await expression twice when a suspended coroutine is
// destroyed, so a lambda capturing a shared_ptr there releases it twice.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline WaitUntil until(std::function<bool()> pred) { return {std::move(pred)}; }

}  // namespace engine
