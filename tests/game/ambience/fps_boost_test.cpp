#include "game/ambience/fps_boost.h"

#include <gtest/gtest.h>

#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Governor : SceneWorld {
  game::FPSBoost* script = nullptr;
  explicit Governor(int fps = 60) {
    load([&](engine::Scene& sc) {
      script = &sc.create("fps").add<game::FPSBoost>();
      script->targetFrameRate = fps;
    });
  }
};

TEST(FPSBoost, AsksForItsFrameRateWhenCreated) {
  for (int fps : {60, 30}) {
    Governor w(fps);
    EXPECT_EQ(w.device.target_frame_rate(), fps);
  }
}

TEST(FPSBoost, EasesTheTimeScaleToOneAndSettlesThere) {
  struct Case {
    double start;
    int frames_to_one;
    double after_one_frame;
  };
  for (Case c : std::initializer_list<Case>{
           {0.0, 100, 0.01},  // paused: frame time 0 is below the target's
           {0.5, 50, 0.51},
           {1.5, 50, 1.49},  // sped up: brought down whatever the frame time
           {1.0, 0, 1.0},
           {0.995, 1, 1.0},  // off the 0.01 grid: lands on 1, not past it
           {1.004, 1, 1.0},
       }) {
    Governor w;
    w.rt.clock().set_time_scale(c.start);
    w.frames(1);
    EXPECT_NEAR(w.rt.clock().time_scale(), c.after_one_frame, 1e-6) << c.start;
    w.frames(c.frames_to_one - 1);
    if (c.frames_to_one > 0) {
      EXPECT_EQ(w.rt.clock().time_scale(), 1.0f) << c.start;
    }
    w.frames(100);
    EXPECT_EQ(w.rt.clock().time_scale(), 1.0f) << "and stays, not rocking across 1";
  }
}

TEST(FPSBoost, ASlowDeviceKeepsItsSlowerTimeScale) {
  // Frame time = real time × scale; at 20 real frames a second a scale of 0.5
  // still gives 1/40 s, not below 1/60: left as it is.
  Governor w;
  w.rt.clock().set_time_scale(0.5);
  w.frames(30, 1.0 / 20);
  EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 0.5f);
}

}  // namespace
