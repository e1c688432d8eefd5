#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "scenes/scene_list.h"

namespace {

// A runtime as the game has it: the real scene list, every service, a save in
// memory.
struct Game {
  engine::Runtime rt{scenes::scene_list()};
  Game() {
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    game::reset_class_values();
  }
};

// The city career's garage menu ("Menu") beside the semi-truck screens.
const char* const kScenes[] = {"Splash", "MainMenu", "LevelSelection", "Menu"};

// Opening a menu screen once its music is made (as the start-up screen sees to).
void BM_OpenScene(benchmark::State& state) {
  const char* name = kScenes[state.range(0)];
  state.SetLabel(name);
  Game g;
  g.rt.service<engine::Audio>().clips().make_all();
  for (auto _ : state) {
    g.rt.load_scene(name);
    g.rt.step(1.0 / 60);
  }
}
BENCHMARK(BM_OpenScene)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The same for the main menu with its music still to be made: the stall the
// start-up screen's background work saves the player.
void BM_OpenMainMenuMusicNotMade(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Game>();
    state.ResumeTiming();
    g->rt.load_scene("MainMenu");
    g->rt.step(1.0 / 60);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMainMenuMusicNotMade)->Unit(benchmark::kMillisecond)->Iterations(5);

// One idle frame of a screen (scripts, routines, pointer routing; no drawing).
void BM_MenuFrame(benchmark::State& state) {
  const char* name = kScenes[state.range(0)];
  state.SetLabel(name);
  Game g;
  g.rt.service<engine::Audio>().clips().make_all();
  g.rt.load_scene(name);
  g.rt.step(1.0 / 60);
  for (auto _ : state) g.rt.step(1.0 / 60);
}
BENCHMARK(BM_MenuFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
