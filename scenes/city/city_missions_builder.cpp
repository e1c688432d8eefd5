/*
 * Turns the mission data into hidden scene objects and hands back pointers to them. For each
 * mission, build_city_missions makes a layout group, fills it with spots, finish beacon, route
 * markers, volumes, guides and bay props, hides it, and then makes a trailer that waits far off
 * the map. The carts and map signs come last, under a group of their own. Spots are flat map
 * positions, and heights are measured from zero, so whatever hangs under a lifted volume has to
 * take the lift off again.
 */
#include "scenes/city/city_missions_builder.h"

#include <string>

#include "engine/kit/trailer.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "scenes/build/barriers.h"
#include "scenes/build/cargo_builder.h"
#include "scenes/build/shapes.h"
#include "scenes/build/truck_builder.h"
#include "scenes/city/city_data.h"
#include "scenes/city/mission_guidance.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// Where the trailers wait, hidden, before a mission places its own.
constexpr glm::vec3 kTrailerPark{0.0f, 0.0f, -2000.0f};

// A spot is two-dimensional: its second coordinate becomes z, and the height is zero.
Entity& at_spot(Shapes& s, Entity& parent, const std::string& name, const CitySpot& sp) {
  return s.group(&parent, name, {sp.at.x, 0.0f, sp.at.y}, sp.heading);
}

// Call this before the volume gets another child, since the barrier is looked up by its place as
// first child; volume() therefore runs it ahead of the wall and the paint.
void toll_barrier(Shapes& s, Entity& volume, const CityMission::Volume& v) {
  // The zone's first child holds the barrier, whose own entity carries the
  // controller: the first child's first child. It stands past the zone's far
  // edge, so a truck held in the zone waits clear of the arm.
  float half = v.size.x * 0.5f;
  // The same sum as in volume(), which raises the zone by it; -lift brings the barrier back to
  // height zero. Change both together or the barrier floats or sinks.
  float lift = Shapes::kSolidFloor + v.size.y * 0.5f;
  Entity& holder = s.group(&volume, "Barrier holder", {0.0f, -lift, v.size.z * 0.5f + 4.0f});
  Entity& barrier = Barriers::toll_barrier(s, &holder, "Toll barrier", {-half - 0.4f, 0.0f, 0.0f},
                                           0.0f, v.size.x + 0.2f);
  // The zone's drag holds the truck, not the arm: trucks come through it both ways.
  std::vector<engine::BoxCollider*> solid;
  barrier.collect_in_children(solid, true);
  for (auto* c : solid) c->set_enabled(false);
}

// Builds one volume of a mission as a tagged box. The name carries both numbers because tags
// repeat: volume 2 of mission 3, tagged "fail", becomes "Mission3 fail 2".
void volume(Shapes& s, Entity& layout, int mission, int k, const CityMission::Volume& v,
            const CityMap& map) {
  // The box is centred on its entity, so half its height is added to rest its underside on the
  // solid floor: a box 6 high has its centre 3 above it.
  float lift = Shapes::kSolidFloor + v.size.y * 0.5f;
  Entity& e =
      s.group(&layout, "Mission" + std::to_string(mission) + " " + v.tag + " " + std::to_string(k),
              {v.spot.at.x, lift, v.spot.at.y}, v.spot.heading);
  e.set_tag(v.tag);
  e.add<engine::BoxCollider>(v.size, glm::vec3(0.0f), true);
  if (v.barrier) toll_barrier(s, e, v);
  if (v.has_wall) {
    // The wall the volume raises while the truck is inside; solid, unseen.
    Entity& wall = s.scene().create("Pair wall", &e);
    wall.set_position({v.wall_at.x, lift, v.wall_at.y});
    // With no turn of its own, the wall keeps the volume's heading.
    wall.set_local_rotation(glm::quat(1, 0, 0, 0));
    wall.add<engine::BoxCollider>(v.wall_size).set_enabled(false);
  }
  if (v.tag == "fail") mark_failure(s, e, v, map, lift);
  // The mark hangs from the lifted volume, so -lift takes it down to height zero and 0.035 keeps
  // it just above the ground.
  if (v.tag == "parking")
    s.paint(&e, "Bay mark", "guide_delivery", {0, 0}, {4.4f, 9.6f}, 0.0f, -lift + 0.035f);
}

// The cone is turned over and spans heights 4 to 6, the cylinder 6 to 12, so together they form
// one arrow pointing down at the spot. A parking mission gets the bay's colour and no finish line.
Entity& finish_beacon(Shapes& s, Entity& layout, const CitySpot& sp, bool parking) {
  Entity& e = at_spot(s, layout, "Endpoint", sp);
  const char* mat = parking ? "guide_delivery" : "marker";
  s.mesh(&e, "Beacon", Primitive::cylinder, mat, {0, 9.0f, 0}, {0.6f, 6.0f, 0.6f});
  s.mesh(&e, "Pointer", Primitive::cone, mat, {0, 5.0f, 0}, {1.8f, 2.0f, 1.8f}, {180, 0, 0});
  if (!parking) s.paint(&e, "Finish line", "hazard", {0, 0}, {12.0f, 1.5f}, 0.0f, 0.04f);
  return e;
}

// What a parking task sets round its bay: trucks parked in the bays beside it,
// and the loading dock it backs up to.
void parking_prop(Shapes& s, Entity& layout, const CityMission::Prop& p) {
  Entity& g = at_spot(s, layout, p.kind == "dock" ? "Loading dock" : "Parked truck", p.spot);
  if (p.kind == "dock") {
    // The shed's wall behind the bay, its door and the rubber bumpers a truck backs up to.
    s.solid(&g, "Dock wall", Primitive::box, "warehouse_white", {0, 3.0f, -1.0f},
            {9.0f, 6.0f, 2.0f});
    // The wall's face is at z = 0; the door reaches out to 0.07, so the two surfaces do not
    // flicker in one plane.
    s.mesh(&g, "Dock door", Primitive::box, "steel_grey", {0, 2.2f, 0.02f}, {3.6f, 3.6f, 0.1f});
    // The platform ends at z = 1.6, where the bumpers begin; they reach 1.8, so they are the
    // foremost part.
    s.solid(&g, "Dock platform", Primitive::box, "concrete", {0, 0.6f, 0.8f}, {9.0f, 1.2f, 1.6f});
    for (float x : {-1.6f, 1.6f})
      s.mesh(&g, "Bumper", Primitive::box, "rubber", {x, 0.9f, 1.7f}, {0.5f, 0.6f, 0.2f});
    s.paint(&g, "Dock line", "hazard", {0, 4.0f}, {4.4f, 0.4f}, 0.0f, 0.035f);
    return;
  }
  // A cab and its box trailer, nose toward the aisle.
  s.solid(&g, "Cab", Primitive::box, "container_blue", {0, 1.8f, 6.0f}, {2.5f, 3.0f, 2.8f});
  // The box ends at z = 4.2 and the cab starts at 4.6, which leaves the gap between them.
  s.solid(&g, "Box", Primitive::box, "warehouse_white", {0, 2.3f, -1.8f}, {2.6f, 3.2f, 12.0f});
  for (float x : {-1.1f, 1.1f})
    for (float z : {5.5f, -5.0f, -6.3f})
      s.mesh(&g, "Tyre", Primitive::wheel, "rubber", {x, 0.52f, z}, {0.6f / 0.35f, 1.04f, 1.04f});
}

// Trailers wait 20 apart along x, so their 2.5 wide decks stay clear of one another: trailer 3
// stands at x = 60, z = -2000.
Entity& trailer(Shapes& s, int i, const std::string& load, float mass) {
  engine::Trailer& tr = scenes::TruckBuilder::trailer(s.scene(), "Trailer" + std::to_string(i),
                                                      kTrailerPark + glm::vec3(i * 20.0f, 0, 0));
  Entity& t = tr.entity();
  t.set_tag("Trailer");
  engine::Body& body = *t.get<engine::Body>();
  body.set_mass(mass);  // the load is felt: the truck pulls and brakes what it carries
  // Kinematic, so neither gravity nor a knock moves it while it waits.
  body.set_kinematic(true);
  s.mesh(&t, "Deck", Primitive::box, "trailer_deck", {0, 1.45f, 0}, {2.5f, 0.3f, 12.0f});
  for (float x : {-1.25f, 1.25f}) {
    s.mesh(&t, "Side rail", Primitive::box, "hazard", {x, 1.45f, 0}, {0.06f, 0.3f, 12.0f});
    s.mesh(&t, "Tail light", Primitive::box, "tail_light", {x * 0.85f, 1.2f, -6.02f},
           {0.3f, 0.15f, 0.04f});
  }
  // Its top, at 1.305, just enters the deck's underside at 1.3, so no gap shows.
  s.mesh(&t, "Kingpin plate", Primitive::box, "rubber", {0, 1.28f, 4.8f}, {1.2f, 0.05f, 1.2f});
  for (const auto& w : tr.wheels)
    if (Entity* e = w.visual.get()) {
      float r = 0.52f / 0.5f;
      s.mesh(e, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, {0.6f / 0.35f, r, r});
    }
  for (float x : {-1.0f, 1.0f})
    s.mesh(&t, "Leg", Primitive::box, "post", {x, 0.75f, 3.2f}, {0.18f, 1.3f, 0.18f});
  // The load itself is switched on and only the trailer is hidden, so showing the trailer brings
  // the load with it.
  CargoBuilder::build(s, t, load).set_shown(true);
  t.set_shown(false);
  return t;
}

// A kind that matches none of the three names gets the barrier with two cones.
Entity& cart(Shapes& s, Entity& parent, int k, const CityMissions::Prop& p) {
  Entity& g = at_spot(s, parent, "Cart" + std::to_string(k) + " " + p.kind, p.spot);
  if (p.kind == "forklift") {
    s.solid(&g, "Body", Primitive::box, "crane_yellow", {0, 1.0f, 0}, {1.4f, 1.6f, 2.4f});
    s.mesh(&g, "Mast", Primitive::box, "post", {0, 1.8f, 1.3f}, {1.0f, 3.0f, 0.15f});
  } else if (p.kind == "cargo_cart") {
    s.solid(&g, "Cart", Primitive::box, "wood", {0, 0.7f, 0}, {2.0f, 1.0f, 3.5f});
    s.mesh(&g, "Load", Primitive::box, "container_blue", {0, 1.6f, 0}, {1.8f, 0.8f, 3.0f});
  } else if (p.kind == "barrels") {
    // Two by two: b % 2 picks the column and its colour, b / 2 the row, so barrel 3 stands at
    // (0.5, 0.5). Barrels 0.8 wide at a spacing of 1 leave 0.2 between them.
    for (int b = 0; b < 4; ++b)
      s.solid(&g, "Barrel", Primitive::cylinder, b % 2 ? "tank_red" : "container_blue",
              {(b % 2) * 1.0f - 0.5f, 0.6f, (b / 2) * 1.0f - 0.5f}, {0.8f, 1.2f, 0.8f});
  } else {
    s.solid(&g, "Barrier", Primitive::box, "hazard", {0, 0.6f, 0}, {4.0f, 1.0f, 0.4f});
    for (float x : {-2.5f, 2.5f})
      s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {x, 0.4f, 0}, {0.5f, 0.8f, 0.5f});
  }
  g.set_shown(false);
  return g;
}

// The board starts at 2.8 and the post ends at 3.2, so they overlap and the board does not seem to
// hover.
Entity& map_sign(Shapes& s, Entity& parent, int k, const CitySpot& sp) {
  Entity& g = at_spot(s, parent, "Map sign " + std::to_string(k), sp);
  s.mesh(&g, "Post", Primitive::cylinder, "post", {0, 1.6f, 0}, {0.2f, 3.2f, 0.2f});
  s.mesh(&g, "Board", Primitive::box, "guide_delivery", {0, 3.6f, 0}, {3.2f, 1.6f, 0.12f});
  g.set_shown(false);
  return g;
}

}  // namespace

// The builder names its markers through this function too, so a lookup by name stays in step with
// the layout. Both numbers count from 0.
std::string route_marker(int mission, int k) {
  return "Mission" + std::to_string(mission) + "Way" + std::to_string(k);
}

// The mission lists run in parallel: entry n of levels, trailers, starts, endpoints, approach and
// delivery belongs to mission n, so each pass must add one entry to each. Carts and map signs
// follow their own data lists instead.
MissionAnchors build_city_missions(Shapes& s, const CityMissions& data, const CityMap& map) {
  MissionAnchors a;
  Entity& root = s.group(nullptr, "Missions");
  for (size_t i = 0; i < data.missions.size(); ++i) {
    const CityMission& m = data.missions[i];
    int n = static_cast<int>(i);
    Entity& layout = s.group(&root, "Mission" + std::to_string(n));
    at_spot(s, layout, "truckpos", m.truck);
    at_spot(s, layout, "trailerpos", m.trailer_spot);
    a.starts.push_back(&at_spot(s, layout, "Startposition", m.start));
    a.endpoints.push_back(&finish_beacon(s, layout, m.end, m.parking));
    for (size_t k = 0; k < m.route.size(); ++k)
      s.group(&layout, route_marker(n, static_cast<int>(k)), {m.route[k].x, 0.0f, m.route[k].y});
    // Volumes are copied because the hitching one gets another spot here, while the mission data
    // stays as it was.
    for (size_t k = 0; k < m.volumes.size(); ++k) {
      CityMission::Volume v = m.volumes[k];
      // The hitching volume lies round the coupled pose, where a truck backed
      // under the trailer's nose stands.
      if (v.tag == "attach") v.spot = m.start;
      volume(s, layout, n, static_cast<int>(k), v, map);
    }
    // The empty entries come first so that the guidance call has this mission's own slots to work
    // on. Don't keep a reference to them past this pass: the next push_back may move the list's
    // storage.
    a.approach.push_back(nullptr);
    a.delivery.push_back(nullptr);
    build_mission_guidance(s, layout, n, m, map, a.approach.back(), a.delivery.back());
    for (const CityMission::Prop& p : m.props) parking_prop(s, layout, p);
    layout.set_shown(false);
    a.levels.push_back(&layout);
    // The trailer is not put under the layout, so showing or hiding the layout leaves it alone; it
    // has its own switch.
    a.trailers.push_back(&trailer(s, n, m.trailer, m.trailer_mass));
  }
  // These also stand outside the layouts, and each is hidden singly, so one can be shown without
  // the others.
  Entity& props = s.group(nullptr, "Mission props");
  for (size_t k = 0; k < data.carts.size(); ++k)
    a.carts.push_back(&cart(s, props, static_cast<int>(k), data.carts[k]));
  for (size_t k = 0; k < data.map_signs.size(); ++k)
    a.map_signs.push_back(&map_sign(s, props, static_cast<int>(k), data.map_signs[k]));
  return a;
}

}  // namespace scenes
