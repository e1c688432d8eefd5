/*
 * Drives routines frame by frame in a test world and checks when their waits end and what ends
 * them early. Each test loads a scene whose builder hands out a pointer to its script, starts a
 * routine outside any frame, then steps the world with frames(). The script notes its progress in
 * a vector, which shows how far the routine came.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

using engine::Routine;
using testing_support::TestWorld;

namespace {

// Records the frame on which each step of its routine ran.
struct Stepper : engine::Behaviour {
  // In game seconds. Run() reads it on reaching its wait, so it must be set before the routine
  // starts.
  double wait_for = 1.0;
  std::vector<uint64_t> steps;
  Routine Run() {
    steps.push_back(clock().frame());
    co_await engine::wait(wait_for);
    steps.push_back(clock().frame());
  }
};

// Sets s while load() runs the builder, so the caller can use the script as soon as this returns.
engine::Scene& one(TestWorld& w, Stepper*& s, double wait_for) {
  return w.load([&](engine::Scene& sc) {
    s = &sc.create("stepper").add<Stepper>();
    s->wait_for = wait_for;
  });
}

}  // namespace

TEST(Routine, RunsAtOnceThenResumesOnFirstFrameWithEnoughGameTime) {
  struct Case {
    double wait, time_scale;
    uint64_t resume_frame;  // started outside any frame, at frame 0
  };
  // 60 frames a second: 1.5 s is exactly frame 90; zero waits one frame;
  // at a hundredth of the speed a 0.05 s wait takes 300 frames.
  for (Case c : {Case{1.5, 1, 90}, Case{0, 1, 1}, Case{0.05, 0.01, 300}, Case{1.0 / 60, 1, 1}}) {
    TestWorld w;
    Stepper* s = nullptr;
    one(w, s, c.wait);
    w.rt.clock().set_time_scale(c.time_scale);
    s->start_routine(s->Run());
    ASSERT_EQ(s->steps.size(), 1u) << "runs at once up to its first wait";
    // The cap of 400 lies above the longest expected wait of 300 frames, so a routine that never
    // resumes fails the next check instead of looping forever.
    for (int i = 0; i < 400 && s->steps.size() < 2; ++i) w.frames(1);
    ASSERT_EQ(s->steps.size(), 2u);
    EXPECT_EQ(s->steps[1], c.resume_frame) << "wait " << c.wait << " scale " << c.time_scale;
  }
}

TEST(Routine, TimeScaleZeroPausesAndFrameTimeIsCapped) {
  TestWorld w;
  Stepper* s = nullptr;
  one(w, s, 1.0);
  s->start_routine(s->Run());
  w.rt.clock().set_time_scale(0);
  // 600 frames are ten seconds of real time, ten times the wait, yet no game time passes.
  w.frames(600);
  EXPECT_EQ(s->steps.size(), 1u);
  w.rt.clock().set_time_scale(1);
  // A 5-second hitch counts as 1/3 s: three of them are not yet a second.
  w.frames(2, 5.0);
  EXPECT_NEAR(w.rt.clock().time(), 2.0 / 3.0, 1e-9);
  EXPECT_EQ(s->steps.size(), 1u);
  // The third capped frame brings the clock to 3 x 1/3 = 1 s, which meets the wait.
  w.frames(1, 5.0);
  EXPECT_EQ(s->steps.size(), 2u);
}

TEST(Routine, StopsWithItsEntityButNotWithItsScript) {
  enum What { kHide, kDestroy, kDisable, kHideParent, kLoadScene };
  for (What what : {kHide, kDestroy, kDisable, kHideParent, kLoadScene}) {
    TestWorld w;
    Stepper* s = nullptr;
    engine::Entity* parent = nullptr;
    w.load([&](engine::Scene& sc) {
      parent = &sc.create("parent");
      s = &sc.create("stepper", parent).add<Stepper>();
    });
    // Taken while the script lives; after a destroy or a scene change s dangles and only the Ref
    // may be asked.
    engine::Ref<Stepper> ref(s);
    s->start_routine(s->Run());
    // Ten frames are 1/6 s, so each action below strikes in the middle of the one-second wait.
    w.frames(10);
    switch (what) {
      case kHide:
        s->entity().set_shown(false);
        break;
      case kDestroy:
        s->entity().destroy();
        break;
      case kDisable:
        s->set_enabled(false);
        break;
      case kHideParent:
        parent->set_shown(false);
        break;
      case kLoadScene:
        w.load([](engine::Scene&) {}, "Other");
        break;
    }
    w.frames(5);
    if (what == kHide || what == kHideParent) {
      s->entity().set_shown(true);
      parent->set_shown(true);
    }
    // Two more seconds: a routine that was still waiting would have finished by now.
    w.frames(120);
    EXPECT_EQ(w.rt.routines().count(), what == kDisable ? 0u : 0u);
    if (what == kDisable) {
      EXPECT_EQ(s->steps.size(), 2u) << "disabling the script keeps its routines";
    } else if (what == kHide || what == kHideParent) {
      EXPECT_EQ(s->steps.size(), 1u) << "showing again does not resume";
    } else {
      EXPECT_FALSE(ref.alive());
    }
  }
}

TEST(Routine, ManyWaitsResumeInDueOrderAndAFaultEndsOnlyThatRoutine) {
  struct Many : engine::Behaviour {
    std::vector<int> order;
    Routine After(double t, int tag) {
      co_await engine::wait(t);
      order.push_back(tag);
      // Ends this routine before its second push, so 20 never appears in the order.
      if (tag == 2) throw engine::MissingReference("Panel");
      co_await engine::wait(0);
      order.push_back(tag * 10);
    }
  };
  TestWorld w;
  Many* m = nullptr;
  w.load([&](engine::Scene& sc) { m = &sc.create("many").add<Many>(); });
  m->start_routine(m->After(0.5, 3));
  m->start_routine(m->After(0.1, 1));
  m->start_routine(m->After(0.3, 2));
  w.frames(60);
  // Started as 3, 1, 2 but resumed by due time: 1 at 0.1 s, 10 one frame later, 2 at 0.3 s, then 3
  // and 30 from 0.5 s on.
  EXPECT_EQ(m->order, (std::vector<int>{1, 10, 2, 3, 30}));
  EXPECT_TRUE(w.log().contains("missing reference: Panel"));
  EXPECT_EQ(w.rt.routines().count(), 0u);
}
