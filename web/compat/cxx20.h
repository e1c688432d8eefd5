// What the browser build's standard library (emscripten 3.1's libc++) lacks
// of C++20, read into every file of that build.
#pragma once
#include <bit>
#include <system_error>
#include <thread>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

// The page has no threads: the game starts none there, so a thread that
// cannot start is all it needs of std::jthread.

class stop_token {
 public:
  bool stop_requested() const noexcept { return false; }
};

class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  explicit jthread(F&&, Args&&...) {
    throw system_error(make_error_code(errc::resource_unavailable_try_again), "no threads here");
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) noexcept = default;
  bool joinable() const noexcept { return false; }
  void join() {}
  void request_stop() noexcept {}
};

}  // namespace std
