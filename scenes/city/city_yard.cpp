/*
 * Dresses the city map with working props and builds the on-screen controls that drive them. The
 * build function places a forklift, a sliding gate, an arrow sign and two checkpoints at spots
 * taken from the map, then hands the same truck list to the overhead marker, the headlight sets
 * and the brake. Each prop pairs plain meshes with a game script that is given references to the
 * entities it works on. The forklift comes before the HUD because its lift script is what the fork
 * buttons call, and the headlight sets come before the mode switches that reference them.
 */
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"
#include "game/city/barrior_open.h"
#include "game/city/brake.h"
#include "game/city/checkpoints.h"
#include "game/city/head_lights_dark.h"
#include "game/city/head_lights_dim.h"
#include "game/city/head_lights_off.h"
#include "game/city/lifter_up_down.h"
#include "game/city/moving_arrows.h"
#include "game/city/tractor_point.h"
#include "scenes/build/barriers.h"
#include "scenes/build/city_hud.h"
#include "scenes/build/shapes.h"
#include "scenes/build/ui_builder.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;
using engine::Ref;

// Anchors run from 0 to 1 across the parent with y upward, so an offset down from the top edge has
// a negative y.
constexpr glm::vec2 kTopLeft{0, 1}, kTopRight{1, 1};

// Triggers are skipped, so a volume below the entity can still notice the truck while the solid
// parts stop blocking it.
void solid_off(Entity& e) {
  std::vector<engine::BoxCollider*> solid;
  e.collect_in_children(solid, true);
  for (auto* c : solid)
    if (!c->trigger()) c->set_enabled(false);
}

// A forklift by the depot street's kerb whose fork runs between a low and a
// high marker on its mast.
game::LifterUpDown& forklift(Shapes& s, Entity& yard, glm::vec3 at, float yaw) {
  Entity& f = s.group(&yard, "Forklift", at, yaw);
  s.solid(&f, "Body", Primitive::box, "crane_yellow", {0, 1.0f, 0}, {1.4f, 1.6f, 2.4f});
  s.mesh(&f, "Seat guard", Primitive::box, "post", {0, 2.3f, -0.3f}, {1.3f, 0.1f, 1.4f});
  for (float x : {-0.45f, 0.45f})
    s.mesh(&f, "Mast", Primitive::box, "post", {x, 2.0f, 1.3f}, {0.12f, 3.6f, 0.15f});
  // The two markers are siblings of the fork, not its children, so they stay put while it moves.
  // They set a travel of 3.1, from 0.3 up to 3.4.
  Entity& low = s.group(&f, "Fork bottom", {0, 0.3f, 1.5f});
  Entity& high = s.group(&f, "Fork top", {0, 3.4f, 1.5f});
  // Starts exactly on the low marker. Both share the forklift as parent, so their local positions
  // can be compared directly.
  Entity& fork = s.group(&f, "Fork", low.local_position());
  for (float x : {-0.3f, 0.3f})
    s.mesh(&fork, "Tine", Primitive::box, "steel_grey", {x, 0, 0.6f}, {0.12f, 0.06f, 1.2f});
  // The pallet and crate hang under the fork group, so they ride with it without any code of their
  // own.
  s.mesh(&fork, "Pallet", Primitive::box, "wood", {0, 0.12f, 0.6f}, {1.1f, 0.14f, 1.1f});
  s.mesh(&fork, "Crate", Primitive::box, "container_orange", {0, 0.6f, 0.6f}, {1.0f, 0.8f, 1.0f});
  auto& lift = f.add<game::LifterUpDown>();
  lift.speed = 0.8f;
  lift.fork = Ref<Entity>(fork);
  lift.targetUp = Ref<Entity>(high);
  lift.targetDown = Ref<Entity>(low);
  return lift;
}

void sliding_gate(Shapes& s, Entity& yard, const CityMap& m, float x, float z) {
  // Across the street, sliding back onto the north pavement.
  Entity& gate = Barriers::sliding_gate(s, &yard, "Yard gate", {x, 0.0f, z + m.road_width * 0.5f},
                                        90.0f, m.road_width);
  solid_off(gate);  // the truck is held by nothing but its driver: the panel never stops it
  // Half of the volume's height of 6 is added, so its underside rests on the solid floor level.
  float lift = Shapes::kSolidFloor + 3.0f;
  Entity& v = s.group(&yard, "Yard gate volume", {x, lift, z});
  // A trigger 36 long along the street, reaching 18 to either side of the gate, so a truck enters
  // it well before the panel.
  v.add<engine::BoxCollider>(glm::vec3(36.0f, 6.0f, m.road_width), glm::vec3(0.0f), true);
  // The gate entity itself must carry an AnimController, as the result of the lookup is
  // dereferenced at once.
  v.add<game::BarriorOpen>().door =
      Ref<engine::AnimController>(*gate.get<engine::AnimController>());
}

// A sign of three chevrons lit one after another, pointing the way on.
void arrow_sign(Shapes& s, Entity& parent, glm::vec3 at, float yaw) {
  Entity& g = s.group(&parent, "Arrow sign", at, yaw);
  for (float x : {-1.6f, 1.6f})
    s.mesh(&g, "Leg", Primitive::cylinder, "post", {x, 1.3f, 0}, {0.15f, 2.6f, 0.15f});
  s.mesh(&g, "Board", Primitive::box, "rubber", {0, 3.3f, 0}, {4.2f, 1.6f, 0.15f});
  auto& arrows = g.add<game::MovingArrows>();
  arrows.speed = 0.4f;
  Entity* stages[3];
  for (int k = 0; k < 3; ++k) {
    // Stages stand at x = -1.2, 0 and 1.2, and at z = 0.1 they sit just proud of the board, whose
    // face is at 0.075.
    Entity& st = s.group(&g, "Stage " + std::to_string(k + 1), {-1.2f + 1.2f * k, 3.3f, 0.1f});
    // The turn of -90 about z lays the cone's tip along +x, the same way the stages are numbered,
    // so the lighting order and the chevrons agree.
    s.mesh(&st, "Chevron", Primitive::cone, "guide", {0, 0, 0}, {0.9f, 1.0f, 0.1f}, {0, 0, -90});
    stages[k] = &st;
  }
  arrows.one = Ref<Entity>(*stages[0]);
  arrows.two = Ref<Entity>(*stages[1]);
  arrows.three = Ref<Entity>(*stages[2]);
}

// An arch over the road: red until the truck goes through, then green, once.
void checkpoint(Shapes& s, Entity& parent, const CityMap& m, glm::vec2 at, float yaw, int k) {
  float lift = Shapes::kSolidFloor + 3.0f;
  Entity& c = s.group(&parent, "Checkpoint " + std::to_string(k), {at.x, lift, at.y}, yaw);
  c.add<engine::BoxCollider>(glm::vec3(m.road_width, 6.0f, 3.0f), glm::vec3(0.0f), true);
  // With a road 10 wide, half is 6, the beam is 15 long and the posts stand at 7.5 either side,
  // right under the beam's ends.
  float half = m.road_width * 0.5f + 1.0f;
  for (const char* state : {"Checkpoint waiting", "Checkpoint passed"}) {
    bool passed = std::string(state) == "Checkpoint passed";
    // Drops the arch back to ground level, since its parent is raised to the trigger's centre.
    // Heights inside it are then measured from the road.
    Entity& arch = s.group(&c, state, {0, -lift, 0});
    const char* mat = passed ? "guide_delivery" : "tail_light";
    s.mesh(&arch, "Beam", Primitive::box, mat, {0, 6.2f, 0}, {half * 2.0f + 3.0f, 0.5f, 0.4f});
    s.mesh(&arch, "Flag", Primitive::box, mat, {0, 5.5f, 0}, {2.4f, 0.9f, 0.1f});
    // Both arches fill the same place, so just the waiting one may be shown at the start.
    arch.set_shown(!passed);
  }
  // Its posts stand off the kerbs; trucks swinging wide out of a turn brush past them.
  for (float x : {-half - 1.5f, half + 1.5f})
    s.mesh(&c, "Arch post", Primitive::box, "post", {x, 3.0f - lift, 0}, {0.4f, 6.0f, 0.4f});
  auto& sound = c.add<engine::SoundSource>();
  sound.set_clip("beep");
  c.add<game::checkpoints>().checkpointsounds = Ref<engine::SoundSource>(sound);
}

// Each truck's two headlight sets: dipped, and full for the dark.
void light_sets(Shapes& s, Entity& truck, std::vector<Entity*>& dim, std::vector<Entity*>& dark) {
  // The lamps are set against the grille's depth, and a truck without one falls back to 3.5 ahead
  // of its origin.
  Entity* grille = truck.find_child("Grille");
  float front = grille ? grille->local_position().z : 3.5f;
  for (int full = 0; full < 2; ++full) {
    Entity& set = s.group(&truck, full ? "Headlights dark" : "Headlights dim");
    for (float x : {-0.9f, 0.9f})
      s.mesh(&set, "Glow", Primitive::box, "lamp", {x, 1.25f, front + 0.06f},
             glm::vec3(0.5f, 0.3f, 0.04f) * (full ? 1.2f : 1.0f));
    float reach = full ? 14.0f : 6.0f;
    // The patch starts 1 ahead of the front whatever its reach. With the front at 3.5, the dipped
    // beam covers 4.5 to 10.5 and the full one 4.5 to 18.5.
    s.paint(&set, "Beam", "lamp", {0, front + 1.0f + reach * 0.5f}, {2.8f + reach * 0.15f, reach},
            0.0f, 0.06f);
    set.set_shown(false);
    (full ? dark : dim).push_back(&set);
  }
}

Entity& pin(Entity& e, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  e.get<engine::Rect>()->place(anchor, offset, size);
  return e;
}

// A button held down: `down` on the press, `up` on the release.
void hold(engine::Button& b, std::function<void()> down, std::function<void()> up) {
  // The handlers keep their own copies of both callbacks, because the parameters are gone by the
  // time the button is pressed.
  auto& l = b.entity().add<engine::PointerListener>();
  l.down.add([down](const engine::PointerEvent&) { down(); }, &l);
  l.up.add([up](const engine::PointerEvent&) { up(); }, &l);
}

}  // namespace

// The map must have sites named "gate" and "toll". Of the roadside record, just the tractor point
// is filled in here.
void build_city_yard(Shapes& s, UiBuilder& ui, const CityHud& hud, const CityMap& m,
                     const std::vector<Entity*>& trucks, Roadside& out) {
  Entity& yard = s.group(nullptr, "Yard");
  const CityMap::Site& depot = m.site("gate");
  glm::vec2 street = depot.spot.at;
  game::LifterUpDown& lifter =
      forklift(s, yard, {street.x + 35.0f, 0.0f, street.y + m.road_width * 0.5f + 5.0f}, 180.0f);
  // The gate's volume is centred 48 along x from the depot spot, so it spans 30 to 66 from it.
  sliding_gate(s, yard, m, street.x + 48.0f, street.y);
  const CityMap::Site& toll = m.site("toll");
  arrow_sign(s, yard, {toll.spot.at.x + m.road_width * 0.5f + 3.0f, 0.0f, toll.spot.at.y - 40.0f},
             toll.spot.heading + 180.0f);
  int k = 0;
  for (float z : {-300.0f, 250.0f}) checkpoint(s, yard, m, {m.ring, z}, 0.0f, k++);

  // High over the map, the truck's marker for a camera looking down on the city.
  Entity& marker = s.group(nullptr, "Tractor point", {0, game::TractorPoint::kHeight, 0});
  // Tipped 90 about x, the cone lies flat for a view from above: 24 wide, 30 long and 6 thick.
  s.mesh(&marker, "Arrow", Primitive::cone, "marker", {0, 0, 0}, {24.0f, 30.0f, 6.0f}, {90, 0, 0});
  auto& point = marker.add<game::TractorPoint>();
  for (Entity* t : trucks) point.Truck.push_back(Ref<Entity>(*t));
  out.tractor_point = &marker;

  // The HUD: headlight modes, a brake to hold and the forklift's fork.
  Entity& panel = ui.screen(*hud.control_buttons, "YardControls");
  std::vector<Entity*> dim, dark;
  // Adds one entry per truck to each list, in truck order.
  for (Entity* t : trucks) light_sets(s, *t, dim, dark);
  struct Mode {
    const char* name;
    const char* caption;
  };
  // The order matters: the loop below picks the script for each mode by its index here.
  const Mode modes[] = {{"LightsDim", "DIM"}, {"LightsDark", "FULL"}, {"LightsOff", "OFF"}};
  std::vector<Entity*> switches;
  for (int i = 0; i < 3; ++i) {
    // The mode's script works when shown: a button shows its own and hides the others.
    Entity& mode = ui.scene().create(std::string(modes[i].name) + "Mode", &panel);
    // Every mode gets both lists through the common base, whichever script it is. The three tests
    // cover each index of the loop, so the pointer is set before it is used.
    game::HeadLightSets* sets = nullptr;
    if (i == 0) sets = &mode.add<game::HeadLightsDim>();
    if (i == 1) sets = &mode.add<game::HeadLightsDark>();
    if (i == 2) sets = &mode.add<game::HeadLightsOff>();
    for (Entity* e : dim) sets->LightDim.push_back(Ref<Entity>(*e));
    for (Entity* e : dark) sets->LightDark.push_back(Ref<Entity>(*e));
    // Hidden only after its lists are filled, so no mode takes effect until its button is clicked.
    mode.set_shown(false);
    switches.push_back(&mode);
  }
  for (int i = 0; i < 3; ++i) {
    engine::Button& b = ui.button(panel, std::string(modes[i].name) + "Button", modes[i].caption,
                                  {0, 0}, {136, 55}, look::kPanel, "headlights");
    // A step of 144 for buttons 136 wide leaves a gap of 8, putting them at x = 40, 184 and 328.
    pin(b.entity(), kTopLeft, {40.0f + 144.0f * i, -270}, {136, 55});
    Entity* own = switches[static_cast<size_t>(i)];
    // The list is captured by value, as the local vector no longer exists when a click arrives.
    b.on_click(
        [switches, own] {
          // Hiding comes first because the list includes this button's own mode. Done the other
          // way round, the loop would hide it again.
          for (Entity* e : switches) e->set_shown(false);
          own->set_shown(true);
        },
        nullptr);
  }
  auto& brake = panel.add<game::brake>();
  for (Entity* t : trucks) brake.Car.push_back(Ref<Entity>(*t));
  engine::Button& brake_button =
      ui.icon_button(panel, "HandBrakeButton", "pedal_brake", {0, 0}, 80, look::kStop);
  pin(brake_button.entity(), kTopRight, {-430, -100}, {80, 80});
  word_under(ui, brake_button.entity(), "HOLD", 80);
  // The script lives on the panel that also holds the button, so the handlers keep a plain pointer
  // to it.
  game::brake* br = &brake;
  hold(
      brake_button, [br] { br->BrakeStart(); }, [br] { br->BrakeEnd(); });
  engine::Button& up = ui.icon_button(panel, "LiftUpButton", "arrow_up", {0, 0}, 64, look::kCalm);
  // Beside the engine's START, over the steering buttons' corner.
  keep_over_steering(hud, up.entity(), {360, 280}, {64, 64});
  word_under(ui, up.entity(), "FORK UP", 64);
  engine::Button& down =
      ui.icon_button(panel, "LiftDownButton", "arrow_down", {0, 0}, 64, look::kCalm);
  keep_over_steering(hud, down.entity(), {490, 280}, {64, 64});
  word_under(ui, down.entity(), "FORK DOWN", 64);
  game::LifterUpDown* l = &lifter;
  // Each fork button pairs its own press with its own release, so letting go of one direction
  // never calls the other's release.
  hold(
      up, [l] { l->LifterUpPress(); }, [l] { l->LifterUpRelease(); });
  hold(
      down, [l] { l->LifterDownPress(); }, [l] { l->LifterDownRelease(); });
}

}  // namespace scenes
