#include "scenes/city/city.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/minimap.h"
#include "engine/kit/vehicle.h"
#include "engine/render/render.h"
#include "engine/render/text/font_face.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "game/career/hitch_notice.h"
#include "game/city/control_button.h"
#include "game/city/mission_guide.h"
#include "game/core/hand_over.h"
#include "game/customization/store.h"
#include "scenes/build/city_hud.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/painted_shapes.h"
#include "scenes/build/palette.h"
#include "scenes/build/player_truck.h"
#include "scenes/build/shapes.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/build/street_textures.h"
#include "scenes/build/ui_builder.h"
#include "scenes/city/city_blocks.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_map_rects.h"
#include "scenes/city/city_missions_builder.h"
#include "scenes/city/city_parts.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

using engine::Entity;
using engine::ref_to;

namespace {

// What the city's building parts hand on to each other.
struct CityBuild : PaintedShapes {
  using PaintedShapes::PaintedShapes;
  CityAnchors city;
  MissionAnchors layouts;
  float traffic_share = 1.0f;
  std::vector<std::string> tracks;
  std::vector<CityTruck> trucks;
  const CityTruck* chosen = nullptr;
  CityView view;
  CitySounds sounds;
  std::optional<UiBuilder> ui;
  std::optional<CityHud> hud;
  Entity* effect = nullptr;
};

// The missions' layouts, the trucks, the cameras, the sounds and the HUD.
void build_city_fleet(CityBuild& b, engine::Scene& scene) {
  engine::Runtime& rt = scene.runtime();
  const CityMap& map = CityMap::game();
  const CityMissions& missions = CityMissions::game();
  b.layouts = build_city_missions(b.shapes, missions, map);
  // The police stop and the gate of the mission being opened, and its share of
  // the traffic (a number off the list opens no mission, keeps the first of
  // each and all the traffic).
  if (game::MenuChoices::LevelNo >= 0 &&
      game::MenuChoices::LevelNo < static_cast<int>(missions.missions.size())) {
    const CityMission& mission = missions.missions[static_cast<size_t>(game::MenuChoices::LevelNo)];
    choose_mission_sites(b.city, map, mission);
    b.traffic_share = mission.traffic;
  }

  auto& audio = rt.service<engine::Audio>();
  // The playlist's tracks, made off the frame the first time the city opens.
  b.tracks = SoundBank::music_names();
  b.tracks.resize(std::min<size_t>(b.tracks.size(), 4));
  std::vector<std::string> to_make;
  for (const auto& t : b.tracks)
    if (!audio.clips().made(t)) to_make.push_back(t);
  if (!to_make.empty()) audio.clips().make_in_background(to_make);

  for (int k = 0; k < CityTrucks::kCount; ++k) b.trucks.push_back(build_city_truck(b.shapes, k));
  std::vector<game::truckObj*> records;
  for (const CityTruck& t : b.trucks) records.push_back(t.record);
  add_start_preferences(scene, records);
  // The HUD's controls, the cameras and the map follow the chosen truck; a truck
  // number off the list leaves them on the first, and the mission does not start.
  b.chosen = &b.trucks[static_cast<size_t>(
      std::clamp(game::store::carNumber - 1, 0, CityTrucks::kCount - 1))];

  b.view = build_city_cameras(scene, *b.chosen, b.city);

  b.sounds = build_city_sounds(scene);

  b.ui.emplace(scene);
  Entity& click = scene.create("ClickSound", b.sounds.root);
  b.ui->set_click_sound(&click.add<engine::SoundSource>());
  b.hud.emplace(build_city_hud(*b.ui, *b.chosen->vehicle, city_map_rects(map), HudWords{}));
  b.effect = &build_finish_effect(b.shapes, *b.chosen->entity);
}

// The roadside (traffic, the train and its crossings, people, the yard's
// props) and the scripts that tie the city together.
void build_city_life(CityBuild& b, engine::Scene& scene) {
  const CityMap& map = CityMap::game();
  CityHud& hud = *b.hud;
  Roadside roadside;
  build_city_traffic(b.shapes, map, b.traffic_share, roadside);
  build_city_crossings(b.shapes, map, roadside);
  build_city_people(b.shapes, map, b.city, roadside);
  build_city_street_life(b.shapes, map);
  std::vector<Entity*> truck_entities;
  for (const CityTruck& t : b.trucks) truck_entities.push_back(t.entity);
  build_city_yard(b.shapes, *b.ui, hud, map, truck_entities, roadside);

  std::vector<game::ControlButton*> huds =
      build_city_controllers(scene, hud, *b.chosen, b.trucks, roadside, b.sounds, b.tracks);

  add_city_player_scripts(b.trucks, b.city, b.layouts, hud, huds, b.view, *b.effect, b.sounds);

  // The way shown: arrows to the trailer, then on to the finish, on the road
  // and on the minimap; and the coupling announced.
  auto& notice = scene.create("HitchNotice").add<game::HitchNotice>();
  notice.message = ref_to(*hud.hitch_message);
  auto& guide = scene.create("MissionGuide").add<game::MissionGuide>();
  for (Entity* e : b.layouts.approach) guide.approach.push_back(ref_to(*e));
  for (Entity* e : b.layouts.delivery) guide.delivery.push_back(ref_to(*e));
  for (Entity* e : b.layouts.trailers) guide.Trailer.push_back(ref_to(*e));
  for (Entity* e : b.layouts.endpoints) guide.endpoint.push_back(ref_to(*e));
  guide.map = ref_to(*hud.minimap);
  guide.distance = ref_to(*hud.distance);
  hud.distance_badge->set_shown(true);
  guide.notice = ref_to(notice);

  wire_city_buttons(scene, hud, *huds[0]);
}

}  // namespace

void build_city(engine::Scene& scene) {
  // Three parts, a frame each, so that opening the city never holds one
  // frame up for long: the map, then the fleet, then the life of the streets.
  auto b = std::make_shared<CityBuild>(scene);
  city_daylight(scene, kCityHaze);
  b->city = build_city_map(b->shapes, CityMap::game());
  scene.build_later([b](engine::Scene& sc) { build_city_fleet(*b, sc); });
  scene.build_later([b](engine::Scene& sc) { build_city_life(*b, sc); });
}

void prepare_city(engine::Runtime& rt) {
  auto& clips = rt.service<engine::Audio>().clips();
  std::vector<std::string> effects;
  for (const auto& name : SoundBank::effect_names())
    if (!clips.made(name)) effects.push_back(name);
  if (!effects.empty()) clips.make_in_background(effects);
  Palette::prepare(rt);
  // The signs are the run's, painted once whichever runtime asks. The worker
  // reads its own copies of the map and the missions (left for the build to
  // take) and loads its own font, so it never holds the city's build up on any
  // of them and nothing it uses goes before it at exit.
  static std::once_flag once;
  std::call_once(once, [] {
    StreetTextures::in_background([] {
      auto map = CityMap::read_ahead();
      if (auto font = engine::FontFace::load_standard()) paint_city_signs(*map, *font);
      CityMissions::read_ahead();
    });
  });
}

}  // namespace scenes
