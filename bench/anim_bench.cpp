// One frame of animation for a crowd: 500 figures of 10 joints, each with a
// controller of idle and walk states (the walk blending in and out as half of
// them toggle a flag now and then). Target: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/anim/animations.h"
#include "engine/anim/motion_clip.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kFigures = 500;
constexpr int kJoints = 10;

std::string joint(int j) { return "J" + std::to_string(j); }

engine::MotionClipPtr clip(const std::string& name, float swing, float length) {
  auto c = std::make_shared<engine::MotionClip>(name, length, true);
  for (int j = 0; j < kJoints; ++j) {
    for (int k = 0; k <= 4; ++k) {
      float t = length * k / 4.0f;
      float a = (k % 2 ? swing : -swing) * (j % 2 ? 1.0f : -1.0f);
      c->euler(joint(j), t, {a, 0, a * 0.2f});
      c->position(joint(j), t, {0, 0.1f * j + 0.01f * a / swing, 0});
    }
  }
  return c;
}

void BM_AnimateCrowd(benchmark::State& state) {
  auto idle = clip("idle", 5.0f, 2.0f);
  auto walk = clip("walk", 30.0f, 1.0f);
  std::vector<engine::AnimController*> controllers;
  engine::Runtime rt({{"crowd", [&](engine::Scene& sc) {
                         for (int f = 0; f < kFigures; ++f) {
                           engine::Entity& root = sc.create("Figure");
                           engine::Entity* parent = &root;
                           for (int j = 0; j < kJoints; ++j)
                             parent = &sc.create(joint(j), j % 3 == 0 ? &root : parent);
                           auto& a = root.add<engine::AnimController>();
                           a.add_state("Idle", idle)
                               .add_state("Walk", walk)
                               .add_transition("Idle", "Walk", "walk", true, 0.3f)
                               .add_transition("Walk", "Idle", "walk", false, 0.3f);
                           controllers.push_back(&a);
                         }
                       }}});
  engine::Animations::install(rt);
  rt.load_scene(0);
  auto& anim = rt.service<engine::Animations>();
  rt.step(1.0 / 60);
  long frame = 0;
  for (auto _ : state) {
    // A few figures change their mind each frame, so blends are always running.
    for (int i = 0; i < 8; ++i) {
      size_t k = static_cast<size_t>((frame * 8 + i) * 7 % kFigures);
      controllers[k]->set_flag("walk", !controllers[k]->flag("walk"));
    }
    ++frame;
    rt.clock().advance(1.0 / 60);
    anim.animate(rt);
  }
  state.counters["figures"] = static_cast<double>(anim.live_count());
}
BENCHMARK(BM_AnimateCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
