#include <benchmark/benchmark.h>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

namespace {

constexpr int kCount = 10000;

struct Counter : engine::Behaviour {
  int ticks = 0;
  void on_update() override { ++ticks; }
};

// The baseline: the same work through a plain loop of virtual calls. Two
// kinds, mixed, made where the loop cannot see them: with one kind in sight
// the compiler calls it directly, which a scene's scripts never allow.
struct Plain {
  virtual ~Plain() = default;
  virtual void tick() = 0;
};
struct PlainCounter : Plain {
  int ticks = 0;
  void tick() override { ++ticks; }
};
struct PlainDownCounter : Plain {
  int ticks = 0;
  void tick() override { --ticks; }
};

__attribute__((noinline)) std::vector<std::unique_ptr<Plain>> plain_items(int count) {
  std::vector<std::unique_ptr<Plain>> items;
  for (int i = 0; i < count; ++i) {
    if (i % 2)
      items.push_back(std::make_unique<PlainDownCounter>());
    else
      items.push_back(std::make_unique<PlainCounter>());
  }
  benchmark::DoNotOptimize(items.data());
  return items;
}

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> items = plain_items(kCount);
  for (auto _ : state) {
    for (auto& p : items) p->tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_FrameWithShownBehaviours(benchmark::State& state) {
  engine::Runtime rt({{"bench", [](engine::Scene& s) {
                         for (int i = 0; i < kCount; ++i) s.create("e").add<Counter>();
                       }}});
  rt.load_scene(0);
  rt.step(1.0 / 60);
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(BM_FrameWithShownBehaviours);

// The same 10 000 scripts, called by a bare loop: what the frame costs beyond
// the calls themselves.
void BM_PlainLoopOverSceneBehaviours(benchmark::State& state) {
  std::vector<engine::Behaviour*> items;
  engine::Runtime rt({{"bench", [&](engine::Scene& s) {
                         for (int i = 0; i < kCount; ++i)
                           items.push_back(&s.create("e").add<Counter>());
                       }}});
  rt.load_scene(0);
  for (auto _ : state) {
    for (auto* b : items) b->on_update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainLoopOverSceneBehaviours);

void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime rt({{"bench", [](engine::Scene& s) { s.create("one"); }}});
  rt.load_scene(0);
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithHiddenEntities(benchmark::State& state) {
  engine::Runtime rt({{"bench", [](engine::Scene& s) {
                         s.create("one");
                         for (int i = 0; i < kCount; ++i) {
                           auto& e = s.create("hidden");
                           e.add<Counter>();
                           e.set_shown(false);
                         }
                       }}});
  rt.load_scene(0);
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(BM_FrameWithHiddenEntities);

// 10 000 routines wait; in each measured frame exactly one of them is due.
struct Waiter : engine::Behaviour {
  engine::Routine Wait(double t) {
    while (true) co_await engine::wait(t);
  }
};

void BM_FrameWithOneOfManyRoutinesDue(benchmark::State& state) {
  Waiter* w = nullptr;
  engine::Runtime rt({{"bench", [&](engine::Scene& s) { w = &s.create("w").add<Waiter>(); }}});
  rt.load_scene(0);
  rt.step(1.0 / 60);
  for (int i = 0; i < kCount - 1; ++i) w->start_routine(w->Wait(1e9));
  w->start_routine(w->Wait(1.0 / 120));  // due every frame
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(BM_FrameWithOneOfManyRoutinesDue);

// 10 000 routines waiting on a condition that stays false: each is asked
// every frame, so the cost grows with their number (the game keeps one such
// wait, for a background scene load, against this figure's ten thousand).
struct UntilWaiter : engine::Behaviour {
  bool ready = false;
  engine::Routine Wait() {
    auto go = engine::until([this] { return ready; });
    co_await go;
  }
};

void BM_FrameWithManyUntilWaits(benchmark::State& state) {
  UntilWaiter* w = nullptr;
  engine::Runtime rt({{"bench", [&](engine::Scene& s) { w = &s.create("w").add<UntilWaiter>(); }}});
  rt.load_scene(0);
  rt.step(1.0 / 60);
  for (int i = 0; i < state.range(0); ++i) w->start_routine(w->Wait());
  for (auto _ : state) rt.step(1.0 / 60);
  state.counters["waits"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithManyUntilWaits)->Arg(0)->Arg(kCount);

}  // namespace

namespace {

// Reading the world matrix of every part of 200 rigs (a body, four wheel
// arms, two parts on each arm: 13 entities, three deep), as the renderer
// gathers its draws: all still (arg 0), or one rig in ten moved before each
// pass (arg 10): a still entity's costs nothing, a moved one's is worked out
// once, down from the moved rig.
void BM_WorldMatricesOfStillRigs(benchmark::State& state) {
  engine::Runtime rt{{}};
  std::vector<engine::Entity*> parts, rigs;
  rt.add_scene({"Rigs", [&](engine::Scene& sc) {
                  for (int r = 0; r < 200; ++r) {
                    engine::Entity& body = sc.create("Rig");
                    body.set_local_position({static_cast<float>(r), 0, 0});
                    parts.push_back(&body);
                    rigs.push_back(&body);
                    for (int a = 0; a < 4; ++a) {
                      engine::Entity& arm = sc.create("Arm", &body);
                      arm.set_local_position({1, 0, static_cast<float>(a)});
                      parts.push_back(&arm);
                      for (int p = 0; p < 2; ++p) {
                        engine::Entity& part = sc.create("Part", &arm);
                        part.set_local_position({0, static_cast<float>(p), 0});
                        parts.push_back(&part);
                      }
                    }
                  }
                }});
  rt.load_scene(0);
  rt.step(1.0 / 60);
  const int moved_share = static_cast<int>(state.range(0));
  float nudge = 0;
  for (auto _ : state) {
    nudge += 0.01f;
    if (moved_share > 0)
      for (size_t r = 0; r < rigs.size(); r += static_cast<size_t>(100 / moved_share))
        rigs[r]->set_local_position({static_cast<float>(r), nudge, 0});
    float sum = 0;
    for (engine::Entity* e : parts) sum += e->world_matrix()[3][0];
    benchmark::DoNotOptimize(sum);
  }
  state.counters["entities"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_WorldMatricesOfStillRigs)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
