#include "scenes/traffic/trafficmode1.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/kit/minimap.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/city/trainsxcript.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "game/traffic/lane_traffic.h"
#include "game/traffic/lvelelovk2dmode.h"
#include "game/traffic/posiions.h"
#include "game/traffic/traffic_run.h"
#include "game/traffic/trafficmode1_barrier.h"
#include "scenes/build/back_key.h"
#include "scenes/build/city_hud.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/follow_camera.h"
#include "scenes/build/painted_shapes.h"
#include "scenes/build/palette.h"
#include "scenes/build/player_truck.h"
#include "scenes/build/shapes.h"
#include "scenes/build/traffic_level_list.h"
#include "scenes/build/truck_builder.h"
#include "scenes/build/ui_builder.h"
#include "scenes/traffic/traffic_builder.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"
#include "scenes/traffic/traffic_world.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// The city drawn small for the minimap: water, the straight roads, the rail.
std::vector<MapRect> map_rects(const TrafficCity& c) {
  std::vector<MapRect> out;
  out.push_back({"Water",
                 (c.water_from + c.water_to) * 0.5f,
                 glm::abs(c.water_to - c.water_from),
                 {0.15f, 0.3f, 0.5f, 1}});
  for (const TrafficCity::Road& r : c.roads) {
    glm::vec2 d = glm::abs(r.to - r.from);
    if (d.x > 0.01f && d.y > 0.01f) continue;  // only the grid's straight roads are drawn
    out.push_back({"Road", (r.from + r.to) * 0.5f, d + glm::vec2(r.width), kMapRoad});
  }
  glm::vec2 rail = glm::abs(c.rail.to - c.rail.from);
  out.push_back(
      {"Rail", (c.rail.from + c.rail.to) * 0.5f, rail + glm::vec2(3.0f), {0.45f, 0.3f, 0.2f, 1}});
  return out;
}

// The city's moving parts: the crossings' signals answer the trains; the toll
// plaza stands open, the traffic mode has no tolls.
void city_scripts(const TrafficWorld& world) {
  for (const TrafficWorld::Crossing& c : world.crossings) {
    // The signals are dereferenced directly, so each crossing must come with both. The lamps are
    // passed on in their built order, red and green alternating.
    auto& x = c.entity->add<game::trainsxcript>();
    x.trafficlightred = ref_to(*c.red);
    x.trafficlightgreen = ref_to(*c.green);
    for (Entity* lamp : c.lamps) x.trafficlights.push_back(ref_to(*lamp));
  }
  // The barrier's controller sits two levels down, the first child of the volume's first child, so
  // nothing may be placed ahead of either. A barrier without a controller is passed over.
  for (Entity* zone : world.toll_zones)
    if (auto* arm = zone->child(0).child(0).get<engine::AnimController>())
      arm->set_flag("AnimOn", true);
}

// Words not set here keep the defaults of HudWords.
HudWords traffic_words() {
  HudWords w;
  w.level = "LEVEL";
  w.failed = "OFF THE ROAD";
  w.complete = "LEVEL COMPLETE";
  w.next = "NEXT LEVEL";
  w.coins = false;
  w.mission_unlock = false;
  return w;
}

// What the traffic mode's first part hands on to its second.
struct TrafficBuild : PaintedShapes {
  using PaintedShapes::PaintedShapes;
  TrafficLevelSet set;
};

// The player's trucks, the camera, the HUD and what ties them to the level.
void build_traffic_play(TrafficBuild& b, engine::Scene& scene) {
  const TrafficCity& city = TrafficCity::game();
  const TrafficLayouts& layouts = TrafficLayouts::game();
  Shapes& shapes = b.shapes;
  const TrafficLevelSet& set = b.set;
  std::vector<engine::Vehicle*> trucks;
  for (int k = 0; k < CityTrucks::kCount; ++k) trucks.push_back(&player_truck(shapes, k));
  // A truck number off the list drives the first truck; the level shown is
  // the menu's choice (a level off the list stops the set-up with its fault).
  engine::Vehicle& chosen = *trucks[static_cast<size_t>(
      std::clamp(game::store::carNumber - 1, 0, CityTrucks::kCount - 1))];
  int level = std::clamp(game::MenuScene::trafiiclevel, 0, TrafficLayouts::kLevels - 1);
  const LevelRecord& record = layouts.level(level);
  const GroundSpot& start = record.spot("truckpos");
  chosen.entity().set_position(start.position() + glm::vec3(0, 0.6f, 0));
  chosen.entity().set_euler({0.0f, start.yaw, 0.0f});
  chosen.entity().set_shown(true);

  // Upright, the view is narrow: further back and higher to see the lanes ahead.
  FollowCamera view = build_follow_camera(scene, chosen.entity(), {17.0f, 7.5f, 3.0f, 72.0f});
  engine::Camera& camera = *view.camera;

  UiBuilder ui(scene);
  Entity& click = scene.create("ClickSound");
  ui.set_click_sound(&click.add<engine::SoundSource>());
  CityHud hud = build_city_hud(ui, chosen, map_rects(city), traffic_words());
  ui.node(*hud.complete_box, "TrafficLevelLock", {0, 0}, {1, 1}).add<game::lvelelovk2dmode>();
  for (const TrafficLevelSet::Level& l : set.levels) l.traffic->player = ref_to(chosen.entity());
  hud.level_text->text = std::to_string(level + 1);
  std::string name = TrafficLevelList::title(record.name);
  ui.text(*hud.complete_box, "LevelOfTen",
          "LEVEL " + std::to_string(level + 1) + " OF " + std::to_string(TrafficLayouts::kLevels) +
              ": " + name,
          {0, 110}, {760, 70}, 40, look::kMuted);
  // The level's name under its number, all the way, from the badge's left edge
  // (centred under it, a long name ran off the screen).
  Entity& badge = *hud.level_text->entity().parent();
  const float badge_width = badge.get<engine::Rect>()->size().x;
  Entity& tag = ui.node(badge, "LevelName", {(520 - badge_width) / 2, -80}, {520, 64});
  tag.add<engine::Image>("pill").colour = look::kPanel;
  ui.text(tag, "Text", name, {0, 0}, {500, 56}, 36, look::kAccent);
  Entity* finish = set.levels[static_cast<size_t>(level)].root->find_child("finish");
  hud.minimap->set_destination(finish);
  // The traffic mode drives at once: no engine, fuel, mirrors, music, drag or links.
  for (const char* name : {"EngineStart", "EngineStop", "sidemirror", "music", "Map", "DragUp",
                           "DragDown", "Site", "Trucks", "Bus"})
    hud.button(name)->entity().set_shown(false);
  hud.fuel_gauge->parent()->set_shown(false);
  // With no buttons beside it the map stands by the right edge, as far in as the badge on the left.
  auto& map_rect = *hud.map_panel->get<engine::Rect>();
  map_rect.set_anchored_position({-map_rect.size().x / 2 - 40, map_rect.anchored_position().y});
  hud.kmh->set_shown(false);  // upright it would stand on the road; the kph read-out stays

  auto& layout = scene.create("Posiions").add<game::Posiions>();
  layout.pick = game::Posiions::Pick::traffic;
  for (Entity* root : set.roots()) layout.levels.push_back(ref_to(*root));
  layout.control.push_back(ref_to(*hud.controls[0]));
  layout.control.push_back(ref_to(*hud.controls[1]));
  layout.myCamera = ref_to(camera);

  std::vector<game::TrafficRun*> runs;
  for (engine::Vehicle* v : trucks) {
    auto& run = v->entity().add<game::TrafficRun>();
    run.completepanel = ref_to(*hud.complete_panel);
    run.failpnl = ref_to(*hud.fail_panel);
    run.pausepnl = ref_to(*hud.pause_panel);
    run.controlbtns = ref_to(*hud.control_buttons);
    run.drvcanvas = ref_to(*hud.drive_controls);
    run.Loadingpanel = ref_to(*hud.loading_panel);
    run.finish = ref_to(*finish);
    runs.push_back(&run);
  }
  game::TrafficRun* run =
      runs[static_cast<size_t>(std::clamp(game::store::carNumber - 1, 0, CityTrucks::kCount - 1))];
  auto on = [&](const std::string& name, std::function<void()> fn) {
    hud.button(name)->on_click(std::move(fn), run);
  };
  on("Pause", [run] { run->Pause(); });
  on("Resume", [run] { run->resume(); });
  for (const char* name : {"PauseRestart", "FailRestart", "Replay"})
    on(name, [run] { run->replay(); });
  for (const char* name : {"PauseHome", "FailHome", "Home"}) on(name, [run] { run->Home(); });
  on("Next", [run] { run->next(); });
  engine::Vehicle* driven = &chosen;
  int mode = 0;
  on("InputMode", [driven, mode]() mutable {
    mode = (mode + 1) % 3;
    driven->set_input_mode(static_cast<engine::InputMode>(mode));
  });

  // Escape: continue when paused, otherwise pause.
  auto& back = scene.create("BackKey").add<BackKey>();
  back.buttons.push_back(ref_to(*hud.button("Resume")));
  back.buttons.push_back(ref_to(*hud.button("Pause")));
}

}  // namespace

void build_trafficmode1(engine::Scene& scene) {
  engine::Runtime& rt = scene.runtime();
  const TrafficCity& city = TrafficCity::game();
  // Played upright, whichever way the screen was held before.
  rt.service<engine::Device>().set_orientation(engine::Orientation::portrait);
  // Two parts, a frame each: the town with its levels, then the play.
  auto b = std::make_shared<TrafficBuild>(scene);
  city_daylight(scene, kTrafficHaze);
  TrafficWorld world = build_traffic_world(b->shapes, city);
  city_scripts(world);
  b->set = TrafficBuilder::levels(b->shapes, TrafficLayouts::game(), city.junctions());
  for (const TrafficLevelSet::Level& level : b->set.levels)
    for (Entity* e : level.barriers) e->add<game::TRAFFICMODE1>().bariiers = ref_to(e->child(0));
  scene.build_later([b](engine::Scene& sc) { build_traffic_play(*b, sc); });
}

}  // namespace scenes
