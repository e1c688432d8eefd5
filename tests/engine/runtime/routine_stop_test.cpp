#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

// Counts the live copies of itself, so a copy destroyed twice shows as a negative count.
struct Counted {
  static inline int live = 0;
  Counted() { ++live; }
  Counted(const Counted&) { ++live; }
  Counted(Counted&&) { ++live; }
  ~Counted() { --live; }
};

struct Waiter : engine::Behaviour {
  void on_start() override { start_routine(Wait()); }
  engine::Routine Wait() {
    Counted held;
    auto ready = engine::until([held] { return false; });
    co_await ready;
  }
};

}  // namespace

// A routine ended while it waits on a condition (its scene going) releases
// what the condition captured, each copy once.
TEST(RoutineStop, AConditionWaitStoppedMidWayReleasesItsCapturesOnce) {
  Counted::live = 0;
  testing_support::TestWorld w({{"Waits", [](engine::Scene& s) { s.create("W").add<Waiter>(); }},
                                {"Next", [](engine::Scene&) {}}});
  w.rt.load_scene("Waits");
  w.frames(3);
  EXPECT_GT(Counted::live, 0) << "the wait holds its capture";
  w.rt.load_scene("Next");
  EXPECT_EQ(Counted::live, 0);
}
