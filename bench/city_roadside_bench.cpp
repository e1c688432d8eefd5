#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/engine_services.h"
#include "engine/kit/path_follower.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/city/control_button.h"
#include "game/city/lifter_up_down.h"
#include "game/city/player_script.h"
#include "game/city/police_men.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// One frame of game logic (no drawing) of mission 7, the city's busiest: its
// truck driving, the AI vehicles on their loops, the train and its crossings,
// and every prop animating at once: the toll arm, the officer walking up, the
// porter carrying his bag, the depot's doors and saluting guards, the fork
// rising, the arrow sign, the yard gate.
void BM_CityRoadsideFrame(benchmark::State& state) {
  engine::Runtime rt{scenes::scene_list()};
  auto store = engine::Store::in_memory();
  rt.add_system(*store);
  rt.own(std::move(store));
  engine::install_engine_services(rt);
  game::reset_class_values();
  game::MenuScene::LevelNo = 6;
  rt.load_scene("city");
  rt.step(kFrame);
  engine::Scene& scene = rt.scene();
  scene.find_any("HUD1")->get<game::ControlButton>()->ButtonFunction("EngineStart");
  for (int f = 0; f < 30; ++f) rt.step(kFrame);

  // Every prop at work.
  // The mission's toll volume (whichever place its data gives it) carries the barrier.
  for (engine::Entity* volume : scene.find_any("Mission6")->children())
    if (volume->tag() == "stop" && volume->child_count() > 0 && volume->child(0).child_count() > 0)
      if (auto* arm = volume->child(0).child(0).get<engine::AnimController>())
        arm->set_flag("AnimOn", true);
  scene.find_any("Toll lane barrier")->get<engine::AnimController>()->set_flag("AnimOn", true);
  scene.find_any("Yard gate")->get<engine::AnimController>()->set_flag("open", true);
  game::PlayerScript::policemove = true;
  game::PlayerScript::Move = true;
  for (int d = 0; d < 6; ++d)
    scene.find_any("Gate door " + std::to_string(d))->get<engine::ClipPlayer>()->set_enabled(true);
  scene.find_any("Porter")->get<game::PoliceMen>()->Bag_Process();
  scene.find_any("Forklift")->get<game::LifterUpDown>()->LifterUpPress();

  auto* truck = scene.find_any("Truck1")->get<engine::Vehicle>();
  truck->autopilot().follow({{700, 0, -300}, {700, 0, 450}, {150, 0, 450}, {150, 0, -300}}, true);
  truck->engage_autopilot(true);
  for (int f = 0; f < 60; ++f) rt.step(kFrame);

  int moving = 0;
  for (const char* g : {"Traffic ring", "Traffic avenues"})
    for (engine::Entity* car : scene.find_any(g)->children())
      if (auto* f = car->get<engine::PathFollower>(); f && !f->paused()) ++moving;
  if (moving < 20) state.SkipWithError("fewer than 20 AI vehicles moving");
  state.counters["vehicles"] = moving;

  for (auto _ : state) rt.step(kFrame);
  game::reset_class_values();
}
BENCHMARK(BM_CityRoadsideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
