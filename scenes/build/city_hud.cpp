#include "scenes/build/city_hud.h"

#include "engine/kit/minimap.h"
#include "engine/kit/pedal_button.h"
#include "engine/kit/steering_wheel_control.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/city/fuelbar.h"
#include "game/city/fuelfill.h"
#include "game/city/level_lock.h"
#include "scenes/build/dashboard_view.h"
#include "scenes/build/minimap_view.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

namespace {

using engine::Entity;

constexpr int kPanelsOrder = 10;  // over the driving screen
constexpr glm::vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kRight{1, 0.5f}, kCentre{0.5f, 0.5f};
constexpr float kMapSize = 300.0f;

// Pins an element to a point of its parent (a corner, an edge's middle), so
// the layout holds on screens of either orientation. The element's own matching
// point sits `offset` from there: its top-left corner from the top-left, and so on.
Entity& pin(Entity& e, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  e.get<engine::Rect>()->place(anchor, offset, size);
  return e;
}

struct Builder {
  UiBuilder& ui;
  CityHud& hud;
  const HudWords& words;

  engine::Button& button(Entity& parent, const std::string& name, const std::string& caption,
                         glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec4 colour,
                         const std::string& icon = {}) {
    engine::Button& b = ui.button(parent, name + "Button", caption, {0, 0}, size, colour, icon);
    pin(b.entity(), anchor, offset, size);
    hud.buttons.push_back({name, &b});
    return b;
  }
  engine::Button& round(Entity& parent, const std::string& name, const std::string& icon,
                        glm::vec2 anchor, glm::vec2 offset, float size,
                        glm::vec4 colour = look::kPanel) {
    engine::Button& b = ui.icon_button(parent, name + "Button", icon, {0, 0}, size, colour);
    pin(b.entity(), anchor, offset, {size, size});
    hud.buttons.push_back({name, &b});
    hud.faded.push_back(&b.entity());
    return b;
  }
  // A button inside a panel's box, placed from the box's centre.
  engine::Button& in_box(Entity& box, const std::string& name, const std::string& caption,
                         glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                         const std::string& icon = {}) {
    engine::Button& b = ui.button(box, name + "Button", caption, at, size, colour, icon);
    hud.buttons.push_back({name, &b});
    return b;
  }
  // A centred box on a shaded screen, hidden until shown.
  Entity& panel(Entity& canvas, const std::string& name, glm::vec2 size, const std::string& title,
                glm::vec4 title_colour, bool shade = true) {
    Entity& p = ui.screen(canvas, name, false);
    if (shade) ui.backdrop(p, "", look::kShade);
    Entity& box = ui.node(p, "Box", {0, 0}, size);
    box.add<engine::Image>("panel").colour = look::kPanelSolid;
    ui.text(box, "Title", title, {0, size.y * 0.5f - 70}, {size.x - 60, 90}, 60, title_colour);
    return p;
  }
};

Entity& pedal(UiBuilder& ui, Entity& parent, const char* name, const char* picture,
              glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, engine::Vehicle& truck,
              engine::Pedal which, glm::vec4 colour = look::kText) {
  Entity& e = ui.node(parent, name, {0, 0}, size);
  pin(e, anchor, offset, size);
  e.add<engine::Image>(picture).colour = colour;
  auto& p = e.add<engine::PedalButton>();
  p.vehicle = engine::Ref<engine::Vehicle>(truck);
  p.pedal = which;
  return e;
}

// Layout 0: steering buttons (or the wheel) on the left, pedals on the right.
// Layout 1: the other way round, for left-handed thumbs.
Entity& control_layout(UiBuilder& ui, Entity& parent, int n, engine::Vehicle& truck) {
  Entity& c = ui.screen(parent, "Control" + std::to_string(n));
  bool left_steer = n == 0;
  glm::vec2 steer_corner = left_steer ? kBottomLeft : kBottomRight;
  glm::vec2 pedal_corner = left_steer ? kBottomRight : kBottomLeft;
  float sx = left_steer ? 1.0f : -1.0f, px = -sx;
  Entity& steer = ui.node(c, "SteerButtons", {0, 0}, {420, 200});
  pin(steer, steer_corner, {sx * 30, 40}, {420, 200});
  pedal(ui, steer, "SteerLeft", "arrow_left", kCentre, {-105, 0}, {180, 180}, truck,
        engine::Pedal::kLeft);
  pedal(ui, steer, "SteerRight", "arrow_right", kCentre, {105, 0}, {180, 180}, truck,
        engine::Pedal::kRight);
  Entity& wheel = ui.node(c, "SteeringWheel", {0, 0}, {340, 340});
  pin(wheel, steer_corner, {sx * 40, 40}, {340, 340});
  wheel.add<engine::Image>("steering_wheel");
  wheel.add<engine::SteeringWheelControl>().vehicle = engine::Ref<engine::Vehicle>(truck);
  wheel.set_shown(false);
  Entity& tilt = ui.node(c, "TiltHint", {0, 0}, {420, 110});
  pin(tilt, steer_corner, {sx * 30, 80}, {420, 110});
  ui.text(tilt, "Text", "TILT TO STEER", {0, 0}, {420, 110}, 40, look::kMuted);
  tilt.set_shown(false);
  pedal(ui, c, "BrakePedal", "pedal_brake", pedal_corner, {px * 230, 40}, {160, 230}, truck,
        engine::Pedal::kBrake);
  pedal(ui, c, "GasPedal", "pedal_gas", pedal_corner, {px * 30, 40}, {170, 290}, truck,
        engine::Pedal::kGas);
  Entity& handbrake = pedal(ui, c, "Handbrake", "circle", pedal_corner, {px * 255, 280}, {110, 110},
                            truck, engine::Pedal::kHandbrake, look::kStop);
  ui.text(handbrake, "Text", "P", {0, 0}, {110, 110}, 56);
  auto& view = c.add<DashboardView>();
  view.vehicle = engine::Ref<engine::Vehicle>(truck);
  view.steer_buttons = engine::Ref<Entity>(steer);
  view.wheel = engine::Ref<Entity>(wheel);
  view.tilt_hint = engine::Ref<Entity>(tilt);
  return c;
}

void map_layer(UiBuilder& ui, Entity& map, const std::vector<MapRect>& rects) {
  Entity& layer = ui.node(map, "Map layer", {0, 0}, {1, 1});
  for (const MapRect& r : rects)
    ui.picture(layer, r.name, "", r.at, r.size, r.colour).catches_pointer = false;
}

void minimap(Builder& b, Entity& screen, engine::Vehicle& truck, const std::vector<MapRect>& m) {
  UiBuilder& ui = b.ui;
  // The map button moves the panel between two spots measured from this holder,
  // which keeps them clear of the buttons in either orientation.
  Entity& holder = ui.node(screen, "MapHolder", {0, 0}, {0, 0});
  pin(holder, kTopRight, {0, -660}, {0, 0});
  Entity& panel = ui.node(holder, "MapPanel", {0, 0}, {kMapSize, kMapSize});
  pin(panel, kCentre, {-342.5f, 300}, {kMapSize, kMapSize});
  panel.add<engine::Image>("panel").colour = look::kPanelSolid;
  Entity& map = ui.node(panel, "Minimap routes", {0, 0}, {kMapSize - 20, kMapSize - 20});
  map.add<engine::Image>("").colour = {0.3f, 0.36f, 0.3f, 1};
  map.get<engine::Rect>()->clips_children = true;
  auto& mm = map.add<engine::Minimap>();
  mm.target = engine::Ref<Entity>(truck.entity());
  mm.range = 200.0f;
  map_layer(ui, map, m);
  ui.picture(map, "You", "arrow_up", {0, 0}, {40, 40}, look::kAccent).catches_pointer = false;
  auto& marker = ui.picture(map, "Destination", "marker", {0, 0}, {50, 50}, look::kGold);
  marker.catches_pointer = false;
  auto& distance = ui.text(panel, "Distance", "", {0, -kMapSize * 0.5f - 26}, {kMapSize, 44}, 32);
  auto& view = map.add<MinimapView>();
  view.map = engine::Ref<engine::Minimap>(mm);
  view.layer = engine::Ref<Entity>(*map.find_child("Map layer"));
  view.marker = engine::Ref<Entity>(marker.entity());
  view.distance = engine::Ref<engine::Label>(distance);
  b.hud.map_panel = &panel;
  b.hud.minimap = &mm;
}

Entity& readout(UiBuilder& ui, Entity& parent, const char* name, const char* unit, glm::vec2 anchor,
                glm::vec2 offset, glm::vec2 size, engine::Vehicle& truck) {
  Entity& e = ui.node(parent, name, {0, 0}, size);
  pin(e, anchor, offset, size);
  e.add<engine::Image>("pill").colour = look::kPanel;
  auto& speed =
      ui.text(e, "Speed", "0", {-size.x * 0.15f, 0}, {size.x * 0.6f, size.y}, size.y * 0.6f);
  ui.text(e, "Unit", unit, {size.x * 0.3f, -size.y * 0.12f}, {size.x * 0.4f, size.y * 0.5f},
          size.y * 0.26f, look::kMuted);
  auto& view = e.add<DashboardView>();
  view.vehicle = engine::Ref<engine::Vehicle>(truck);
  view.speed = engine::Ref<engine::Label>(speed);
  return e;
}

void game_buttons(Builder& b, Entity& screen) {
  UiBuilder& ui = b.ui;
  CityHud& hud = b.hud;
  Entity& c = ui.screen(screen, "ControlButtons");
  hud.control_buttons = &c;
  b.round(c, "Pause", "pause", kTopLeft, {30, -30}, 100);
  engine::Button& mode =
      b.button(c, "InputMode", "MODE", kTopLeft, {150, -35}, {200, 90}, look::kPanel);
  hud.faded.push_back(&mode.entity());
  b.round(c, "sidemirror", "camera", kTopLeft, {35, -150}, 90);
  b.round(c, "music", "music", kTopLeft, {35, -260}, 90);
  hud.map_button = &b.round(c, "Map", "marker", kTopLeft, {35, -370}, 90).entity();

  b.round(c, "EngineStop", "power", kTopRight, {-30, -110}, 90, look::kStop);
  b.round(c, "DragUp", "chevron_up", kTopRight, {-140, -110}, 90);
  b.round(c, "DragDown", "chevron_down", kTopRight, {-250, -110}, 90);
  // The maker's pages: the site, its truck games, its bus games.
  b.button(c, "Site", "MORE", kTopRight, {-30, -220}, {150, 60}, look::kCalm);
  b.button(c, "Trucks", "TRUCKS", kTopRight, {-30, -290}, {150, 60}, look::kCalm);
  b.button(c, "Bus", "BUS", kTopRight, {-30, -360}, {150, 60}, look::kCalm);

  // The fuel gauge: a bar filling from the left.
  Entity& fuel = ui.node(c, "FuelHolder", {0, 0}, {330, 56});
  pin(fuel, kTopRight, {-30, -30}, {330, 56});
  fuel.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(fuel, "FuelIcon", "fuel", {-135, 0}, {44, 44}, look::kAccent);
  auto& gauge = ui.picture(fuel, "FuelGauge", "", {25, 0}, {250, 24}, look::kGo);
  gauge.fill_method = engine::Image::FillMethod::Horizontal;
  gauge.entity().add<game::fuelbar>();
  hud.fuel_gauge = &gauge.entity();
}

void direction_signs(Builder& b, Entity& screen) {
  const char* names[3] = {"SignLeft", "SignRight", "SignStraight"};
  const char* icons[3] = {"arrow_left", "arrow_right", "arrow_up"};
  const float xs[3] = {-150, 150, 0};
  for (int k = 0; k < 3; ++k) {
    Entity& e = b.ui.node(screen, names[k], {0, 0}, {120, 120});
    pin(e, kTop, {xs[k], -140}, {120, 120});
    e.add<engine::Image>("circle").colour = look::kCalm;
    b.ui.picture(e, "Arrow", icons[k], {0, 0}, {80, 80});
    e.set_shown(false);
    b.hud.signs[k] = &e;
  }
}

void panels(Builder& b, engine::Scene& scene) {
  UiBuilder& ui = b.ui;
  CityHud& hud = b.hud;
  Entity& canvas = engine::CanvasRoot::create(scene, "Panels", kPanelsOrder);

  Entity& music = b.panel(canvas, "MusicPanel", {560, 330}, "MUSIC", look::kAccent, false);
  pin(music, kTopLeft, {150, -150}, {560, 330});
  Entity& mbox = *music.find_child("Box");
  b.in_box(mbox, "previousmusic", "", {-180, -40}, {110, 90}, look::kPanelLight, "chevron_left");
  b.in_box(mbox, "musicpuse", "", {-60, -40}, {110, 90}, look::kPanelLight, "pause");
  b.in_box(mbox, "musicresume", "", {60, -40}, {110, 90}, look::kPanelLight, "play");
  b.in_box(mbox, "nextmusic", "", {180, -40}, {110, 90}, look::kPanelLight, "chevron_right");
  hud.music_playing =
      &ui.picture(mbox, "MusicPlaying", "sound_on", {0, 60}, {60, 60}, look::kGo).entity();
  hud.music_stopped =
      &ui.picture(mbox, "MusicStopped", "sound_off", {0, 60}, {60, 60}, look::kStop).entity();
  hud.music_stopped->set_shown(false);
  hud.music_panel = &music;

  Entity& pause = b.panel(canvas, "PausePanel", {700, 760}, "PAUSED", look::kText);
  Entity& pbox = *pause.find_child("Box");
  b.in_box(pbox, "Resume", "CONTINUE", {0, 150}, {460, 100}, look::kGo, "play");
  b.in_box(pbox, "PauseRestart", "RESTART", {0, 30}, {460, 100}, look::kCalm, "restart");
  b.in_box(pbox, "PauseHome", "HOME", {0, -90}, {460, 100}, look::kPlain, "home");
  // The see-through buttons: the first tap hands their opacity to the slider.
  engine::Button& fade =
      ui.icon_button(pbox, "OpacityButton", "settings", {-230, -240}, 90, look::kPanelLight);
  hud.buttons.push_back({"Opacity", &fade});
  hud.opacity = &ui.slider(pbox, "OpacitySlider", {60, -240}, {360, 50}, 1.0f);
  hud.pause_panel = &pause;

  Entity& toll = b.panel(canvas, "TollPanel", {720, 560}, "TOLL PLAZA", look::kAccent);
  Entity& tbox = *toll.find_child("Box");
  ui.text(tbox, "Price", "PAY 500 TO OPEN THE BARRIER", {0, 110}, {660, 70}, 36, look::kMuted);
  ui.picture(tbox, "CoinIcon", "coins", {-90, 30}, {60, 60}, look::kGold);
  hud.toll_coins = &ui.text(tbox, "TollCoins", "0", {40, 30}, {220, 70}, 48, look::kGold);
  b.in_box(tbox, "TollPay", "PAY 500", {0, -80}, {440, 100}, look::kGo, "coin");
  b.in_box(tbox, "TollFree", "OPEN FREE", {0, -200}, {440, 90}, look::kCalm, "unlock");
  hud.toll_panel = &toll;

  Entity& fuel = b.panel(canvas, "FuelPanel", {760, 640}, "FUEL", look::kAccent);
  Entity& fbox = *fuel.find_child("Box");
  Entity& gauge_back = ui.node(fbox, "GaugeBack", {0, 130}, {560, 50});
  gauge_back.add<engine::Image>("pill").colour = look::kPanelLight;
  auto& gauge = ui.picture(fbox, "FuelPanelGauge", "", {0, 130}, {540, 34}, look::kGo);
  gauge.fill_method = engine::Image::FillMethod::Horizontal;
  gauge.entity().add<game::fuelfill>();
  hud.fuel_panel_gauge = &gauge.entity();
  ui.picture(fbox, "CoinIcon", "coins", {-90, 50}, {56, 56}, look::kGold);
  hud.fuel_coins = &ui.text(fbox, "FuelCoins", "0", {40, 50}, {220, 70}, 46, look::kGold);
  b.in_box(fbox, "FuelBuy", "FULL TANK 500", {0, -60}, {500, 100}, look::kGo, "fuel");
  b.in_box(fbox, "FuelFree", "FREE REFILL", {-130, -190}, {300, 90}, look::kCalm);
  b.in_box(fbox, "FuelClose", "CLOSE", {170, -190}, {220, 90}, look::kPlain, "close");
  hud.fuel_panel = &fuel;

  Entity& fail = b.panel(canvas, "FailPanel", {700, 480}, b.words.failed, look::kStop);
  Entity& xbox = *fail.find_child("Box");
  b.in_box(xbox, "FailRestart", "RETRY", {0, 0}, {440, 100}, look::kCalm, "restart");
  b.in_box(xbox, "FailHome", "HOME", {0, -130}, {440, 100}, look::kPlain, "home");
  hud.fail_panel = &fail;

  Entity& done = b.panel(canvas, "CompletePanel", {800, b.words.coins ? 740.0f : 600.0f},
                         b.words.complete, look::kGold);
  Entity& dbox = *done.find_child("Box");
  if (b.words.coins) {
    ui.text(dbox, "RewardCaption", "REWARD", {-150, 160}, {300, 70}, 42, look::kMuted);
    hud.reward = &ui.text(dbox, "LevelCoins", "", {150, 160}, {320, 80}, 56, look::kGold);
    ui.text(dbox, "TotalCaption", "TOTAL COINS", {-150, 70}, {300, 70}, 42, look::kMuted);
    hud.total = &ui.text(dbox, "TotalCoins", "", {150, 70}, {320, 80}, 56);
  }
  b.in_box(dbox, "Next", b.words.next, {0, -60}, {500, 105}, look::kGo, "arrow_right");
  b.in_box(dbox, "Replay", "REPLAY", {-150, -200}, {280, 95}, look::kCalm, "restart");
  b.in_box(dbox, "Home", "HOME", {150, -200}, {280, 95}, look::kPlain, "home");
  // Shown with the panel: the next mission opens in the garage's list.
  if (b.words.mission_unlock) ui.node(dbox, "LevelLock", {0, 0}, {1, 1}).add<game::LevelLock>();
  hud.complete_panel = &done;
  hud.complete_box = &dbox;

  Entity& victory = ui.screen(canvas, "VictoryPanel", false);
  Entity& banner = ui.node(victory, "Banner", {0, 0}, {700, 150});
  pin(banner, kTop, {0, -330}, {700, 150});
  banner.add<engine::Image>("pill").colour = look::kGo;
  ui.text(banner, "Text", "PARKED!", {0, 0}, {640, 130}, 80);
  hud.victory_panel = &victory;

  Entity& loading = ui.screen(canvas, "LoadingPanel", false);
  ui.backdrop(loading, "loading_city", look::kText);
  ui.text(loading, "Text", "LOADING...", {0, -300}, {800, 120}, 72);
  hud.loading_panel = &loading;
}

}  // namespace

engine::Button* CityHud::button(const std::string& name) const {
  for (const auto& [n, b] : buttons)
    if (n == name) return b;
  throw engine::Fault("the city HUD has no button \"" + name + "\"");
}

CityHud build_city_hud(UiBuilder& ui, engine::Vehicle& truck, const std::vector<MapRect>& map,
                       const HudWords& words) {
  CityHud hud;
  Builder b{ui, hud, words};
  engine::Scene& scene = ui.scene();
  Entity& canvas = engine::CanvasRoot::create(scene, "HUD");
  Entity& screen = ui.screen(canvas, "DrivingScreen");

  Entity& badge = ui.node(screen, "LevelBadge", {0, 0}, {280, 90});
  pin(badge, kTop, {0, -30}, {280, 90});
  badge.add<engine::Image>("pill").colour = look::kPanel;
  ui.text(badge, "Caption", words.level, {-45, 0}, {170, 70}, 34, look::kMuted);
  hud.level_text = &ui.text(badge, "LevelText", "", {85, 0}, {90, 80}, 52, look::kAccent);

  Entity& drive = ui.screen(screen, "DriveControls");
  hud.drive_controls = &drive;
  for (int n = 0; n < 2; ++n) hud.controls[n] = &control_layout(ui, drive, n, truck);
  hud.kph = &readout(ui, drive, "Kph", "kph", kBottom, {0, 30}, {180, 90}, truck);
  hud.kmh = &readout(ui, screen, "Kmh", "km/h", kTopRight, {-500, -700}, {170, 70}, truck);

  minimap(b, screen, truck, map);
  game_buttons(b, screen);
  direction_signs(b, screen);
  engine::Button& start =
      b.button(screen, "EngineStart", "START", kBottom, {0, 260}, {320, 110}, look::kGo, "power");
  hud.engine_start = &start.entity();

  // Frames round the two mirror views, stretched with the screen like the views.
  const glm::vec4 views[2] = {{0.79f, 0.36f, 0.18f, 0.16f}, {0.03f, 0.36f, 0.18f, 0.16f}};
  const char* frames[2] = {"RightMirrorFrame", "LeftMirrorFrame"};
  for (int k = 0; k < 2; ++k) {
    Entity& f = scene.create(frames[k], &screen);
    auto& r = f.add<engine::Rect>();
    r.set_anchors({views[k].x, views[k].y}, {views[k].x + views[k].z, views[k].y + views[k].w});
    r.set_size_offset({16, 16});
    auto& img = f.add<engine::Image>("frame");
    img.colour = look::kPanelSolid;
    img.catches_pointer = false;
    f.set_shown(false);
    hud.mirror_frames[k] = &f;
  }

  panels(b, scene);
  return hud;
}

}  // namespace scenes
