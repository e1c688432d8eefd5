#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// The frame that switches from the garage menu to the city and the one that
// comes back, in a fresh runtime each time, so the city's first opening pays
// for what it needs (its textures, its music) and the way back leaves while
// the city's tracks are still being made. Reported as each switch frame's
// time against a plain frame of the scene: the switch should add only a few
// milliseconds, and never wait on the music's worker.
void BM_SwitchMenuCityMenuWhileComposing(benchmark::State& state) {
  double to_city = 0, to_menu = 0, plain = 0;
  size_t composing = 0;
  int runs = 0;
  // The whole iteration is timed; what counts are the switch frames' own times.
  for (auto _ : state) {
    game::reset_class_values();
    engine::Runtime rt{scenes::scene_list()};
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    rt.load_scene("Menu");
    for (int f = 0; f < 60; ++f) rt.step(kFrame);  // a second in the garage
    auto timed = [&](auto&& what) {
      auto t = Clock::now();
      what();
      return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    to_city += timed([&] {
      rt.load_scene("city");
      rt.step(kFrame);
    });
    plain += timed([&] { rt.step(kFrame); });
    composing += rt.service<engine::Audio>().clips().queued();
    to_menu += timed([&] {
      rt.load_scene("Menu");
      rt.step(kFrame);
    });
    ++runs;
  }
  game::reset_class_values();
  state.counters["menu_to_city_ms"] = to_city / runs;
  state.counters["city_to_menu_ms"] = to_menu / runs;
  state.counters["city_frame_ms"] = plain / runs;
  state.counters["tracks_in_making"] = static_cast<double>(composing) / runs;
}
BENCHMARK(BM_SwitchMenuCityMenuWhileComposing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
