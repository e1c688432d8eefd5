/*
 * Builds the mission scene that the city tests run in and gives them short ways to reach its
 * parts. open() writes the chosen mission, truck and settings into class-level values, loads
 * "city", which calls build(), and runs two frames. build() creates the entities first and then
 * wires the HUD and truck scripts to them by reference. After that a test looks things up by name,
 * so the entity names here are a contract with the tests. Trigger volumes are made on demand and
 * handed to the truck's script by enter() and leave().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/clip.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/city/control_button.h"
#include "game/city/fuelbar.h"
#include "game/city/fuelfill.h"
#include "game/city/player_script.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/truck_builder.h"
#include "tests/support/test_world.h"

namespace testing_support {

// A small stand-in for the city mission scene: five trucks far apart, thirty
// bare mission layouts each with its "truckpos" and "trailerpos", a trailer
// per mission, the lists and panels the scripts expect, and both HUDs. It is
// registered as "city" beside an empty "Menu", so the outcome's scene loads
// can be seen.
class MissionWorld : public TestWorld {
 public:
  // Missions are numbered 0 to 29, so open(30) is the first one past the list.
  static constexpr int kMissions = 30;
  static constexpr int kTrucks = 5;

  // The spots of mission i: the truck stands on its layout's "truckpos".
  static glm::vec3 truck_spot(int i) { return {i * 40.0f, 0.0f, 0.0f}; }
  // Spots of neighbouring missions lie 40 apart in x: mission 5 has its truck at x = 200, z = 0
  // and its trailer at x = 200, z = 30.
  static glm::vec3 trailer_spot(int i) { return {i * 40.0f, 0.0f, 30.0f}; }
  // The pose in which the truck counts as coupled, 7 short of the trailer's spot in z; the
  // hitching test measures its offsets from here.
  static glm::vec3 start_spot(int i) { return {i * 40.0f, 0.0f, 23.0f}; }

  // Mission, truck and flags are static and outlive a world, so they are reset both here and in
  // the destructor; otherwise one test's choices would leak into the next.
  MissionWorld() : TestWorld(list()) { game::reset_class_values(); }
  ~MissionWorld() { game::reset_class_values(); }

  // Loads the fixture for a mission, a truck and the menu's settings.
  void open(int level, int car = 1, int camfar = 0, int control = 0) {
    // These are set before the load so that they are in place when the new scene's scripts first
    // run. Other class values are left alone: a flag set before open() reaches the mission unless
    // the scripts clear it.
    game::MenuScene::LevelNo = level;
    game::store::carNumber = car;
    game::MenuScene::camfar = camfar;
    game::MenuScene::controlNumber = control;
    rt.load_scene("city");
    frames(2);
  }
  // Rounds to the nearest frame at 60 a second: 0.45 s gives 27 frames, 0.55 s gives 33, and 0
  // gives none. Adding a half before the cast rounds correctly only for times that are not
  // negative.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Finds hidden entities too, which the visibility checks depend on. A missing name throws, so a
  // misspelt one fails the test instead of passing as "not shown". The lookup goes to the current
  // scene on each call, so after another open() it yields the new scene's entity.
  engine::Entity& get(const std::string& name) const {
    engine::Entity* e = rt.scene().find_any(name);
    if (!e) throw std::runtime_error("no entity '" + name + "'");
    return *e;
  }
  template <class T>
  T& get(const std::string& name) const {
    T* c = get(name).get<T>();
    if (!c) throw std::runtime_error("'" + name + "' has no such component");
    return *c;
  }
  bool shown(const std::string& name) const { return get(name).shown(); }
  // Trucks count from 1, which leaves 0 free to mean the truck chosen in open().
  engine::Entity& truck(int car = 0) const {
    return get("Truck" + std::to_string(car ? car : game::store::carNumber));
  }
  engine::Body& body() const { return *truck().get<engine::Body>(); }
  // Needs an open mission whose set-up has filled in Instance; a test that nulls Instance must not
  // call this afterwards.
  game::PlayerScript& player() const { return *game::PlayerScript::Instance; }
  game::ControlButton& hud(int n = 1) const {
    return *get("HUD" + std::to_string(n)).get<game::ControlButton>();
  }
  int coins() const { return store->get_int("coins"); }
  // Coins live in the store and not in the scene, so a test may set them before or after open().
  void set_coins(int c) { store->set_int("coins", c); }

  // A trigger volume with a tag, standing somewhere out of the way until a
  // test hands it to the truck.
  engine::Entity& volume(const std::string& tag, const std::string& name = "Volume") {
    engine::Entity& v = rt.scene().create(name);
    v.set_tag(tag);
    // Far from the truck row at z = -300, the mission spots and the trailers at z = 500, so
    // nothing touches the volume by accident and the script hears of it once, from the test.
    v.set_local_position({-500, 0, -500});
    v.add<engine::BoxCollider>(glm::vec3(4, 4, 4)).set_trigger(true);
    return v;
  }
  // A toll zone: its first child's first child carries the barrier's flags.
  engine::Entity& toll(const std::string& name = "Toll") {
    // The names of the post and barrier derive from the zone's name, so two tolls in one scene
    // need different names to be found apart.
    engine::Entity& v = volume("stop", name);
    engine::Entity& post = rt.scene().create(name + "Post", &v);
    auto& barrier = rt.scene().create(name + "Barrier", &post).add<engine::AnimController>();
    barrier.add_flag("AnimOn").add_flag("AnimOff");
    return v;
  }
  engine::Entity& collider_pair(const std::string& name = "Pair") {
    engine::Entity& v = volume("Collider", name);
    engine::Entity& wall = rt.scene().create(name + "Wall", &v);
    // The wall starts switched off, so a test can see the script raise it.
    wall.add<engine::BoxCollider>(glm::vec3(1, 1, 1)).set_enabled(false);
    return v;
  }
  // The truck's script told that a volume was entered or left, as the physics does.
  void enter(engine::Entity& v) {
    // Calls the script directly and then runs one frame. Timed tests call on_trigger_enter
    // themselves, since that extra frame would shift their marks.
    player().on_trigger_enter(v);
    frames(1);
  }
  void leave(engine::Entity& v) {
    player().on_trigger_exit(v);
    frames(1);
  }

 private:
  static engine::SceneList list() {
    engine::SceneList l;
    l.push_back({"Menu", [](engine::Scene& sc) { sc.create("MenuMarker"); }});
    // The builder is passed as a function, so a second open() in the same world runs it again.
    l.push_back({"city", build});
    return l;
  }

  static engine::Entity& hidden(engine::Scene& sc, const std::string& name,
                                engine::Entity* parent = nullptr) {
    engine::Entity& e = sc.create(name, parent);
    e.set_shown(false);
    return e;
  }

  // The order matters: trucks, panels, HUDs and mission parts must exist before the final loop,
  // which gives each truck a script holding references to them.
  static void build(engine::Scene& sc) {
    using engine::ref_to;
    engine::Entity& ground = sc.create("Ground");
    // A slab 1 thick centred at -0.5 has its top at y = 0, the height at which trucks and trailers
    // are placed. At 4000 wide it reaches well past mission 29 at x = 1160.
    ground.set_local_position({0, -0.5f, 0});
    ground.add<engine::BoxCollider>(glm::vec3(4000, 1, 4000));

    std::vector<engine::Entity*> trucks;
    for (int k = 1; k <= kTrucks; ++k) {
      // The trucks wait in a hidden row at x = 15 to 75, z = -300, away from any mission spot, so
      // a truck that was never placed is easy to tell from one that was.
      engine::Vehicle& v =
          scenes::TruckBuilder::truck(sc, "Truck" + std::to_string(k), {k * 15.0f, 0, -300});
      v.entity().set_shown(false);
      trucks.push_back(&v.entity());
    }

    engine::Entity& camera = sc.create("MainCamera");
    auto& cam = camera.add<engine::Camera>();
    engine::Entity& canvas = sc.create("Canvas");
    auto panel = [&](const std::string& name, bool shown = false) -> engine::Entity& {
      engine::Entity& e = sc.create(name, &canvas);
      e.set_shown(shown);
      return e;
    };

    engine::Entity& music = sc.create("Music");
    music.set_tag("music");
    auto& music_source = music.add<engine::SoundSource>();
    music_source.set_loop(true);

    std::vector<engine::ClipPtr> tracks;
    auto& clips = sc.runtime().service<engine::Audio>().clips();
    for (int t = 0; t < 4; ++t) {
      tracks.push_back(std::make_shared<engine::Clip>("track" + std::to_string(t), 8000, 1,
                                                      std::vector<float>(8000, 0.1f)));
      // The clip library belongs to the runtime and can already hold these names when a second
      // open() builds the scene again, so only missing ones are added. Compare tracks by name:
      // after a reload, the clips made here are not the ones in the library.
      if (!clips.has(tracks.back()->name())) clips.add(tracks.back());
    }
    engine::Entity& fuel_panel = panel("FuelPanel");
    engine::Entity& fuel_gauge = sc.create("FuelPanelGauge", &fuel_panel);
    fuel_gauge.add<engine::Image>();
    fuel_gauge.add<game::fuelfill>();
    engine::Entity& gauge = panel("FuelGauge", true);
    gauge.add<engine::Image>();
    gauge.add<game::fuelbar>();
    engine::Entity& slider = panel("Opacity", true);
    auto& opacity = slider.add<engine::Slider>();
    std::vector<engine::Entity*> hud_buttons;
    // The order is relied on below: entry 0 becomes the engine start button and entry 1 the map
    // button of both HUDs.
    for (const char* name : {"EngineStartBtn", "MapBtn", "PauseBtn"}) {
      engine::Entity& b = panel(name, true);
      b.add<engine::Image>();
      hud_buttons.push_back(&b);
    }
    engine::Entity& coin_panel = panel("CoinPanel");
    engine::Entity& complete_panel = panel("CompletePanel");
    engine::Entity& fail_panel = panel("FailPanel");
    engine::Entity& loading_panel = panel("LoadingPanel");
    engine::Entity& drive_canvas = panel("DriveCanvas", true);
    engine::Entity& minimap = panel("Minimap", true);
    engine::Entity& traffic = sc.create("Traffic");
    std::vector<engine::Entity*> traffics = {&sc.create("Traffic0", &traffic),
                                             &sc.create("Traffic1", &traffic),
                                             &sc.create("Traffic2", &traffic)};
    auto label = [&](const std::string& name) -> engine::Label& {
      return panel(name, true).add<engine::Label>();
    };
    engine::Label& coins_toll = label("TollCoins");
    engine::Label& coins_fuel = label("FuelCoins");
    engine::Label& kmh = label("Kmh");
    engine::Label& kph = label("Kph");
    engine::Label& level_text = label("LevelText");

    // Mirrors, music, pause panels and coin labels are made once per HUD and carry its number. The
    // fuel, toll, fail and complete panels, the minimap and the speed labels are shared, so an
    // action on either HUD shows in the same entity.
    for (int n = 1; n <= 2; ++n) {
      std::string s = std::to_string(n);
      engine::Entity& e = sc.create("HUD" + s);
      auto& cb = e.add<game::ControlButton>();
      cb.EngnBtn = ref_to(*hud_buttons[0]);
      cb.mapbtn = ref_to(*hud_buttons[1]);
      cb.rightmirror = ref_to(panel("RightMirror" + s));
      cb.leftmirror = ref_to(panel("LeftMirror" + s));
      cb.rightmirrorFrame = ref_to(panel("RightMirrorFrame" + s));
      cb.leftmirrorFrame = ref_to(panel("LeftMirrorFrame" + s));
      cb.musicpanel = ref_to(panel("MusicPanel" + s));
      cb.musicstopbtn = ref_to(panel("MusicStopped" + s));
      cb.musicplaybtn = ref_to(panel("MusicPlaying" + s, true));
      cb.pausepnl = ref_to(panel("PausePanel" + s));
      cb.kmh = ref_to(kmh.entity());
      cb.kph = ref_to(kph.entity());
      cb.minimap = ref_to(minimap);
      cb.drvcanvas = ref_to(drive_canvas);
      for (auto& t : tracks) cb.audios.push_back(t->name());
      cb.musicplay = ref_to(music_source);
      cb.EngnSound = ref_to(e.add<engine::SoundSource>(tracks[0]));
      cb.volume = ref_to(opacity);
      for (auto* t : trucks) cb.Truck.push_back(ref_to(*t));
      for (auto* b : hud_buttons) cb.buttons.push_back(ref_to(*b));
      for (auto* t : traffics) cb.traffic.push_back(ref_to(*t));
      cb.failpnl = ref_to(fail_panel);
      cb.completepanel = ref_to(complete_panel);
      cb.Loadingpanel = ref_to(loading_panel);
      cb.lvlcoins = ref_to(label("LevelCoins" + s));
      cb.TotalCoins = ref_to(label("TotalCoins" + s));
      cb.fuelpnl = ref_to(fuel_panel);
      cb.fuelpnlcoins = ref_to(coins_fuel);
      cb.coinpnl = ref_to(coin_panel);
      cb.Coinspnltxt = ref_to(coins_toll);
    }

    engine::Entity& missions = sc.create("Missions");
    std::vector<engine::Entity*> levels, trailers, ends, starts;
    for (int i = 0; i < kMissions; ++i) {
      std::string s = std::to_string(i);
      engine::Entity& level = hidden(sc, "Level" + s, &missions);
      // Every layout has a "truckpos" and a "trailerpos", so these names are unique only within
      // one layout; looking them up across the whole scene cannot pick a mission.
      sc.create("truckpos", &level).set_local_position(truck_spot(i));
      engine::Entity& tp = sc.create("trailerpos", &level);
      tp.set_local_position(trailer_spot(i));
      // The half turn differs from the trailer's own starting rotation, so a test can tell that
      // the trailer took over the spot's direction as well as its place.
      tp.set_euler({0, 180, 0});
      levels.push_back(&level);
      engine::Entity& trailer = hidden(sc, "Trailer" + s);
      trailer.set_local_position({i * 40.0f, 0, 500});
      // Held in place until hitching frees it. Its mass of 5000 is also what the "massInc" volume
      // gives, so a test has to lower it first to see that volume work.
      trailer.add<engine::Body>(5000.0f).set_kinematic(true);
      trailer.add<engine::BoxCollider>(glm::vec3(2.5f, 3, 12), glm::vec3(0, 2, 0));
      trailers.push_back(&trailer);
      ends.push_back(&sc.create("Endpoint" + s, &level));
      engine::Entity& start = sc.create("Start" + s, &level);
      start.set_local_position(start_spot(i));
      starts.push_back(&start);
    }
    engine::Entity& props = sc.create("Props");
    std::vector<engine::Entity*> carts, doors, maps;
    // The counts match what the tests reach for: Map10 is the last of eleven maps, and the gate
    // test walks through Door0 to Door5.
    for (int c = 0; c < 8; ++c) carts.push_back(&hidden(sc, "Cart" + std::to_string(c), &props));
    for (int d = 0; d < 6; ++d) {
      engine::Entity& door = sc.create("Door" + std::to_string(d), &props);
      door.add<engine::ClipPlayer>();
      doors.push_back(&door);
    }
    for (int m = 0; m < 11; ++m) maps.push_back(&hidden(sc, "Map" + std::to_string(m), &props));
    // Both control panels start shown, so a setting that matches neither leaves both visible.
    engine::Entity& control0 = panel("Control0", true);
    engine::Entity& control1 = panel("Control1", true);
    engine::Entity& effect = hidden(sc, "FinishEffect");
    engine::Entity& boundary = sc.create("Boundary");
    engine::Entity& sounds = sc.create("Sounds");
    auto& victory = sc.create("Victory", &sounds).add<engine::SoundSource>(tracks[1]);
    auto& hitch = sc.create("Hitch", &sounds).add<engine::SoundSource>(tracks[2]);
    engine::Entity& police_cam = hidden(sc, "PoliceCam");
    engine::Entity& policeman = sc.create("Policeman");
    engine::Entity& controls = panel("ControlButtons", true);
    engine::Entity& map_panel = panel("MapPanel", true);
    engine::Entity& victory_panel = panel("VictoryPanel");

    // All five trucks get the same wiring except for the turn signs, which carry the truck's name,
    // such as "SignLeftTruck1".
    for (engine::Entity* t : trucks) {
      auto& p = t->add<game::PlayerScript>();
      p.policecam = ref_to(police_cam);
      p.policeman = ref_to(policeman);
      p.drvcam = ref_to(camera);
      p.turnleft = ref_to(hidden(sc, "SignLeft" + t->name()));
      p.turnright = ref_to(hidden(sc, "SignRight" + t->name()));
      p.gostraight = ref_to(hidden(sc, "SignStraight" + t->name()));
      p.boundry = ref_to(boundary);
      p.victorypnl = ref_to(victory_panel);
      p.controlbtns = ref_to(controls);
      p.mapnl = ref_to(map_panel);
      p.CB = ref_to(*sc.find_any("HUD1")->get<game::ControlButton>());
      p.CB2 = ref_to(*sc.find_any("HUD2")->get<game::ControlButton>());
      for (auto* e : ends) p.endpoint.push_back(ref_to(*e));
      for (auto* e : carts) p.Cart.push_back(ref_to(*e));
      for (auto* e : trailers) p.Trailer.push_back(ref_to(*e));
      for (auto* e : doors) p.door.push_back(ref_to(*e));
      for (auto* e : trucks) p.truck.push_back(ref_to(*e));
      for (auto* e : levels) p.levels.push_back(ref_to(*e));
      p.control.push_back(ref_to(control0));
      p.control.push_back(ref_to(control1));
      for (auto* e : maps) p.map.push_back(ref_to(*e));
      for (auto* e : starts) p.Startposition.push_back(ref_to(*e));
      p.effects.push_back(ref_to(effect));
      p.myCamera = ref_to(cam);
      p.victorysound = ref_to(victory);
      p.attachsound = ref_to(hitch);
      p.leveltext = ref_to(level_text);
    }
  }
};

}  // namespace testing_support
