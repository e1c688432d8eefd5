#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/autopilot_drive.h"
#include "engine/engine_services.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "game/career/level_selection.h"
#include "game/class_values.h"
#include "scenes/gameplay/level_builder.h"
#include "scenes/gameplay/level_layout.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A runtime as the game has it: the real scene list, every service, a save in memory.
struct Game {
  engine::Runtime rt{scenes::scene_list()};
  explicit Game(int level) {
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    game::reset_class_values();
    game::Level_Selection::SemiTruck = level;
  }
  ~Game() { game::reset_class_values(); }
  void drive_to(const std::string& name) {
    for (int f = 0; f < 60 * 90 && !app::autopilot_drive_to(rt, name, f == 0); ++f) rt.step(kFrame);
  }
};

// Building "GamePlay" (the district, the rig, ten levels, the driving screen)
// up to its first frame; the textures and the ambience are made by the first
// opening and kept, as they are from one level to the next.
void BM_OpenGamePlay(benchmark::State& state) {
  Game g(0);
  g.rt.load_scene("GamePlay");
  g.rt.step(kFrame);
  for (auto _ : state) {
    g.rt.load_scene("GamePlay");
    g.rt.step(kFrame);
  }
}
BENCHMARK(BM_OpenGamePlay)->Unit(benchmark::kMillisecond);

// The same in a runtime that has never opened it: the ambience it plays is
// made on the way. The stock textures are painted once per run, on a worker
// during the start-up screen, so from the second iteration on the load only
// looks them up (as the game's first load of "GamePlay" does).
void BM_OpenGamePlayFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Game>(0);
    state.ResumeTiming();
    g->rt.load_scene("GamePlay");
    g->rt.step(kFrame);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenGamePlayFirstTime)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the first level while the truck pulls the trailer round the
// district's main roads: physics, the truck and trailer, the level manager,
// the minimap, the dashboard and every other script (no drawing).
void BM_GamePlayDrivingFrame(benchmark::State& state) {
  Game g(0);
  g.rt.load_scene("GamePlay");
  for (int f = 0; f < 2; ++f) g.rt.step(kFrame);  // the level shows its arrows on its second frame
  // The approach and the turn round, then backing under the trailer's nose
  // until the coupling takes it, as a player does.
  const size_t arrows =
      scenes::LevelLayouts::all().at(0).approach.size() + std::size(scenes::kTurnRound);
  for (size_t arrow = 1; arrow <= arrows; ++arrow)
    g.drive_to("Level1ApproachArrow" + std::to_string(arrow));
  auto* truck = g.rt.scene().find_any("SemiTruck")->get<engine::Vehicle>();
  auto* trailer = g.rt.scene().find_any("SemiTrailer")->get<engine::Trailer>();
  truck->autopilot().drive_to(*g.rt.scene().find_any("TrailerMarker"));
  truck->engage_autopilot(true);
  for (int f = 0; f < 60 * 60 && !trailer->hitched(); ++f) g.rt.step(kFrame);
  if (!trailer->hitched()) {
    state.SkipWithError("the trailer was not hitched");
    return;
  }
  truck->autopilot().follow({{-60, 0, 5}, {-195, 0, 2}, {-198, 0, 175}, {-5, 0, 178}, {-3, 0, 5}},
                            true);
  truck->engage_autopilot(true);
  for (int f = 0; f < 300; ++f) g.rt.step(kFrame);
  for (auto _ : state) g.rt.step(kFrame);
  state.counters["km/h"] = truck->speed_kmh();
}
BENCHMARK(BM_GamePlayDrivingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
