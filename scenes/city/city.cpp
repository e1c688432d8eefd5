#include "scenes/city/city.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/minimap.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/career/hitch_notice.h"
#include "game/city/control_button.h"
#include "game/city/mission_guide.h"
#include "game/city/player_script.h"
#include "game/core/hand_over.h"
#include "game/customization/store.h"
#include "scenes/build/back_key.h"
#include "scenes/build/city_hud.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/links.h"
#include "scenes/build/palette.h"
#include "scenes/build/player_truck.h"
#include "scenes/build/shapes.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/build/truck_builder.h"
#include "scenes/build/truck_parts.h"
#include "scenes/build/ui_builder.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_map_rects.h"
#include "scenes/city/city_missions_builder.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;
using engine::ref_to;

struct Truck {
  Entity* entity = nullptr;
  engine::Vehicle* vehicle = nullptr;
  Entity* mirrors[2] = {nullptr, nullptr};  // right, left
  game::truckObj* record = nullptr;
};

Truck truck(Shapes& s, int index) {
  Truck t;
  engine::Vehicle& v = player_truck(s, index);
  t.vehicle = &v;
  t.entity = &v.entity();
  // A turn in front of a trailer made beyond a level crossing ends further off
  // than a yard's: the autopilot backs the whole way from there.
  v.autopilot().reverse_range = 100.0f;
  // Its part variants, hidden, and the script that puts on the saved ones when
  // this truck is shown as the chosen one.
  t.record = equip_city_truck(s.scene(), *t.entity, CityTrucks::dims(index),
                              "Truck" + std::to_string(index + 1), nullptr)
                 .record;
  // The mirror views: cameras looking back from the cab's corners.
  const glm::vec4 views[2] = {{0.79f, 0.36f, 0.18f, 0.16f}, {0.03f, 0.36f, 0.18f, 0.16f}};
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? 1.6f : -1.6f;
    Entity& m = s.group(t.entity, side == 0 ? "RightMirror" : "LeftMirror", {x, 2.8f, 2.4f},
                        side == 0 ? 172.0f : 188.0f);
    auto& cam = m.add<engine::Camera>();
    cam.order = 1;
    cam.clear = engine::Camera::Clear::depth_only;
    cam.viewport = views[side];
    cam.set_field_of_view(40.0f);
    cam.set_far_clip(160.0f);
    m.set_shown(false);
    t.mirrors[side] = &m;
  }
  return t;
}

Entity& finish_effect(Shapes& s, Entity& on) {
  Entity& e = s.group(&on, "FinishEffect", {0, 0, 0});
  for (int k = 0; k < 10; ++k) {
    float a = k * 36.0f;
    glm::vec3 p = glm::angleAxis(glm::radians(a), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 5.5f);
    s.mesh(&e, "Spark", Primitive::sphere, k % 2 ? "marker" : "guide_delivery",
           p + glm::vec3(0, 3.0f + (k % 3), 0), {0.6f, 0.6f, 0.6f});
  }
  e.set_shown(false);
  return e;
}

}  // namespace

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

  std::vector<Truck> trucks;
  for (int k = 0; k < CityTrucks::kCount; ++k) trucks.push_back(truck(shapes, k));
  std::vector<game::truckObj*> records;
  for (const Truck& t : trucks) records.push_back(t.record);
  add_start_preferences(scene, records);
  // The HUD's controls, the cameras and the map follow the chosen truck; a truck
  // number off the list leaves them on the first, and the mission does not start.
  const Truck& chosen = trucks[static_cast<size_t>(
      std::clamp(game::store::carNumber - 1, 0, CityTrucks::kCount - 1))];

  Entity& rig = scene.create("VehicleCamera");
  auto& follow = rig.add<engine::VehicleCamera>();
  follow.target = ref_to(*chosen.entity);
  follow.distance = 14.0f;
  follow.height = 5.5f;
  follow.look_height = 3.5f;
  Entity& eye = scene.create("MainCamera", &rig);
  eye.set_tag("MainCamera");
  auto& camera = eye.add<engine::Camera>();
  camera.set_field_of_view(58.0f);
  camera.set_near_clip(0.3f);
  // The districts' landmarks beyond the view distance, drawn under the view
  // with the sky by a camera of long reach on the same eye.
  camera.clear = engine::Camera::Clear::depth_only;
  camera.hands_over_skyline = true;
  auto& skyline = scene.create("SkylineCamera", &eye).add<engine::Camera>();
  skyline.order = -1;
  skyline.skyline_only = true;
  skyline.set_field_of_view(camera.field_of_view());
  skyline.set_near_clip(5.0f);
  skyline.set_far_clip(2400.0f);
  Entity& police_cam = scene.create("PoliceCamera");
  if (city.police_camera_spot) {
    glm::vec3 spot = city.police_camera_spot->position();
    police_cam.set_position(spot + glm::vec3(14.0f, 4.0f, -6.0f));
    police_cam.look_at(spot + glm::vec3(0, 1.5f, 0));
  }
  police_cam.add<engine::Camera>().set_field_of_view(50.0f);
  police_cam.set_shown(false);

  Entity& sounds = scene.create("Sounds");
  Entity& music_entity = scene.create("Music", &sounds);
  music_entity.set_tag("music");
  auto& music = music_entity.add<engine::SoundSource>();
  music.set_loop(true);
  music.set_volume(0.6f);
  auto& engine_start = scene.create("EngineStartSound", &sounds).add<engine::SoundSource>();
  engine_start.set_clip("engine_start");
  auto& victory = scene.create("VictorySound", &sounds).add<engine::SoundSource>();
  victory.set_clip("reward");
  auto& hitch = scene.create("HitchSound", &sounds).add<engine::SoundSource>();
  hitch.set_clip("hitch");

  UiBuilder ui(scene);
  Entity& click = scene.create("ClickSound", &sounds);
  ui.set_click_sound(&click.add<engine::SoundSource>());
  CityHud hud = build_city_hud(ui, *chosen.vehicle, city_map_rects(map), HudWords{});
  Entity& effect = finish_effect(shapes, *chosen.entity);

  // The roadside: traffic, the train and its crossings, people, the yard's props.
  Roadside roadside;
  build_city_traffic(shapes, map, traffic_share, roadside);
  build_city_crossings(shapes, map, roadside);
  build_city_people(shapes, map, city, roadside);
  build_city_street_life(shapes, map);
  std::vector<Entity*> truck_entities;
  for (const Truck& t : trucks) truck_entities.push_back(t.entity);
  build_city_yard(shapes, ui, hud, map, truck_entities, roadside);

  // The two HUD controllers the truck's script calls together.
  std::vector<game::ControlButton*> huds;
  for (int n = 1; n <= 2; ++n) {
    auto& cb = scene.create("HUD" + std::to_string(n)).add<game::ControlButton>();
    cb.EngnBtn = ref_to(*hud.engine_start);
    cb.mapbtn = ref_to(*hud.map_button);
    cb.rightmirror = ref_to(*chosen.mirrors[0]);
    cb.leftmirror = ref_to(*chosen.mirrors[1]);
    cb.rightmirrorFrame = ref_to(*hud.mirror_frames[0]);
    cb.leftmirrorFrame = ref_to(*hud.mirror_frames[1]);
    cb.musicpanel = ref_to(*hud.music_panel);
    cb.musicstopbtn = ref_to(*hud.music_stopped);
    cb.musicplaybtn = ref_to(*hud.music_playing);
    cb.pausepnl = ref_to(*hud.pause_panel);
    cb.kmh = ref_to(*hud.kmh);
    cb.kph = ref_to(*hud.kph);
    cb.minimap = ref_to(*hud.map_panel);
    cb.drvcanvas = ref_to(*hud.drive_controls);
    for (const auto& t : tracks) cb.audios.push_back(t);
    cb.musicplay = ref_to(music);
    cb.EngnSound = ref_to(engine_start);
    cb.volume = ref_to(*hud.opacity);
    for (const Truck& t : trucks) cb.Truck.push_back(ref_to(*t.entity));
    for (Entity* b : hud.faded) cb.buttons.push_back(ref_to(*b));
    for (Entity* t : roadside.traffic) cb.traffic.push_back(ref_to(*t));
    cb.failpnl = ref_to(*hud.fail_panel);
    cb.completepanel = ref_to(*hud.complete_panel);
    cb.Loadingpanel = ref_to(*hud.loading_panel);
    cb.lvlcoins = ref_to(*hud.reward);
    cb.TotalCoins = ref_to(*hud.total);
    cb.fuelpnl = ref_to(*hud.fuel_panel);
    cb.fuelpnlcoins = ref_to(*hud.fuel_coins);
    cb.coinpnl = ref_to(*hud.toll_panel);
    cb.Coinspnltxt = ref_to(*hud.toll_coins);
    cb.fuelpnlmsg = ref_to(*hud.fuel_message);
    cb.coinpnlmsg = ref_to(*hud.toll_message);
    cb.failreason = ref_to(*hud.fail_reason);
    huds.push_back(&cb);
  }

  for (const Truck& t : trucks) {
    auto& p = t.entity->add<game::PlayerScript>();
    p.policecam = ref_to(police_cam);
    if (city.policeman) p.policeman = ref_to(*city.policeman);
    p.drvcam = ref_to(rig);
    p.turnleft = ref_to(*hud.signs[0]);
    p.turnright = ref_to(*hud.signs[1]);
    p.gostraight = ref_to(*hud.signs[2]);
    if (city.boundary) p.boundry = ref_to(*city.boundary);
    p.victorypnl = ref_to(*hud.victory_panel);
    p.controlbtns = ref_to(*hud.control_buttons);
    p.mapnl = ref_to(*hud.map_panel);
    p.CB = ref_to(*huds[0]);
    p.CB2 = ref_to(*huds[1]);
    for (Entity* e : layouts.endpoints) p.endpoint.push_back(ref_to(*e));
    for (Entity* e : layouts.carts) p.Cart.push_back(ref_to(*e));
    for (Entity* e : layouts.trailers) p.Trailer.push_back(ref_to(*e));
    for (Entity* e : city.doors) p.door.push_back(ref_to(*e));
    for (const Truck& u : trucks) p.truck.push_back(ref_to(*u.entity));
    for (Entity* e : layouts.levels) p.levels.push_back(ref_to(*e));
    p.control.push_back(ref_to(*hud.controls[0]));
    p.control.push_back(ref_to(*hud.controls[1]));
    for (Entity* e : layouts.map_signs) p.map.push_back(ref_to(*e));
    for (Entity* e : layouts.starts) p.Startposition.push_back(ref_to(*e));
    p.effects.push_back(ref_to(effect));
    p.myCamera = ref_to(camera);
    p.victorysound = ref_to(victory);
    p.attachsound = ref_to(hitch);
    p.leveltext = ref_to(*hud.level_text);
    p.notice = ref_to(*hud.notice);
  }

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

  // Buttons: the HUD's to the first controller, the input modes to the truck.
  game::ControlButton* cb = huds[0];
  auto on = [&](const std::string& name, std::function<void()> fn) {
    hud.button(name)->on_click(std::move(fn), cb);
  };
  for (const char* name : {"EngineStart", "EngineStop", "sidemirror", "music", "musicpuse",
                           "musicresume", "nextmusic", "previousmusic"}) {
    std::string n = name;
    on(n, [cb, n] { cb->ButtonFunction(n); });
  }
  on("Pause", [cb] { cb->Pause(); });
  on("Resume", [cb] { cb->resume(); });
  on("InputMode", [cb] { cb->ButtonClick(); });
  on("Map", [cb] { cb->map(); });
  on("DragUp", [cb] { cb->dragup(); });
  on("DragDown", [cb] { cb->dragdown(); });
  on("Opacity", [cb] { cb->changealpha(); });
  on("TollPay", [cb] { cb->coinpnlbtn(); });
  on("TollFree", [cb] { cb->coinpnlbtn1(); });
  on("FuelBuy", [cb] { cb->fuelpnlbtn(); });
  on("FuelFree", [cb] { cb->fuelpnlbtn1(); });
  on("FuelClose", [cb] { cb->cancel(); });
  for (const char* name : {"PauseRestart", "FailRestart", "Replay"})
    on(name, [cb] { cb->restart(); });
  for (const char* name : {"PauseHome", "FailHome", "Home"}) on(name, [cb] { cb->Home(); });
  on("Next", [cb] { cb->next(); });
  Links links = Links::load(rt.log());
  std::string site = links.get("city_site"), trucks_link = links.get("city_trucks"),
              bus = links.get("city_bus");
  on("Site", [cb, site] { cb->Open_URL(site); });
  on("Trucks", [cb, trucks_link] { cb->carad(trucks_link); });
  on("Bus", [cb, bus] { cb->BusAd(bus); });

  // Escape: continue when paused, otherwise pause.
  auto& back = scene.create("BackKey").add<BackKey>();
  back.buttons.push_back(ref_to(*hud.button("Resume")));
  back.buttons.push_back(ref_to(*hud.button("Pause")));
  // Return or Space starts the engine while its button is up.
  auto& start_key = scene.create("StartKey").add<BackKey>();
  start_key.keys = {engine::Key::Return, engine::Key::Space};
  start_key.buttons.push_back(ref_to(*hud.button("EngineStart")));
  start_key.blockers.push_back(ref_to(*hud.pause_panel));
}

}  // namespace scenes
