#include "scenes/city/city.h"

#include <algorithm>
#include <mutex>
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

void build_city(engine::Scene& scene) {
  engine::Runtime& rt = scene.runtime();
  const CityMap& map = CityMap::game();
  const CityMissions& missions = CityMissions::game();
  city_daylight(scene, kCityHaze);
  Palette palette(rt.service<engine::Render>().textures());
  Shapes shapes(scene, palette);
  CityAnchors city = build_city_map(shapes, map);
  MissionAnchors layouts = build_city_missions(shapes, missions, map);
  // The police stop and the gate of the mission being opened, and its share of
  // the traffic (a number off the list opens no mission, keeps the first of
  // each and all the traffic).
  float traffic_share = 1.0f;
  if (game::MenuChoices::LevelNo >= 0 &&
      game::MenuChoices::LevelNo < static_cast<int>(missions.missions.size())) {
    const CityMission& mission = missions.missions[static_cast<size_t>(game::MenuChoices::LevelNo)];
    choose_mission_sites(city, map, mission);
    traffic_share = mission.traffic;
  }

  auto& audio = rt.service<engine::Audio>();
  // The playlist's tracks, made off the frame the first time the city opens.
  std::vector<std::string> tracks = SoundBank::music_names();
  tracks.resize(std::min<size_t>(tracks.size(), 4));
  std::vector<std::string> to_make;
  for (const auto& t : tracks)
    if (!audio.clips().made(t)) to_make.push_back(t);
  if (!to_make.empty()) audio.clips().make_in_background(to_make);

  std::vector<CityTruck> trucks;
  for (int k = 0; k < CityTrucks::kCount; ++k) trucks.push_back(build_city_truck(shapes, k));
  std::vector<game::truckObj*> records;
  for (const CityTruck& t : trucks) records.push_back(t.record);
  add_start_preferences(scene, records);
  // The HUD's controls, the cameras and the map follow the chosen truck; a truck
  // number off the list leaves them on the first, and the mission does not start.
  const CityTruck& chosen = trucks[static_cast<size_t>(
      std::clamp(game::store::carNumber - 1, 0, CityTrucks::kCount - 1))];

  CityView view = build_city_cameras(scene, chosen, city);

  CitySounds sounds = build_city_sounds(scene);

  UiBuilder ui(scene);
  Entity& click = scene.create("ClickSound", sounds.root);
  ui.set_click_sound(&click.add<engine::SoundSource>());
  CityHud hud = build_city_hud(ui, *chosen.vehicle, city_map_rects(map), HudWords{});
  Entity& effect = build_finish_effect(shapes, *chosen.entity);

  // The roadside: traffic, the train and its crossings, people, the yard's props.
  Roadside roadside;
  build_city_traffic(shapes, map, traffic_share, roadside);
  build_city_crossings(shapes, map, roadside);
  build_city_people(shapes, map, city, roadside);
  build_city_street_life(shapes, map);
  std::vector<Entity*> truck_entities;
  for (const CityTruck& t : trucks) truck_entities.push_back(t.entity);
  build_city_yard(shapes, ui, hud, map, truck_entities, roadside);

  std::vector<game::ControlButton*> huds =
      build_city_controllers(scene, hud, chosen, trucks, roadside, sounds, tracks);

  add_city_player_scripts(trucks, city, layouts, hud, huds, view, effect, sounds);

  // The way shown: arrows to the trailer, then on to the finish, on the road
  // and on the minimap; and the coupling announced.
  auto& notice = scene.create("HitchNotice").add<game::HitchNotice>();
  notice.message = ref_to(*hud.hitch_message);
  auto& guide = scene.create("MissionGuide").add<game::MissionGuide>();
  for (Entity* e : layouts.approach) guide.approach.push_back(ref_to(*e));
  for (Entity* e : layouts.delivery) guide.delivery.push_back(ref_to(*e));
  for (Entity* e : layouts.trailers) guide.Trailer.push_back(ref_to(*e));
  for (Entity* e : layouts.endpoints) guide.endpoint.push_back(ref_to(*e));
  guide.map = ref_to(*hud.minimap);
  guide.distance = ref_to(*hud.distance);
  hud.distance_badge->set_shown(true);
  guide.notice = ref_to(notice);

  wire_city_buttons(scene, hud, *huds[0]);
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
