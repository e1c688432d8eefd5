/*
 * Builds the screen elements of a driving level and gathers pointers to them in a CityHud.
 * build_city_hud fills the driving screen with two mirrored control layouts, the minimap, the top
 * buttons and the turn signs; panels() then puts the pop-up panels on a second canvas. The helpers
 * share one Builder, which files buttons by name so that CityHud::button can find them.
 * DashboardView is added in several places, with different references set in each. Order matters:
 * later steps dereference the control layouts, the mode caption and the pause panel.
 */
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
#include "game/core/city_prices.h"
#include "scenes/build/dashboard_view.h"
#include "scenes/build/minimap_view.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

namespace {

using engine::Entity;

constexpr int kPanelsOrder = 10;  // over the driving screen
// Anchors are fractions of the parent with y upwards, so an offset that leads inwards is negative
// from the top or the right: {40, -20} from kTopLeft means 40 in and 20 down.
constexpr glm::vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr float kMapSize = 300.0f;

// Pins an element to a point of its parent (a corner, an edge's middle), so
// the layout holds on screens of either orientation. The element's own matching
// point sits `offset` from there: its top-left corner from the top-left, and so on.
Entity& pin(Entity& e, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  // This replaces the position the element was made with, which is why callers create it at {0, 0}
  // first. The element must already carry a Rect, as the pointer is used unchecked.
  e.get<engine::Rect>()->place(anchor, offset, size);
  return e;
}

// Holds references for the length of one build, so the three objects must outlive it. A button's
// entity is called name + "Button" but is filed under the bare name: "Pause" finds the entity
// "PauseButton".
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
  // A round icon button with the word a player reads under it.
  engine::Button& round(Entity& parent, const std::string& name, const std::string& icon,
                        const std::string& word, glm::vec2 anchor, glm::vec2 offset, float size,
                        glm::vec4 colour = look::kPanel) {
    engine::Button& b = ui.icon_button(parent, name + "Button", icon, {0, 0}, size, colour);
    // The button is made at its parent's centre and then pinned. The word is a child of the
    // button, so it follows wherever the button is placed.
    pin(b.entity(), anchor, offset, {size, size});
    word_under(ui, b.entity(), word, size);
    hud.buttons.push_back({name, &b});
    // Buttons made by button() and in_box() do not join this list by themselves; the steering mode
    // button is added by hand in game_buttons.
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
    // The result is the screen-wide parent, which is the thing to show and hide, and not the box.
    // Callers reach the box with find_child("Box") and use it unchecked, so that name has to stay.
    Entity& p = ui.screen(canvas, name, false);
    if (shade) ui.backdrop(p, "", look::kShade);
    Entity& box = ui.node(p, "Box", {0, 0}, size);
    box.add<engine::Image>("panel").colour = look::kPanelSolid;
    // The title hangs from the box's top whatever the height: in a box 780 high its centre is at
    // 390 - 70 = 320, in one 330 high at 95.
    ui.text(box, "Title", title, {0, size.y * 0.5f - 70}, {size.x - 60, 90}, 60, title_colour);
    return p;
  }
};

Entity& pedal(UiBuilder& ui, Entity& parent, const char* name, const char* picture,
              glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, engine::Vehicle& truck,
              engine::Pedal which, glm::vec4 colour = look::kText, const char* word = nullptr) {
  Entity& e = ui.node(parent, name, {0, 0}, size);
  pin(e, anchor, offset, size);
  e.add<engine::Image>(picture).colour = colour;
  // The height is passed, not the width, because the caption is placed from half of it: under a
  // pedal 290 high it is centred at -161, which puts its top 2 below the pedal's edge.
  if (word) word_under(ui, e, word, size.y);
  auto& p = e.add<engine::PedalButton>();
  p.vehicle = engine::Ref<engine::Vehicle>(truck);
  p.pedal = which;
  return e;
}

// Layout 0: steering buttons (or the wheel) on the left, pedals on the right.
// Layout 1: the other way round, for left-handed thumbs.
Entity& control_layout(UiBuilder& ui, Entity& parent, int n, engine::Vehicle& truck) {
  // The three ways of steering (buttons, wheel, tilt) share one corner. The buttons start shown
  // and the other two hidden, which agrees with the "BUTTONS" caption the mode button starts with.
  Entity& c = ui.screen(parent, "Control" + std::to_string(n));
  bool left_steer = n == 0;
  glm::vec2 steer_corner = left_steer ? kBottomLeft : kBottomRight;
  glm::vec2 pedal_corner = left_steer ? kBottomRight : kBottomLeft;
  // The signs point inwards from each corner, so one set of distances serves both layouts. In
  // layout 0 the gas pedal sits at -30 from the right edge, in layout 1 at +30 from the left.
  float sx = left_steer ? 1.0f : -1.0f, px = -sx;
  Entity& steer = ui.node(c, "SteerButtons", {0, 0}, {420, 200});
  pin(steer, steer_corner, {sx * 30, 40}, {420, 200});
  // The pair changes corner with the layout but not its inner order: the left arrow stays on the
  // left in both, at -105 from the pair's centre.
  pedal(ui, steer, "SteerLeft", "arrow_left", kCentre, {-105, 0}, {180, 180}, truck,
        engine::Pedal::kLeft, look::kText, "LEFT");
  pedal(ui, steer, "SteerRight", "arrow_right", kCentre, {105, 0}, {180, 180}, truck,
        engine::Pedal::kRight, look::kText, "RIGHT");
  Entity& wheel = ui.node(c, "SteeringWheel", {0, 0}, {340, 340});
  pin(wheel, steer_corner, {sx * 40, 40}, {340, 340});
  wheel.add<engine::Image>("steering_wheel");
  wheel.add<engine::SteeringWheelControl>().vehicle = engine::Ref<engine::Vehicle>(truck);
  wheel.set_shown(false);
  Entity& tilt = ui.node(c, "TiltHint", {0, 0}, {420, 110});
  pin(tilt, steer_corner, {sx * 30, 80}, {420, 110});
  tilt.add<engine::Image>("pill").colour = look::kPanelSolid;
  ui.text(tilt, "Text", "TILT TO STEER", {0, 0}, {400, 100}, 40, look::kText);
  tilt.set_shown(false);
  // Standing 40 up leaves room for the caption, which takes the strip from 10 to 38 above the
  // screen's edge. Sideways the gas pedal covers 30 to 200 from the edge and the brake 230 to 390.
  pedal(ui, c, "BrakePedal", "pedal_brake", pedal_corner, {px * 230, 40}, {160, 230}, truck,
        engine::Pedal::kBrake, look::kText, "BRAKE");
  pedal(ui, c, "GasPedal", "pedal_gas", pedal_corner, {px * 30, 40}, {170, 290}, truck,
        engine::Pedal::kGas, look::kText, "GAS");
  // The brake ends at 40 + 230 = 270 and the handbrake starts at 300; its caption fills 270 to 298
  // between them. Moving either one closes that gap.
  Entity& handbrake = pedal(ui, c, "Handbrake", "circle", pedal_corner, {px * 255, 300}, {110, 110},
                            truck, engine::Pedal::kHandbrake, look::kStop, "HANDBRAKE");
  ui.text(handbrake, "Text", "P", {0, 0}, {110, 110}, 56);
  // keep_over_steering looks this component up on the layout's own entity, so it has to stay on c
  // and not on a child.
  auto& view = c.add<DashboardView>();
  view.vehicle = engine::Ref<engine::Vehicle>(truck);
  view.steer_buttons = engine::Ref<Entity>(steer);
  view.wheel = engine::Ref<Entity>(wheel);
  view.tilt_hint = engine::Ref<Entity>(tilt);
  return c;
}

void map_layer(UiBuilder& ui, Entity& map, const std::vector<MapRect>& rects) {
  // The name is looked up twice in minimap(), unchecked, so it must match there.
  Entity& layer = ui.node(map, "Map layer", {0, 0}, {1, 1});
  for (const MapRect& r : rects)
    ui.picture(layer, r.name, "", r.at, r.size, r.colour).catches_pointer = false;
}

void minimap(Builder& b, Entity& screen, engine::Vehicle& truck, const std::vector<MapRect>& m) {
  UiBuilder& ui = b.ui;
  // The map button moves the panel between two spots measured from this holder,
  // which keeps them clear of the buttons in either orientation.
  Entity& holder = ui.node(screen, "MapHolder", {0, 0}, {0, 0});
  // With no size of its own the holder is a bare point on the right edge, 660 down, and the
  // panel's offset is counted from it.
  pin(holder, kTopRight, {0, -660}, {0, 0});
  Entity& panel = ui.node(holder, "MapPanel", {0, 0}, {kMapSize, kMapSize});
  // The panel's centre comes to 660 - 300 = 360 below the top, so it covers 210 to 510. That
  // starts where the captions of the top right buttons end: 100 + 80 + 30 = 210.
  pin(panel, kCentre, {-342.5f, 300}, {kMapSize, kMapSize});
  panel.add<engine::Image>("panel").colour = look::kPanelSolid;
  Entity& map = ui.node(panel, "Minimap routes", {0, 0}, {kMapSize - 20, kMapSize - 20});
  map.add<engine::Image>("").colour = {0.3f, 0.36f, 0.3f, 1};
  // The layer's roads can reach past the map's square; clipping keeps them from being drawn over
  // the rest of the screen.
  map.get<engine::Rect>()->clips_children = true;
  auto& mm = map.add<engine::Minimap>();
  mm.target = engine::Ref<Entity>(truck.entity());
  mm.range = 200.0f;
  map_layer(ui, map, m);
  // The truck's arrow and the destination marker are children of the map and not of the layer, so
  // they do not inherit the layer's movement or scale.
  ui.picture(map, "You", "arrow_up", {0, 0}, {40, 40}, look::kAccent).catches_pointer = false;
  auto& marker = ui.picture(map, "Destination", "marker", {0, 0}, {50, 50}, look::kGold);
  marker.catches_pointer = false;
  // The way drawn on the map: pieces of line on the layer, in metres.
  std::vector<engine::Ref<Entity>> segments;
  Entity& layer = *map.find_child("Map layer");
  // The pieces are made up front and hidden, then handed to the MinimapView below. They belong to
  // the layer, so they share its coordinates with the map's rectangles.
  for (int k = 0; k < 64; ++k) {
    auto& seg = ui.picture(layer, "Route", "", {0, 0}, {1, 1}, look::kAccent);
    seg.catches_pointer = false;
    seg.entity().set_shown(false);
    segments.push_back(engine::Ref<Entity>(seg.entity()));
  }
  auto& view = map.add<MinimapView>();
  view.segments = segments;
  view.map = engine::Ref<engine::Minimap>(mm);
  view.layer = engine::Ref<Entity>(*map.find_child("Map layer"));
  view.marker = engine::Ref<Entity>(marker.entity());
  b.hud.map_panel = &panel;
  b.hud.minimap = &mm;
}

// The speed in km/h with the gearbox's D / N / R mark beside it.
Entity& readout(UiBuilder& ui, Entity& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                glm::vec2 size, engine::Vehicle& truck) {
  // The parts are shares of the size, so they keep clear of one another at other sizes too. At 260
  // wide the gear ends at -57.6, the speed runs from -57.2 to 46.8 and the unit ends at 122.2,
  // inside the half width of 130.
  Entity& e = ui.node(parent, name, {0, 0}, size);
  pin(e, anchor, offset, size);
  e.add<engine::Image>("pill").colour = look::kPanel;
  auto& gear = ui.text(e, "Gear", "N", {-size.x * 0.36f, 0}, {size.y * 0.8f, size.y},
                       size.y * 0.55f, look::kAccent);
  auto& speed =
      ui.text(e, "Speed", "0", {-size.x * 0.02f, 0}, {size.x * 0.4f, size.y}, size.y * 0.6f);
  ui.text(e, "Unit", "km/h", {size.x * 0.32f, -size.y * 0.12f}, {size.x * 0.3f, size.y * 0.5f},
          size.y * 0.26f, look::kMuted);
  auto& view = e.add<DashboardView>();
  view.vehicle = engine::Ref<engine::Vehicle>(truck);
  view.speed = engine::Ref<engine::Label>(speed);
  view.gear = engine::Ref<engine::Label>(gear);
  return e;
}

void game_buttons(Builder& b, Entity& screen) {
  UiBuilder& ui = b.ui;
  CityHud& hud = b.hud;
  // The game's buttons get a parent of their own, so they can be hidden together without touching
  // the pedals, the map or the badges.
  Entity& c = ui.screen(screen, "ControlButtons");
  hud.control_buttons = &c;
  // The rows are 120 apart: an 80 high button starting 20 down ends at 100, its caption at 130,
  // and the next row starts at 140.
  b.round(c, "Pause", "pause", "PAUSE", kTopLeft, {40, -20}, 80);
  // The steering control in use, named on the button: a tap moves to the next.
  engine::Button& mode = b.button(c, "InputMode", "BUTTONS", kTopLeft, {160, -20}, {290, 80},
                                  look::kPanel, "steering_wheel");
  hud.faded.push_back(&mode.entity());
  // Relies on the button having a child named "Text" with a label on it. build_city_hud later
  // hands this label to a DashboardView.
  hud.mode_caption = mode.entity().find_child("Text")->get<engine::Label>();
  // Columns stand 130 apart because a caption is 124 wide, wider than its button of 80;
  // neighbouring captions are left with 6 between them.
  b.round(c, "sidemirror", "camera", "MIRRORS", kTopLeft, {40, -140}, 80);
  b.round(c, "music", "music", "MUSIC", kTopLeft, {170, -140}, 80);
  hud.map_button = &b.round(c, "Map", "marker", "MAP", kTopLeft, {300, -140}, 80).entity();

  // Top right, beside the handbrake the yard adds at -430.
  b.round(c, "EngineStop", "power", "ENGINE OFF", kTopRight, {-40, -100}, 80, look::kStop);
  // The arrow follows the word and not the name: DragUp shows SLOW with a downward chevron,
  // DragDown shows NORMAL with an upward one.
  b.round(c, "DragUp", "chevron_down", "SLOW", kTopRight, {-170, -100}, 80);
  b.round(c, "DragDown", "chevron_up", "NORMAL", kTopRight, {-300, -100}, 80);

  // The fuel gauge: a bar filling from the left.
  Entity& fuel = ui.node(c, "FuelHolder", {0, 0}, {330, 56});
  pin(fuel, kTopRight, {-30, -30}, {330, 56});
  fuel.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(fuel, "FuelIcon", "fuel", {-135, 0}, {44, 44}, look::kAccent);
  ui.text(fuel, "Word", "FUEL", {-75, 0}, {70, 40}, 24, look::kMuted);
  auto& gauge = ui.picture(fuel, "FuelGauge", "", {55, 0}, {200, 24}, look::kGo);
  gauge.fill_method = engine::Image::FillMethod::Horizontal;
  gauge.entity().add<game::fuelbar>();
  hud.fuel_gauge = &gauge.entity();
}

void direction_signs(Builder& b, Entity& screen) {
  const char* names[3] = {"SignLeft", "SignRight", "SignStraight"};
  const char* icons[3] = {"arrow_left", "arrow_right", "arrow_up"};
  // One is lit at a time, the junction ahead's: they share a place.
  const float xs[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    Entity& e = b.ui.node(screen, names[k], {0, 0}, {120, 120});
    // The size given here replaces the 120 the sign was made with, so the circle is 110 across
    // round an arrow of 74.
    pin(e, kTop, {xs[k], -25}, {110, 110});
    e.add<engine::Image>("circle").colour = look::kCalm;
    b.ui.picture(e, "Arrow", icons[k], {0, 0}, {74, 74});
    e.set_shown(false);
    // The index carries the meaning for readers of hud.signs: 0 is left, 1 is right and 2 is
    // straight on, in the order of the names above.
    b.hud.signs[k] = &e;
  }
}

void panels(Builder& b, engine::Scene& scene) {
  UiBuilder& ui = b.ui;
  CityHud& hud = b.hud;
  // A separate canvas with a higher order puts the panels over the driving screen, whatever is
  // added to that screen later.
  Entity& canvas = engine::CanvasRoot::create(scene, "Panels", kPanelsOrder);

  Entity& music = b.panel(canvas, "MusicPanel", {560, 330}, "MUSIC", look::kAccent, false);
  // Pinning shrinks the screen-wide panel to the size of its box, which is centred in it and so
  // moves to the corner too. With no shade behind it, the road stays in view.
  pin(music, kTopLeft, {150, -150}, {560, 330});
  Entity& mbox = *music.find_child("Box");
  // CityHud::button compares names letter by letter, so a lookup needs these exact strings,
  // "musicpuse" included; another spelling throws.
  b.in_box(mbox, "previousmusic", "", {-180, -40}, {110, 90}, look::kPanelLight, "chevron_left");
  b.in_box(mbox, "musicpuse", "", {-60, -40}, {110, 90}, look::kPanelLight, "pause");
  b.in_box(mbox, "musicresume", "", {60, -40}, {110, 90}, look::kPanelLight, "play");
  b.in_box(mbox, "nextmusic", "", {180, -40}, {110, 90}, look::kPanelLight, "chevron_right");
  hud.music_playing =
      &ui.picture(mbox, "MusicPlaying", "sound_on", {0, 60}, {60, 60}, look::kGo).entity();
  // Shares the place of the playing icon, so at most one of the two should be shown; the playing
  // one is up at first.
  hud.music_stopped =
      &ui.picture(mbox, "MusicStopped", "sound_off", {0, 60}, {60, 60}, look::kStop).entity();
  hud.music_stopped->set_shown(false);
  hud.music_panel = &music;

  // The height allows for the read-out that build_city_hud adds at the bottom: the last row of
  // buttons ends 295 below the centre and the read-out covers 300 to 370.
  Entity& pause = b.panel(canvas, "PausePanel", {700, 780}, "PAUSED", look::kText);
  Entity& pbox = *pause.find_child("Box");
  b.in_box(pbox, "Resume", "CONTINUE", {0, 160}, {460, 90}, look::kGo, "play");
  b.in_box(pbox, "PauseRestart", "RESTART", {0, 55}, {460, 90}, look::kCalm, "restart");
  b.in_box(pbox, "PauseHome", "HOME", {0, -50}, {460, 90}, look::kPlain, "home");
  // The see-through buttons: the first tap hands their opacity to the slider.
  b.in_box(pbox, "Opacity", "SEE-THROUGH", {-135, -150}, {330, 70}, look::kPanelLight, "settings");
  // The slider starts at 1, full opacity, and is handed out through hud.opacity; nothing is
  // connected to it here.
  hud.opacity = &ui.slider(pbox, "OpacitySlider", {170, -150}, {220, 44}, 1.0f);
  // The maker's pages, off the driving screen: the site, its truck games, its bus games.
  b.in_box(pbox, "Site", "MORE", {-210, -260}, {190, 70}, look::kCalm);
  b.in_box(pbox, "Trucks", "TRUCKS", {0, -260}, {190, 70}, look::kCalm);
  b.in_box(pbox, "Bus", "BUS", {210, -260}, {190, 70}, look::kCalm);
  hud.pause_panel = &pause;

  Entity& toll = b.panel(canvas, "TollPanel", {720, 560}, "TOLL PLAZA", look::kAccent);
  Entity& tbox = *toll.find_child("Box");
  // One string feeds both the line of text and the pay button, so the two cannot show different
  // prices.
  const std::string toll_price = std::to_string(game::kTollPrice);
  ui.text(tbox, "Price", "PAY " + toll_price + " TO OPEN THE BARRIER", {0, 130}, {660, 60}, 36,
          look::kMuted);
  ui.text(tbox, "CoinsCaption", "YOUR COINS", {-150, 60}, {240, 60}, 30, look::kMuted);
  ui.picture(tbox, "CoinIcon", "coins", {20, 60}, {56, 56}, look::kGold);
  // The amount and the message below it are placeholders until someone writes to them through the
  // hud pointers; the "0" is not read from the player's coins.
  hud.toll_coins = &ui.text(tbox, "TollCoins", "0", {150, 60}, {200, 70}, 48, look::kGold);
  hud.toll_message = &ui.text(tbox, "TollMessage", "", {0, -5}, {680, 50}, 28, look::kStop);
  b.in_box(tbox, "TollPay", "PAY " + toll_price, {0, -90}, {440, 100}, look::kGo, "coin");
  b.in_box(tbox, "TollFree", "OPEN FREE", {0, -205}, {440, 90}, look::kCalm, "unlock");
  hud.toll_panel = &toll;

  Entity& fuel = b.panel(canvas, "FuelPanel", {760, 640}, "FUEL", look::kAccent);
  Entity& fbox = *fuel.find_child("Box");
  // The backing stays whole while the gauge over it shrinks, so the empty part of the tank can be
  // seen. It is 560 by 50 round a gauge of 540 by 34.
  Entity& gauge_back = ui.node(fbox, "GaugeBack", {0, 130}, {560, 50});
  gauge_back.add<engine::Image>("pill").colour = look::kPanelLight;
  auto& gauge = ui.picture(fbox, "FuelPanelGauge", "", {0, 130}, {540, 34}, look::kGo);
  gauge.fill_method = engine::Image::FillMethod::Horizontal;
  // This gauge carries fuelfill while the one on the driving screen carries fuelbar; a change to
  // how the level is shown has to cover both types.
  gauge.entity().add<game::fuelfill>();
  hud.fuel_panel_gauge = &gauge.entity();
  ui.text(fbox, "CoinsCaption", "YOUR COINS", {-150, 60}, {240, 60}, 30, look::kMuted);
  ui.picture(fbox, "CoinIcon", "coins", {20, 60}, {56, 56}, look::kGold);
  hud.fuel_coins = &ui.text(fbox, "FuelCoins", "0", {150, 60}, {200, 70}, 46, look::kGold);
  hud.fuel_message = &ui.text(fbox, "FuelMessage", "", {0, 0}, {700, 50}, 28, look::kStop);
  b.in_box(fbox, "FuelBuy", "FULL TANK " + std::to_string(game::kTankPrice), {0, -80}, {500, 100},
           look::kGo, "fuel");
  b.in_box(fbox, "FuelFree", "FREE REFILL", {-130, -200}, {300, 90}, look::kCalm, "fuel");
  b.in_box(fbox, "FuelClose", "CLOSE", {170, -200}, {220, 90}, look::kPlain, "close");
  hud.fuel_panel = &fuel;

  Entity& fail = b.panel(canvas, "FailPanel", {720, 560}, b.words.failed, look::kStop);
  Entity& xbox = *fail.find_child("Box");
  hud.fail_reason = &ui.text(xbox, "FailReason", "", {0, 95}, {640, 60}, 34);
  b.in_box(xbox, "FailRestart", "RETRY", {0, -30}, {440, 100}, look::kCalm, "restart");
  b.in_box(xbox, "FailHome", "HOME", {0, -160}, {440, 100}, look::kPlain, "home");
  hud.fail_panel = &fail;

  // Without the two coin rows the box is 140 lower. The title follows its top edge, at 300 or 230
  // above the centre, and the buttons keep their places in both cases.
  Entity& done = b.panel(canvas, "CompletePanel", {800, b.words.coins ? 740.0f : 600.0f},
                         b.words.complete, look::kGold);
  Entity& dbox = *done.find_child("Box");
  // The reward and total labels exist only for levels with coins. Without them hud.reward and
  // hud.total are not set here, so check words.coins before writing to them.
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

  // Built without panel(), as it has no box, title or shade: a banner 330 below the top, with the
  // parked truck still in view.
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

// The size is the button's height. For 80 the caption is centred 56 below the button's centre and
// covers 42 to 70, so it starts 2 below the edge at 40.
void word_under(UiBuilder& ui, Entity& button, const std::string& word, float size) {
  constexpr float kWide = 124.0f;
  Entity& caption = ui.node(button, "Word", {0, -size * 0.5f - 16}, {kWide, 28});
  auto& back = caption.add<engine::Image>("pill");
  back.colour = look::kPanel;
  // The pill reaches beyond the button on both sides; if it caught the pointer it would take
  // touches meant for whatever lies under it.
  back.catches_pointer = false;
  ui.text(caption, "Text", word, {0, 0}, {kWide - 6, 28}, 20);
}

// The names are searched in the order the buttons were made, so of two with the same name the
// first is returned.
engine::Button* CityHud::button(const std::string& name) const {
  for (const auto& [n, b] : buttons)
    if (n == name) return b;
  // An unknown name throws instead of giving null, so callers can use the result without a check
  // and a misspelt name shows up at once.
  throw engine::Fault("the city HUD has no button \"" + name + "\"");
}

// Files a place for the element with both layouts' dashboards, mirrored for the second: {30, 255}
// from the bottom left becomes {-30, 255} from the bottom right. Both hud.controls must already be
// built, since their views are dereferenced unchecked, and the corners here must agree with those
// in control_layout.
void keep_over_steering(const CityHud& hud, Entity& button, glm::vec2 offset, glm::vec2 size) {
  for (int n = 0; n < 2; ++n) {
    auto& view = *hud.controls[n]->get<DashboardView>();
    view.over_steering.push_back({engine::Ref<Entity>(button),
                                  n == 0 ? kBottomLeft : kBottomRight,
                                  {n == 0 ? offset.x : -offset.x, offset.y},
                                  size});
  }
}

CityHud build_city_hud(UiBuilder& ui, engine::Vehicle& truck, const std::vector<MapRect>& map,
                       const HudWords& words) {
  // What is stored in it below are names and pointers to elements of the scene, not to the hud
  // itself, so it can be returned by value. The pointers hold as long as those elements do.
  CityHud hud;
  Builder b{ui, hud, words};
  engine::Scene& scene = ui.scene();
  Entity& canvas = engine::CanvasRoot::create(scene, "HUD");
  Entity& screen = ui.screen(canvas, "DrivingScreen");

  // The mission and the way still to go, on the left under the game's buttons:
  // the top's middle stays free for the turn sign in either orientation.
  Entity& badge = ui.node(screen, "LevelBadge", {0, 0}, {280, 90});
  // The second row of buttons, captions included, ends 250 down; this badge covers 350 to 440 and
  // the distance badge starts at 450.
  pin(badge, kTopLeft, {40, -350}, {280, 90});
  badge.add<engine::Image>("pill").colour = look::kPanel;
  ui.text(badge, "Caption", words.level, {-45, 0}, {170, 70}, 34, look::kMuted);
  hud.level_text = &ui.text(badge, "LevelText", "", {85, 0}, {90, 80}, 52, look::kAccent);

  Entity& drive = ui.screen(screen, "DriveControls");
  hud.drive_controls = &drive;
  // Both layouts are built and neither is hidden here, so choosing between them is left to whoever
  // holds hud.controls.
  for (int n = 0; n < 2; ++n) hud.controls[n] = &control_layout(ui, drive, n, truck);
  // One speed read-out in view, with the gear; the second rides in the pause
  // panel's dashboard.
  hud.kph = &readout(ui, drive, "Kph", kBottom, {0, 30}, {260, 90}, truck);

  // How far the way still runs.
  Entity& to_go = ui.node(screen, "DistanceBadge", {0, 0}, {300, 64});
  pin(to_go, kTopLeft, {30, -450}, {300, 64});
  to_go.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(to_go, "Icon", "marker", {-110, 0}, {44, 44}, look::kGold);
  hud.distance = &ui.text(to_go, "Distance", "", {25, 0}, {220, 60}, 38);
  hud.distance_badge = &to_go;
  // Hidden while there is no distance to show: its text starts empty.
  to_go.set_shown(false);

  minimap(b, screen, truck, map);
  game_buttons(b, screen);
  direction_signs(b, screen);
  // This has to come after game_buttons, which sets both control_buttons and mode_caption.
  auto& mode_view = hud.control_buttons->add<DashboardView>();
  mode_view.vehicle = engine::Ref<engine::Vehicle>(truck);
  mode_view.mode = engine::Ref<engine::Label>(*hud.mode_caption);
  // Clear of the truck, which stands in the middle of the view.
  // Above the steering, on whichever side the layout puts it (never over the pedals).
  const glm::vec2 start_size{300, 95};
  engine::Button& start = b.button(screen, "EngineStart", "START", kBottomLeft, {30, 255},
                                   start_size, look::kGo, "power");
  hud.engine_start = &start.entity();
  // The pin above places the button for layout 0 only; this call gives the views the place for
  // either layout.
  keep_over_steering(hud, start.entity(), {30, 255}, start_size);

  // A word to the driver over the road, and the coupling's own.
  for (int k = 0; k < 2; ++k) {
    // Below the minimap's lowest edge, so it covers no button in either orientation.
    Entity& n = ui.node(screen, k == 0 ? "Notice" : "TrailerAttached", {0, 0}, {640, 90});
    if (k == 0) {
      // The minimap's lowest edge is 510 down in the spot it is built in, so this leaves 50 below
      // it.
      pin(n, kTop, {0, -560}, {640, 90});
    } else {
      // Over the rig's load, not on it: near the top edge of a wide screen
      // (between the top buttons), below the minimap of an upright one. The
      // anchor's share of the height puts its top 60 down at 1080 and 540 down at 1920.
      pin(n, {0.5f, 3.0f / 7.0f}, {0, 506}, {640, 90});
    }
    n.add<engine::Image>("pill").colour = k == 0 ? look::kStop : look::kGo;
    auto& text = ui.text(n, "Text", k == 0 ? "" : "TRAILER ATTACHED", {0, 0}, {610, 84}, 44);
    n.set_shown(false);
    // The hud gets the label here, as the words change, but the element that was hidden is the
    // label's parent; showing the label alone brings nothing up. The trailer message has fixed
    // words, so its whole element is handed out.
    if (k == 0) hud.notice = &text;
    if (k == 1) hud.hitch_message = &n;
  }

  // Frames round the two mirror views, stretched with the screen like the views.
  const glm::vec4 views[2] = {{0.79f, 0.36f, 0.18f, 0.16f}, {0.03f, 0.36f, 0.18f, 0.16f}};
  const char* frames[2] = {"RightMirrorFrame", "LeftMirrorFrame"};
  for (int k = 0; k < 2; ++k) {
    Entity& f = scene.create(frames[k], &screen);
    auto& r = f.add<engine::Rect>();
    // The four numbers are left, bottom, width and height as shares of the screen: the right
    // mirror runs from 0.79 to 0.97 across and from 0.36 to 0.52 up.
    r.set_anchors({views[k].x, views[k].y}, {views[k].x + views[k].z, views[k].y + views[k].w});
    // The frame is 16 larger than the view in both directions, so its border shows round the
    // picture at any screen size.
    r.set_size_offset({16, 16});
    auto& img = f.add<engine::Image>("frame");
    img.colour = look::kPanelSolid;
    img.catches_pointer = false;
    f.set_shown(false);
    // Index 0 is the right mirror and 1 the left, the reverse of the order used for the control
    // layouts.
    hud.mirror_frames[k] = &f;
  }

  panels(b, scene);
  // The second read-out: the pause panel's dashboard.
  Entity& pbox = *hud.pause_panel->find_child("Box");
  // Needs panels() to have run, as it sets hud.pause_panel. Being a child of the pause box, this
  // read-out shows and hides with that panel.
  hud.kmh = &readout(ui, pbox, "Kmh", kBottom, {0, 20}, {260, 70}, truck);
  return hud;
}

}  // namespace scenes
