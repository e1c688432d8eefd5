/*
 * Runs timed routines out of a table of reusable slots. start() gives a routine a slot and resumes
 * it; when it waits, its awaiter calls wait_time() or wait_until() with that slot, and
 * resume_due() resumes it on a later frame. Handles and queued waits carry the slot's generation,
 * which finish() raises, so those left over from an ended routine are recognised as stale and
 * dropped when met, with no search through the heap.
 */
#include "engine/runtime/routines.h"

#include <algorithm>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/log.h"

namespace engine {

namespace {
// Game time is a running sum of frame times; allow for its rounding so a wait
// of 1.5 s at 60 frames a second ends on frame 90, not 91.
constexpr double kSlack = 1e-9;
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().owner->wait_time(h.promise().slot, seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  h.promise().owner->wait_until(h.promise().slot, std::move(pred));
}

Routines::~Routines() { stop_all(); }

// Slot, owner link and promise are all set before the first resume, because the routine may wait,
// start others or be stopped during it. If it ends without waiting, the handle returned is already
// stale.
RoutineHandle Routines::start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.push_back({});
  }
  Record& r = records_[slot];
  r.h = h;
  r.owner = &owner;
  r.used = true;
  r.cancel = false;
  r.pred = nullptr;
  h.promise().owner = this;
  h.promise().slot = slot;
  ++live_;
  RoutineHandle handle{slot, r.gen};
  r.prev = kNone;
  r.next = owner.first_routine_;
  if (r.next != kNone) records_[r.next].prev = slot;
  owner.first_routine_ = slot;
  resume(slot);  // runs at once up to its first wait
  return handle;
}

bool Routines::running(RoutineHandle h) const {
  return h.gen && h.slot < records_.size() && records_[h.slot].used &&
         records_[h.slot].gen == h.gen;
}

void Routines::stop(RoutineHandle h) {
  if (!running(h)) return;
  Record& r = records_[h.slot];
  // A coroutine may be destroyed only while suspended, so one stopped from within its own step is
  // flagged here and resume() finishes it.
  if (r.running) {
    r.cancel = true;  // it stops itself when it next suspends
    return;
  }
  finish(h.slot);
}

void Routines::stop_all() {
  for (uint32_t i = 0; i < records_.size(); ++i)
    if (records_[i].used) {
      if (records_[i].running)
        records_[i].cancel = true;
      else
        finish(i);
    }
}

void Routines::stop_owned(Behaviour& owner) {
  uint32_t slot = owner.first_routine_;
  while (slot != kNone) {
    // Read before stop(), since finish() clears the links of the slot it frees.
    uint32_t next = records_[slot].next;
    stop({slot, records_[slot].gen});
    slot = next;
  }
}

// The slot is unlinked and freed before the coroutine is destroyed: destructors of its locals may
// call back in and must find the table consistent.
void Routines::finish(uint32_t slot) {
  Record& r = records_[slot];
  if (!r.used) return;
  if (r.owner) {
    if (r.prev != kNone)
      records_[r.prev].next = r.next;
    else
      r.owner->first_routine_ = r.next;
    if (r.next != kNone) records_[r.next].prev = r.prev;
  }
  r.prev = r.next = kNone;
  Routine::Handle h = r.h;
  r.h = {};
  r.used = false;
  r.owner = nullptr;
  r.pred = nullptr;
  // Generation 0 means an empty handle, so a counter that wraps goes on at 1.
  if (++r.gen == 0) r.gen = 1;
  free_.push_back(slot);
  --live_;
  if (h) h.destroy();
}

void Routines::report(uint32_t slot, const std::string& what) {
  Behaviour* b = records_[slot].owner;
  std::string who = b ? readable_type_name(typeid(*b)) + " routine on '" + b->entity().name() + "'"
                      : std::string("routine");
  log_.write("fault in " + who + ": " + what);
}

void Routines::resume(uint32_t slot) {
  Record& r = records_[slot];
  r.running = true;
  r.h.resume();
  Record& after = records_[slot];  // the vector may have grown meanwhile
  after.running = false;
  // An exception that leaves the body takes the coroutine to its final suspend point, so done()
  // holds below and the routine ends after the report.
  if (auto err = after.h.promise().error) {
    after.h.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      report(slot, e.what());
    } catch (...) {
      report(slot, "unknown error");
    }
  }
  if (after.cancel || after.h.done()) finish(slot);
}

void Routines::wait_time(uint32_t slot, double seconds) {
  Record& r = records_[slot];
  r.wait_frame = clock_.frame();
  due_.push({clock_.time() + std::max(0.0, seconds), clock_.frame(), slot, r.gen});
}

void Routines::wait_until(uint32_t slot, std::function<bool()> pred) {
  Record& r = records_[slot];
  r.wait_frame = clock_.frame();
  r.pred = std::move(pred);
  conditions_.push_back({slot, r.gen});
}

void Routines::resume_due() {
  const uint64_t frame = clock_.frame();
  const double now = clock_.time() + kSlack;
  std::vector<Due> later;  // due, but begun in this very frame
  while (!due_.empty() && due_.top().time <= now) {
    Due d = due_.top();
    due_.pop();
    if (!running({d.slot, d.gen})) continue;  // stopped meanwhile
    // Set aside until the loop is over; pushed back at once, it would be popped again without end.
    // A next_frame() wait begun in frame 10 is held back in 10 and resumes in 11.
    if (d.frame >= frame) {
      later.push_back(d);
      continue;
    }
    resume(d.slot);
  }
  for (auto& d : later) due_.push(d);

  if (!conditions_.empty()) {
    // Moved out first, because a resumed routine that waits on a new condition appends to
    // conditions_ during this loop.
    auto conds = std::move(conditions_);
    conditions_.clear();
    for (auto& c : conds) {
      if (!running({c.slot, c.gen})) continue;
      Record& r = records_[c.slot];
      bool ready = false;
      if (r.wait_frame < frame) {
        try {
          ready = r.pred();
        } catch (const std::exception& e) {
          report(c.slot, e.what());
          finish(c.slot);
          continue;
        }
      }
      if (ready) {
        records_[c.slot].pred = nullptr;
        resume(c.slot);
      } else {
        conditions_.push_back(c);
      }
    }
  }
}

}  // namespace engine
