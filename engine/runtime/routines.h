#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/runtime/routine.h"

namespace engine {

class Behaviour;
class Clock;
class Log;

// Keeps every started routine of a runtime and resumes those whose wait is
// over. Time waits sit in a heap by due time, so a frame looks only at the
// routines that are due, however many are waiting.
class Routines {
 public:
  Routines(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
  ~Routines();

  RoutineHandle start(Behaviour& owner, Routine routine);
  void stop(RoutineHandle h);
  bool running(RoutineHandle h) const;
  void stop_all();
  void stop_owned(Behaviour& owner);
  size_t count() const { return live_; }

  // Once per frame, after the every-frame hooks.
  void resume_due();

  // Called by the awaiters.
  void wait_time(uint32_t slot, double seconds);
  void wait_until(uint32_t slot, std::function<bool()> pred);

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Record {
    Routine::Handle h;
    Behaviour* owner = nullptr;
    uint32_t gen = 1;
    bool used = false;
    bool running = false;
    bool cancel = false;
    uint64_t wait_frame = 0;  // frame in which the current wait began
    uint32_t prev = kNone;    // the owner's other routines
    uint32_t next = kNone;
    std::function<bool()> pred;
  };
  struct Due {
    double time;
    uint64_t frame;
    uint32_t slot;
    uint32_t gen;
    bool operator>(const Due& o) const {
      return time != o.time ? time > o.time : (frame != o.frame ? frame > o.frame : slot > o.slot);
    }
  };
  struct Pending {
    uint32_t slot;
    uint32_t gen;
  };

  void resume(uint32_t slot);
  void finish(uint32_t slot);
  void report(uint32_t slot, const std::string& what);

  const Clock& clock_;
  Log& log_;
  std::vector<Record> records_;
  std::vector<uint32_t> free_;
  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> due_;
  std::vector<Pending> conditions_;
  size_t live_ = 0;
};

}  // namespace engine
