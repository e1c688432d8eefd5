/*
 * Builds the driving HUD and its panels, and returns a Hud of plain pointers to the pieces other
 * code wires or changes. build_hud puts down one canvas for the driving screen, one for the
 * delivery banner, and one above both for the pause and level-complete panels. Helpers fill the
 * driving screen in turn and store what they made in the shared Hud. Pedals, steering, minimap and
 * speed display are tied to the truck here, while the buttons get no action yet. Several pieces
 * are joined by finding a child by name, so those names have to stay in step.
 */
#include "scenes/gameplay/hud_builder.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/kit/minimap.h"
#include "engine/kit/pedal_button.h"
#include "engine/kit/steering_wheel_control.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/portrait_place.h"
#include "engine/ui/rect.h"
#include "scenes/build/dashboard_view.h"
#include "scenes/build/loading_panels.h"
#include "scenes/build/minimap_view.h"
#include "scenes/build/ui_builder.h"
#include "scenes/gameplay/district_layout.h"

namespace scenes {

namespace {

using engine::Entity;

// Where an element goes on a portrait screen (1080 wide, 1920 tall). The
// landscape row along the top would crowd a portrait screen's width, so its
// pieces come down under the minimap.
void portrait(Entity& e, glm::vec2 anchor, glm::vec2 offset) { portrait_place(e, anchor, offset); }
// Anchors are shares of the screen with y counted upward: {0, 1} is the top left corner, and an
// offset of -530 from it goes down.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kBottomMiddle{0.5f, 0.0f};

constexpr int kPanelsOrder = 10;  // over the driving screen, under the loading curtain
constexpr float kMapSize = 330.0f;
// The map inside the panel is 330 - 24 = 306 units across, so 180 m fills the 153 from its middle
// to an edge, or 0.85 units a metre.
constexpr float kMapRange = 180.0f;  // metres from the truck to the map's edge

// A control held while a finger is on it.
Entity& pedal(UiBuilder& ui, Entity& parent, const char* name, const char* picture, glm::vec2 at,
              glm::vec2 size, engine::Vehicle& truck, engine::Pedal which,
              glm::vec4 colour = look::kText) {
  // The steering arrows come through here too, as kLeft and kRight. The entity is returned so that
  // a caller can add to it, as the handbrake does with its letter.
  Entity& e = ui.node(parent, name, at, size);
  e.add<engine::Image>(picture).colour = colour;
  auto& p = e.add<engine::PedalButton>();
  p.vehicle = engine::Ref<engine::Vehicle>(truck);
  p.pedal = which;
  return e;
}

// The district drawn small: roads, paved areas and the water, laid out in
// metres on a layer the minimap view turns and scales.
void map_layer(UiBuilder& ui, Entity& map, const DistrictLayout& d) {
  // The size of 1 by 1 is no bound: the children lie far outside it, and the map around the layer
  // does the clipping.
  Entity& layer = ui.node(map, "Map layer", {0, 0}, {1, 1});
  auto rect = [&](const char* name, glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
    ui.picture(layer, name, "", at, size, colour).catches_pointer = false;
  };
  // Later pieces cover earlier ones, hence water, paved areas, roads, then buildings. The water's
  // two corners may come in either order, since abs keeps the size positive.
  if (d.has_water)
    rect("Water", (d.water_from + d.water_to) * 0.5f, glm::abs(d.water_to - d.water_from),
         {0.15f, 0.3f, 0.5f, 1});
  for (const auto& a : d.areas) rect("Area", a.at, a.size, {0.36f, 0.38f, 0.4f, 1});
  for (const auto& r : d.roads) {
    // The width is added on both axes, so a road reaches half a width past each end and fills the
    // corner where it meets another. With a width of 8, a road from (0, 0) to (100, 0) becomes 108
    // by 8. The rectangle is not turned, so roads have to run along an axis.
    glm::vec2 size = glm::abs(r.to - r.from) + glm::vec2(d.road_width);
    rect("Road", (r.from + r.to) * 0.5f, size, {0.82f, 0.84f, 0.86f, 1});
  }
  for (const auto& b : d.buildings)
    rect("Building", {b.at.x, b.at.z}, {b.size.x, b.size.z}, {0.2f, 0.22f, 0.26f, 1});
}

// Works from the outside in: the panel, the clipped map, then the layer in metres. The truck's
// arrow and the destination mark are children of the map, not of the layer, so the layer's scale
// and turn do not reach them.
void minimap(UiBuilder& ui, Hud& hud, Entity& screen, engine::Vehicle& truck,
             const DistrictLayout& d) {
  Entity& panel = ui.node(screen, "Minimap", ref(1730, 870), {kMapSize, kMapSize});
  panel.add<engine::Image>("panel").colour = look::kPanelSolid;
  Entity& map = ui.node(panel, "Minimap routes", {0, 0}, {kMapSize - 24, kMapSize - 24});
  map.add<engine::Image>("").colour = {0.22f, 0.34f, 0.18f, 1};
  // Without this, the parts of the district beyond the map's edge would be drawn across the
  // driving screen.
  map.get<engine::Rect>()->clips_children = true;
  auto& m = map.add<engine::Minimap>();
  m.target = engine::Ref<Entity>(truck.entity());
  m.range = kMapRange;
  map_layer(ui, map, d);
  // The way to go, drawn over the roads and under the marks.
  std::vector<engine::Ref<Entity>> segments;
  Entity& layer = *map.find_child("Map layer");
  // The view is given a fixed set of 24 strips, all hidden at first. As children of the layer they
  // are measured in metres, like the roads.
  for (int i = 0; i < 24; ++i) {
    auto& seg = ui.picture(layer, "Way", "", {0, 0}, {1, 1}, {0.2f, 0.75f, 1.0f, 0.95f});
    seg.catches_pointer = false;
    seg.entity().set_shown(false);
    segments.push_back(engine::Ref<Entity>(seg.entity()));
  }
  ui.picture(map, "You", "arrow_up", {0, 0}, {44, 44}, look::kAccent).catches_pointer = false;
  auto& marker = ui.picture(map, "Destination", "marker", {0, 0}, {56, 56}, look::kGold);
  marker.catches_pointer = false;
  // On a backing: white figures alone are lost against a bright sky.
  Entity& pill = ui.node(panel, "DistancePill", {0, -kMapSize * 0.5f - 36}, {210, 58});
  // The pill hangs from the panel because the map would clip it. Its middle is at -165 - 36 = -201
  // and its top at -172, 7 units below the panel.
  pill.add<engine::Image>("pill").colour = look::kPanel;
  auto& distance = ui.text(pill, "Distance", "", {0, 0}, {200, 50}, 36);
  auto& view = map.add<MinimapView>();
  view.map = engine::Ref<engine::Minimap>(m);
  view.layer = engine::Ref<Entity>(*map.find_child("Map layer"));
  view.marker = engine::Ref<Entity>(marker.entity());
  view.distance = engine::Ref<engine::Label>(distance);
  view.segments = segments;
  hud.minimap_panel = &panel;
  hud.minimap = &m;
}

// The three ways of steering share the lower left corner, and only the buttons start shown. The
// DashboardView gets all three, but its mode label is still unset when this returns; build_hud
// fills it in after control_buttons has made the button.
void drive_controls(UiBuilder& ui, Hud& hud, Entity& screen, engine::Vehicle& truck) {
  Entity& c = ui.screen(screen, "DriveControls");
  hud.drive_controls = &c;

  Entity& steer = ui.node(c, "SteerButtons", ref(270, 170), {500, 220});
  pedal(ui, steer, "SteerLeft", "arrow_left", {-125, 0}, {200, 200}, truck, engine::Pedal::kLeft);
  pedal(ui, steer, "SteerRight", "arrow_right", {125, 0}, {200, 200}, truck, engine::Pedal::kRight);
  Entity& wheel = ui.node(c, "SteeringWheel", ref(280, 240), {380, 380});
  wheel.add<engine::Image>("steering_wheel");
  wheel.add<engine::SteeringWheelControl>().vehicle = engine::Ref<engine::Vehicle>(truck);
  wheel.set_shown(false);
  Entity& tilt = ui.node(c, "TiltHint", ref(280, 170), {460, 120});
  tilt.add<engine::Image>("pill").colour = look::kPanel;  // reads over sky and road alike
  ui.text(tilt, "Text", "TILT TO STEER", {0, 0}, {460, 120}, 44, look::kMuted);
  tilt.set_shown(false);

  pedal(ui, c, "BrakePedal", "pedal_brake", ref(1545, 165), {170, 240}, truck,
        engine::Pedal::kBrake);
  pedal(ui, c, "GasPedal", "pedal_gas", ref(1775, 190), {180, 300}, truck, engine::Pedal::kGas);
  Entity& handbrake = pedal(ui, c, "Handbrake", "circle", ref(1545, 375), {120, 120}, truck,
                            engine::Pedal::kHandbrake, look::kStop);
  ui.text(handbrake, "Text", "P", {0, 0}, {120, 120}, 60);

  // The turn signals sit with the hazard lights and the horn, away from the
  // level badge, so they never read as previous and next level.
  hud.left_indicator =
      &ui.icon_button(c, "LeftIndicator", "indicator_left", ref(1090, 1005), 100, look::kPanel);
  hud.right_indicator =
      &ui.icon_button(c, "RightIndicator", "indicator_right", ref(1370, 1005), 100, look::kPanel);
  // This relies on icon_button naming its picture "Icon", as the result of find_child is followed
  // at once. The level manager is given these images, not the buttons.
  hud.left_indicator_image = hud.left_indicator->entity().find_child("Icon")->get<engine::Image>();
  hud.right_indicator_image =
      hud.right_indicator->entity().find_child("Icon")->get<engine::Image>();
  hud.hazard = &ui.button(c, "HazardButton", "HAZARD", ref(1230, 1005), {150, 80}, look::kStop);
  hud.horn = &ui.icon_button(c, "HornButton", "horn", ref(1510, 1005), 90, look::kPanel);
  hud.camera = &ui.icon_button(c, "CameraButton", "camera", ref(1835, 560), 110, look::kPanel);
  portrait(hud.left_indicator->entity(), kTopLeft, {420, -530});
  portrait(hud.hazard->entity(), kTopLeft, {565, -530});
  portrait(hud.right_indicator->entity(), kTopLeft, {710, -530});
  portrait(hud.horn->entity(), kTopLeft, {850, -530});

  // Under the level box, clear of the truck the camera has at the bottom middle.
  Entity& dial = ui.node(c, "Speedometer", ref(760, 890), {260, 130});
  portrait(dial, kBottomMiddle, {0, 540});  // over the pedals and the steering
  dial.add<engine::Image>("pill").colour = look::kPanel;
  auto& speed = ui.text(dial, "Speed", "0", {-35, 0}, {160, 120}, 72);
  ui.text(dial, "Unit", "km/h", {75, -15}, {100, 60}, 32, look::kMuted);

  auto& view = c.add<DashboardView>();
  view.vehicle = engine::Ref<engine::Vehicle>(truck);
  view.speed = engine::Ref<engine::Label>(speed);
  view.steer_buttons = engine::Ref<Entity>(steer);
  view.wheel = engine::Ref<Entity>(wheel);
  view.tilt_hint = engine::Ref<Entity>(tilt);
}

// These two buttons have a screen of their own, so they can be shown or hidden apart from the
// truck's controls.
void control_buttons(UiBuilder& ui, Hud& hud, Entity& screen) {
  Entity& c = ui.screen(screen, "ControlButtons");
  hud.control_buttons = &c;
  hud.pause = &ui.icon_button(c, "PauseButton", "pause", ref(85, 995), 110, look::kPanel);
  hud.control_mode = &ui.button(c, "ControlModeButton", "BUTTONS", ref(330, 995), {320, 100},
                                look::kPanel, "steering_wheel");
}

// A centred box on a shaded screen, hidden until shown.
Entity& panel(UiBuilder& ui, Entity& canvas, const char* name, glm::vec2 size, const char* title,
              glm::vec4 title_colour) {
  // The shaded screen is what gets shown and returned; callers reach the box by its name. The
  // backdrop goes in first so that the box lies over it.
  Entity& p = ui.screen(canvas, name, false);
  ui.backdrop(p, "", look::kShade);
  Entity& box = ui.node(p, "Box", {0, 0}, size);
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  // The title sits 80 below the top of the box at any height: a box 960 high has its top at 480
  // and its title at 400.
  ui.text(box, "Title", title, {0, size.y * 0.5f - 80}, {size.x - 60, 100}, 72, title_colour);
  return p;
}

}  // namespace

// The returned Hud owns nothing: its pointers are good only while the entities they point into
// exist.
Hud build_hud(UiBuilder& ui, engine::Vehicle& truck, const DistrictLayout& district) {
  Hud hud;
  engine::Scene& scene = ui.scene();
  Entity& canvas = engine::CanvasRoot::create(scene, "HUD");
  Entity& screen = ui.screen(canvas, "DrivingScreen");

  Entity& badge = ui.node(screen, "LevelBadge", ref(760, 1005), {260, 100});
  badge.add<engine::Image>("pill").colour = look::kPanel;
  ui.text(badge, "Caption", "LEVEL", {-40, 0}, {150, 80}, 40, look::kMuted);
  hud.level_number = &ui.text(badge, "LevelsNo", "", {70, 0}, {90, 90}, 60, look::kAccent);
  portrait(badge, kTopLeft, {180, -530});

  // The coupling's word to the driver, under the level badge for a moment.
  Entity& attached = ui.node(screen, "AttachedMessage", ref(960, 860), {640, 110});
  attached.add<engine::Image>("pill").colour = look::kGo;
  ui.text(attached, "Text", "TRAILER ATTACHED", {0, 0}, {620, 100}, 56);
  attached.set_shown(false);
  hud.attached_message = &attached;
  // The delivery's moment, on its own canvas: the driving screen is hidden then.
  Entity& moment = engine::CanvasRoot::create(scene, "Moment", kPanelsOrder - 1);
  // Order 9 keeps the banner just under the pause and level-complete panels, which are at 10.
  Entity& delivered = ui.node(moment, "DeliveredBanner", ref(960, 640), {900, 200});
  delivered.add<engine::Image>("pill").colour = look::kGo;
  ui.text(delivered, "Text", "DELIVERED!", {0, 0}, {880, 180}, 110);
  delivered.set_shown(false);
  hud.delivered_banner = &delivered;

  minimap(ui, hud, screen, truck, district);
  drive_controls(ui, hud, screen, truck);
  control_buttons(ui, hud, screen);
  // The view comes from drive_controls and the button from control_buttons, so the two can be
  // joined only after both have run.
  auto* dash = hud.drive_controls->get<DashboardView>();
  dash->mode = engine::Ref<engine::Label>(
      *hud.control_mode->entity().find_child("Text")->get<engine::Label>());

  Entity& panels = engine::CanvasRoot::create(scene, "Panels", kPanelsOrder);
  // Room under the buttons for the four sliders (music, effects, pedals, see the yard).
  Entity& pause = panel(ui, panels, "PausePanel", {760, 960}, "PAUSED", look::kText);
  Entity& pause_box = *pause.find_child("Box");
  hud.pause_panel = &pause;
  // The box is kept apart from the screen because the sliders go on it. The lowest button is
  // centred at 20 and 100 high, so it ends at -30 and leaves 450 units down to the box's edge.
  hud.pause_box = &pause_box;
  hud.resume =
      &ui.button(pause_box, "ContinueButton", "CONTINUE", {0, 250}, {480, 100}, look::kGo, "play");
  hud.pause_restart = &ui.button(pause_box, "RestartButton", "RESTART", {0, 135}, {480, 100},
                                 look::kCalm, "restart");
  hud.pause_home =
      &ui.button(pause_box, "HomeButton", "HOME", {0, 20}, {480, 100}, look::kPlain, "home");

  Entity& done = panel(ui, panels, "CompletePanel", {820, 760}, "LEVEL COMPLETE", look::kGold);
  Entity& done_box = *done.find_child("Box");
  hud.complete_panel = &done;
  ui.text(done_box, "RewardCaption", "REWARD", {-150, 150}, {300, 70}, 44, look::kMuted);
  hud.level_reward = &ui.text(done_box, "LevelReward", "", {150, 150}, {320, 80}, 60, look::kGold);
  ui.text(done_box, "TotalCaption", "TOTAL CASH", {-150, 60}, {300, 70}, 44, look::kMuted);
  hud.total_reward = &ui.text(done_box, "TotalReward", "", {150, 60}, {320, 80}, 60);
  hud.next_button = &ui.button(done_box, "NextButton", "NEXT LEVEL", {0, -70}, {520, 110},
                               look::kGo, "arrow_right");
  // The same button as an entity, which is the form the level manager takes.
  hud.next = &hud.next_button->entity();
  hud.complete_restart = &ui.button(done_box, "CompleteRestartButton", "RESTART", {-160, -215},
                                    {300, 100}, look::kCalm, "restart");
  hud.complete_home = &ui.button(done_box, "CompleteHomeButton", "HOME", {160, -215}, {300, 100},
                                 look::kPlain, "home");
  // The source sits on the panel itself, so showing the panel starts the jingle without a call to
  // play.
  auto& jingle = done.add<engine::SoundSource>();
  jingle.set_clip("reward");
  jingle.play_when_shown = true;
  hud.reward_jingle = &jingle;

  hud.loadings = build_loading_panels(ui);
  return hud;
}

}  // namespace scenes
