#include "scenes/traffic/traffic_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_triggers.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kGroundTile = 260.0f;  // big tiles: few entities, the renderer's cost is per draw

// The arguments are x first, then y, so the angle is measured from +z: (0, 1) gives 0 and (1, 0)
// gives 90 degrees.
float yaw_of(glm::vec2 d) { return glm::degrees(std::atan2(d.x, d.y)); }
glm::vec2 mid(glm::vec2 a, glm::vec2 b) { return (a + b) * 0.5f; }

// Splits a rectangle into equal tiles no longer than about kGroundTile: 1000 m gives 1000 / 260 =
// 3.85, so 4 tiles of 250 m. The 1e-3 taken off before rounding up keeps an exact multiple such as
// 520 m at 2 tiles when float error pushes the quotient just over 2.
void tile(Shapes& s, Entity& parent, const std::string& name, const std::string& material,
          glm::vec2 lo, glm::vec2 hi, float lift) {
  int nx = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / kGroundTile - 1e-3f)));
  int nz = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) / kGroundTile - 1e-3f)));
  glm::vec2 step{(hi.x - lo.x) / nx, (hi.y - lo.y) / nz};
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz)
      s.paint(&parent, name, material, lo + step * glm::vec2(ix + 0.5f, iz + 0.5f), step, 0.0f,
              lift);
}

void ground(Shapes& s, Entity& root, const TrafficCity& c) {
  Entity& g = s.group(&root, "Ground");
  glm::vec2 lo = c.ground_from, hi = c.ground_to, m = mid(lo, hi);
  Entity& land = s.group(&g, "Land", {m.x, 0.0f, m.y});
  land.add<engine::Body>(1.0f).set_kinematic(true);
  // The box is 1 m thick and centred at -0.5, which puts its top at height 0, level with the
  // grass.
  s.group(&land, "Land collider", {0.0f, -0.5f, 0.0f})
      .add<engine::BoxCollider>(glm::vec3(hi.x - lo.x, 1.0f, hi.y - lo.y));
  tile(s, g, "Grass", c.ground_material, lo, hi, 0.0f);
  // With the default corners, both zero, there is no water. The water lies 1.2 m below the land.
  if (c.water_to.x > c.water_from.x) tile(s, g, "Water", "water", c.water_from, c.water_to, -1.2f);
  // Walls along the edge of the land, so nothing drives off the map or into the sea.
  glm::vec2 size = hi - lo;
  // Each entry is centre x, centre z, size x, size z. The walls are 1 m thick and centred 0.5 m
  // outside the land, so their inner faces run exactly along its edge: for an edge at -500 the
  // wall spans -501 to -500.
  const glm::vec4 sides[] = {{lo.x - 0.5f, m.y, 1.0f, size.y},
                             {hi.x + 0.5f, m.y, 1.0f, size.y},
                             {m.x, lo.y - 0.5f, size.x, 1.0f},
                             {m.x, hi.y + 0.5f, size.x, 1.0f}};
  for (glm::vec4 w : sides)
    s.group(&g, "Edge wall", {w.x, 0.0f, w.y})
        .add<engine::BoxCollider>(glm::vec3(w.z, 3.0f, w.w),
                                  glm::vec3(0, Shapes::kSolidFloor + 1.5f, 0));
  // The striped edge runs along the low-z side of the land, 0.8 m deep from the border inwards.
  s.paint(&g, "Quay edge", "hazard", {m.x, lo.y + 0.4f}, {size.x, 0.8f}, 0.0f, 0.03f);
}

// Each road in pieces between its junctions, a centre line on each piece, one
// square of paving a junction.
void roads(Shapes& s, Entity& root, const TrafficCity& c) {
  Entity& g = s.group(&root, "Roads");
  std::vector<glm::vec2> junctions = c.junctions();
  for (const TrafficCity::Road& r : c.roads) {
    // The two ends of a road must differ, since a zero vector has no direction and everything
    // below is placed along d.
    glm::vec2 d = glm::normalize(r.to - r.from);
    float length = glm::distance(r.from, r.to);
    std::vector<float> cuts = {0.0f, length};
    // t is the junction's distance along this road. A junction counts as on the road if it lies
    // within 0.5 m of the centre-line; those within 0.5 m of an end are left out because 0 and
    // length are cuts already. A 200 m road with a junction at 80 m gets the cuts 0, 80 and 200,
    // so pieces of 80 and 120 m.
    for (glm::vec2 j : junctions) {
      float t = glm::dot(j - r.from, d);
      if (t > 0.5f && t < length - 0.5f && glm::length(r.from + d * t - j) < 0.5f)
        cuts.push_back(t);
    }
    // Junctions come in no particular order along this road, and the loop below takes neighbouring
    // cuts as the ends of a piece.
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      float a = cuts[i], b = cuts[i + 1];
      glm::vec2 at = r.from + d * ((a + b) * 0.5f);
      s.paint(&g, r.name, "asphalt", at, {r.width, b - a}, yaw_of(d), 0.02f);
      // The lines stop one road width short of each end of the piece, which keeps them off the
      // junction squares: an 80 m piece of a 16 m road carries 48 m of line. Pieces that would
      // leave 4 m or less get none.
      float line = b - a - 2.0f * r.width;
      if (line > 4.0f) {
        s.paint(&g, "Centre line", "paint_white", at, {0.25f, line}, yaw_of(d), 0.035f);
        // Two lanes each way: the lines between them, thinner.
        glm::vec2 side{d.y, -d.x};
        // A quarter of the width to each side of the centre gives four equal lanes: on a 16 m road
        // the lines lie 4 m from the middle.
        for (float k : {-0.25f, 0.25f})
          s.paint(&g, "Lane line", "paint_white", at + side * (k * r.width), {0.12f, line},
                  yaw_of(d), 0.035f);
      }
    }
  }
  for (glm::vec2 j : junctions) {
    float w = 0.0f;
    for (const TrafficCity::Road& r : c.roads) {
      glm::vec2 ab = r.to - r.from;
      // The nearest point is clamped to the road's ends here, because a road that merely ends at
      // the junction must count too. The square takes the width of the widest road that touches
      // it.
      float t = glm::clamp(glm::dot(j - r.from, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      if (glm::distance(r.from + ab * t, j) < 0.5f) w = std::max(w, r.width);
    }
    s.paint(&g, "Junction", "asphalt", j, {w, w}, 0.0f, 0.03f);
  }
}

void buildings(Shapes& s, Entity& root, const TrafficCity& c) {
  Entity& g = s.group(&root, "Buildings");
  for (const TrafficCity::Building& b : c.buildings) {
    // Boxes are placed by their centre, so half the height stands the building on the ground.
    s.solid(&g, "Building", Primitive::box, b.material, {b.at.x, b.size.y * 0.5f, b.at.y}, b.size);
    if (!b.roof.empty())
      s.mesh(&g, "Roof", Primitive::box, b.roof, {b.at.x, b.size.y + 0.2f, b.at.y},
             {b.size.x + 0.8f, 0.4f, b.size.z + 0.8f});
  }
  for (const TrafficCity::Line& w : c.walls) {
    glm::vec2 m = mid(w.from, w.to);
    s.solid(&g, "Wall", Primitive::box, "fence", {m.x, 1.25f, m.y},
            {0.4f, 2.5f, glm::distance(w.from, w.to)}, yaw_of(w.to - w.from));
  }
}

void areas(Shapes& s, Entity& root, const TrafficCity& c) {
  Entity& g = s.group(&root, "Areas");
  // Drivable areas lie slightly higher, so they show where they overlap other paving.
  for (const TrafficCity::Area& a : c.areas)
    s.paint(&g, a.name, a.material, mid(a.from, a.to), a.to - a.from, 0.0f,
            a.drive ? 0.015f : 0.01f);
  for (const TrafficCity::Area& lot : c.parking_lots) {
    glm::vec2 m = mid(lot.from, lot.to), size = lot.to - lot.from;
    for (float side : {-1.0f, 1.0f}) {
      s.paint(&g, "Lot line", "paint_white", {m.x, m.y + side * (size.y * 0.5f - 1.0f)},
              {size.x - 2.0f, 0.3f}, 0.0f, 0.03f);
      s.paint(&g, "Lot line", "paint_white", {m.x + side * (size.x * 0.5f - 1.0f), m.y},
              {0.3f, size.y - 2.0f}, 0.0f, 0.03f);
    }
    Entity& sign = s.group(&g, "Parking sign", {lot.from.x + 2.0f, 0.0f, lot.from.y + 2.0f});
    s.solid(&sign, "Pole", Primitive::cylinder, "post", {0, 2.0f, 0}, {0.2f, 4.0f, 0.2f});
    s.mesh(&sign, "Board", Primitive::box, "container_blue", {0, 4.2f, 0}, {1.6f, 1.6f, 0.1f});
  }
}

// Places one train on its own track beside the rail line. `side` is the track's offset in metres,
// positive to the right of the line's direction, and also picks the way it runs; `n` spreads the
// starting points.
TrafficWorld::Train train(Shapes& s, Entity& parent, const std::vector<glm::vec2>& rail, float side,
                          const char* tag, int n) {
  glm::vec2 d = glm::normalize(rail.back() - rail.front());
  glm::vec2 off = glm::vec2(d.y, -d.x) * side;
  std::vector<glm::vec3> points;
  for (glm::vec2 p : rail) points.push_back({p.x + off.x, 0.0f, p.y + off.y});
  // The train on the positive side takes the route backwards, so the two trains run in opposite
  // directions.
  if (side > 0) std::reverse(points.begin(), points.end());
  // Train 0 starts 15% and train 1 55% of the way along its own direction: 150 m and 550 m on a
  // 1000 m line. Just the first and last points are used, so the route has to be straight.
  glm::vec3 start = points.front() + (points.back() - points.front()) * (0.15f + 0.4f * n);
  Entity& t = s.group(&parent, std::string("Train ") + tag, start);
  t.set_tag(tag);
  t.add<engine::Body>(40000.0f).set_kinematic(true);
  constexpr int kCars = 4;
  constexpr float kCar = 16.0f;
  // The entity's origin is the middle of the locomotive and the wagons trail towards -z, at -16,
  // -32 and -48. The 64 m box is therefore centred at z = -24 and reaches from 8 to -56.
  t.add<engine::BoxCollider>(glm::vec3(3.0f, 3.6f, kCars * kCar),
                             glm::vec3(0, 2.4f, -kCar * (kCars - 1) * 0.5f));
  for (int k = 0; k < kCars; ++k) {
    float z = -k * kCar;
    s.mesh(&t, k == 0 ? "Locomotive" : "Wagon", Primitive::box,
           k == 0 ? "tank_red" : "container_grey", {0, 2.4f, z}, {3.0f, 3.6f, kCar - 1.0f});
  }
  auto& f = t.add<engine::PathFollower>();
  // The start lies between the two ends, so the looped path stays on the one straight track.
  f.points = {start, points.back(), points.front()};
  f.speed = 14.0f;
  f.loop = true;
  return {&t, &f};
}

void rail(Shapes& s, Entity& root, const TrafficCity& c, TrafficWorld& w) {
  Entity& g = s.group(&root, "Rail line");
  glm::vec2 d = glm::normalize(c.rail.to - c.rail.from), m = mid(c.rail.from, c.rail.to);
  float length = glm::distance(c.rail.from, c.rail.to), yaw = yaw_of(d);
  glm::vec2 side{d.y, -d.x};
  s.paint(&g, "Ballast", "post", m, {11.0f, length}, yaw, 0.012f);
  for (float track : {-2.5f, 2.5f})
    for (float r : {-0.75f, 0.75f}) {
      // The four rails lie 1.75 and 3.25 m to either side of the middle: two tracks centred at 2.5
      // m, each 1.5 m between rails.
      glm::vec2 p = m + side * (track + r);
      s.mesh(&g, "Rail", Primitive::box, "steel_grey", {p.x, 0.06f, p.y}, {0.12f, 0.1f, length},
             {0, yaw, 0});
    }
  for (const TrafficCity::Crossing& x : c.level_crossings()) {
    TrafficWorld::Crossing out;
    out.at = x.at;
    // The entity is turned along the rail, so in its local space z follows the track and x crosses
    // it. The trigger box and the posts below are given in that space.
    Entity& e = s.group(&g, "Level crossing", {x.at.x, 0.0f, x.at.y}, yaw);
    // The approach: a train anywhere within 70 m of the road sets the signals.
    e.add<engine::BoxCollider>(glm::vec3(11.0f, 4.0f, 140.0f),
                               glm::vec3(0, Shapes::kSolidFloor + 2.0f, 0), true);
    out.entity = &e;
    glm::vec2 rd = glm::normalize(x.road->to - x.road->from);
    // This is how far along the rail the road's edge lies from the crossing's centre. A 16 m road
    // gives 8 m when it crosses squarely and 16 m at 30 degrees, where the dot product is 0.5. For
    // a road nearly parallel to the rail the quotient would grow without bound, so a fixed 8 m
    // stands in.
    float across = std::fabs(glm::dot(rd, side)) > 0.1f
                       ? x.road->width * 0.5f / std::fabs(glm::dot(rd, side))
                       : 8.0f;
    // The count runs on over both posts, so the six lamps alternate throughout: red, green, red on
    // the first post and green, red, green on the second. Code that goes through `lamps` can tell
    // the colour from an even or odd index.
    int lamp = 0;
    for (float post : {-1.0f, 1.0f}) {
      // Posts stand beside the road on either side of the rail.
      glm::vec3 at{post * 8.0f, 0.0f, post * (across + 1.5f)};
      Entity& p = s.group(&e, "Crossing post", at);
      s.solid(&p, "Pole", Primitive::cylinder, "post", {0, 2.0f, 0}, {0.25f, 4.0f, 0.25f});
      s.mesh(&p, "Crossbuck", Primitive::box, "hazard", {0, 3.6f, 0}, {2.0f, 0.3f, 0.1f},
             {0, 0, 35});
      for (int k = 0; k < 3; ++k, ++lamp) {
        bool red = lamp % 2 == 0;
        Entity& l = s.mesh(&p, red ? "Red lamp" : "Green lamp", Primitive::sphere,
                           red ? "tail_light" : "guide_delivery", {-0.5f + 0.5f * k, 2.9f, 0.0f},
                           glm::vec3(0.32f));
        // A crossing starts open: green lamps shown, red ones hidden, and likewise the stop and go
        // signals below.
        l.set_shown(!red);
        out.lamps.push_back(&l);
      }
      // There is one pair of signals a crossing, on the first post, so `red` and `green` are set
      // once.
      if (post < 0) {
        out.red = &s.mesh(&p, "Stop signal", Primitive::box, "tail_light", {0, 4.4f, 0},
                          {0.6f, 0.6f, 0.2f});
        out.green = &s.mesh(&p, "Go signal", Primitive::box, "guide_delivery", {0, 5.1f, 0},
                            {0.6f, 0.6f, 0.2f});
        out.red->set_shown(false);
      }
    }
    // The record is copied into the list, so this must come after both posts have filled in its
    // lamps and signals.
    w.crossings.push_back(out);
  }
  // The trains follow the shared route "rail", while ballast and rails are drawn from c.rail; the
  // two must describe the same line. The offsets of 2.5 m likewise have to match the track centres
  // above.
  const std::vector<glm::vec2>& route = c.shared.route("rail");
  w.trains.push_back(train(s, g, route, 2.5f, "lights", 0));
  w.trains.push_back(train(s, g, route, -2.5f, "lights1", 1));
}

void toll_plaza(Shapes& s, Entity& root, const TrafficCity& c, TrafficWorld& w) {
  glm::vec2 at = c.toll_plaza.at;
  Entity& g = s.group(&root, "Toll plaza", {at.x, 0.0f, at.y});
  float half = c.toll_width * 0.5f;
  // With an 18 m toll width the booths stand at x = -11.5 and 11.5, their inner faces 10.2 m from
  // the middle, which leaves 1.2 m beside the roadway.
  for (float x : {-half - 2.5f, half + 2.5f}) {
    s.solid(&g, "Toll booth", Primitive::box, "warehouse_white", {x, 1.5f, 0.0f},
            {2.6f, 3.0f, 4.0f});
    // The booth's face is 1.3 m from its centre, so at 1.32 m the thin pane stands out of the side
    // facing the road.
    s.mesh(&g, "Booth window", Primitive::box, "glass", {x - (x > 0 ? 1.32f : -1.32f), 1.9f, 0.0f},
           {0.05f, 1.0f, 3.0f});
  }
  s.mesh(&g, "Canopy", Primitive::box, "roof_light", {0.0f, 6.5f, 0.0f},
         {c.toll_width + 10.0f, 0.5f, 12.0f});
  for (float x : {-half - 4.0f, half + 4.0f})
    s.solid(&g, "Canopy leg", Primitive::box, "steel_grey", {x, 3.25f, 0.0f}, {0.5f, 6.5f, 0.5f});
  // Triggers with other tags are passed over. The volumes go under the root and not under the
  // plaza's group, because their positions are the city's and the group's offset would be added to
  // them.
  for (size_t i = 0; i < c.shared.triggers.size(); ++i)
    if (c.shared.triggers[i].tag == "stop")
      w.toll_zones.push_back(&TrafficTriggers::build(s, &root, c.shared.triggers[i]));
}

void fuel_station(Shapes& s, Entity& root, const TrafficCity::Place& f) {
  // The station stands off the road's `side`, facing it.
  Entity& g = s.group(&root, f.name, {f.at.x, 0.0f, f.at.y}, f.yaw);
  // Side 1 gives x = -22 and side -1 gives 22. The other parts are offset from x by side as well,
  // so the station mirrors as a whole: for side 1 the shop is at -31, away from the road, and the
  // sign at -10, close to it.
  float x = -f.side * 22.0f;  // left of the road's heading is -x
  s.paint(&g, "Forecourt", "concrete", {x, 0.0f}, {26.0f, 40.0f}, 0.0f, 0.02f);
  s.mesh(&g, "Canopy", Primitive::box, "tank_red", {x, 5.6f, 0.0f}, {14.0f, 0.6f, 24.0f});
  for (float z : {-7.0f, 0.0f, 7.0f})
    s.solid(&g, "Pump", Primitive::box, "tank_white", {x, 0.9f, z}, {0.9f, 1.8f, 1.2f});
  s.solid(&g, "Shop", Primitive::box, "warehouse_white", {x - f.side * 9.0f, 2.0f, 14.0f},
          {6.0f, 4.0f, 10.0f});
  s.solid(&g, "Sign pole", Primitive::cylinder, "post", {x + f.side * 12.0f, 3.5f, -18.0f},
          {0.3f, 7.0f, 0.3f});
  s.mesh(&g, "Sign", Primitive::box, "marker", {x + f.side * 12.0f, 7.5f, -18.0f},
         {2.4f, 1.6f, 0.2f});
}

void police(Shapes& s, Entity& root, const TrafficCity& c, TrafficWorld& w) {
  Entity& g =
      s.group(&root, "Police checkpoint", {c.police.at.x, 0.0f, c.police.at.y}, c.police.yaw);
  s.solid(&g, "Police booth", Primitive::box, "warehouse_white", {11.0f, 1.5f, 6.0f},
          {3.0f, 3.0f, 3.0f});
  // The stripe is 0.05 m wider than the booth, so its faces stand just clear of the walls and do
  // not share a plane with them.
  s.mesh(&g, "Booth stripe", Primitive::box, "container_blue", {11.0f, 2.6f, 6.0f},
         {3.05f, 0.4f, 3.05f});
  Entity& car = s.group(&g, "Police car", {-12.0f, 0.0f, -6.0f});
  s.solid(&car, "Body", Primitive::box, "paint_white", {0, 0.8f, 0}, {1.9f, 1.0f, 4.6f});
  s.mesh(&car, "Cabin", Primitive::box, "container_blue", {0, 1.55f, -0.2f}, {1.7f, 0.6f, 2.4f});
  s.mesh(&car, "Beacon", Primitive::box, "tail_light", {0, 1.95f, -0.2f}, {1.0f, 0.2f, 0.3f});
  for (float z : {-10.0f, -6.0f, 6.0f, 10.0f})
    s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {-8.5f, 0.4f, z}, {0.45f, 0.7f, 0.45f});
  // The marks are the city's shared spots, so they hang on the group passed in, which has no
  // offset, and not on the checkpoint's turned group.
  auto mark = [&](const char* name, const char* spot) {
    const GroundSpot& p = c.shared.spot(spot);
    return &s.group(&root, name, p.position(), p.yaw);
  };
  w.officer = mark("Officer spot", "officer");
  w.talk = mark("PoliceTalk", "talk");
  w.walk = mark("PoliceWalk", "walk");
  w.police_camera = mark("PoliceCameraSpot", "police_camera");
  // The camera mark is lifted to a height of 4 m; its x and z stay where the layout put them.
  glm::vec3 spot = w.police_camera->local_position();
  w.police_camera->set_local_position({spot.x, 4.0f, spot.z});
}

void depot(Shapes& s, Entity& root, const TrafficCity& c, TrafficWorld& w) {
  const TrafficCity::Depot& d = c.depot;
  Entity& g = s.group(&root, "Depot gate", {d.gate.x, 0.0f, d.gate.y}, d.yaw);
  float half = d.width * 0.5f, leaf = d.width / d.doors;
  for (float x : {-half - 0.6f, half + 0.6f})
    s.solid(&g, "Gate post", Primitive::box, "bricks", {x, 2.0f, 0}, {1.2f, 4.0f, 1.2f});
  s.mesh(&g, "Gate sign", Primitive::box, "warehouse_blue", {0.0f, 4.6f, 0.0f},
         {d.width + 2.4f, 1.2f, 0.3f});
  // Three pairs of leaves, each hinged at its outer edge, swinging into the yard:
  // opened, they leave three lanes of `2 * leaf` between them.
  for (int k = 0; k < d.doors; ++k) {
    bool left = k % 2 == 0;
    // Even leaves hinge at their left end and odd ones at their right. With 24 m and 6 doors a
    // leaf is 4 m and the hinges are at -12, -4, -4, 4, 4 and 12, so leaves 0 and 1 close the span
    // from -12 to -4 between them. Each leaf is 0.3 m short, which leaves a gap where a pair
    // meets.
    float hinge = -half + leaf * (left ? k : k + 1);
    Entity& door = Barriers::gate_door(s, &g, "Door" + std::to_string(k), {hinge, 0.0f, 0.3f},
                                       left ? 0.0f : 180.0f, leaf - 0.3f, left ? 90.0f : -90.0f);
    w.door.push_back(&door);
  }
  // The yard's sliding gate to the street behind, in its south wall: it opens
  // for the truck or its trailer (the gate barrier script).
  Entity& bar = s.group(&root, "Yard gate", {d.back_gate.x, 0.0f, d.back_gate.y});
  // The box reaches 2 m past each end of the gate and 8 m to either side of the wall, so a truck
  // is noticed before it gets to the gate.
  bar.add<engine::BoxCollider>(glm::vec3(d.back_width + 4.0f, 4.0f, 16.0f),
                               glm::vec3(0, Shapes::kSolidFloor + 2.0f, 0), true);
  Entity& gate = Barriers::sliding_gate(s, &bar, "Sliding gate", {-d.back_width * 0.5f, 0.0f, 0.0f},
                                        0.0f, d.back_width);
  // The first pointer is the entity with the trigger box, the second the gate that slides.
  w.gate_barrier = &bar;
  w.gate_arm = &gate;
}

void harbour(Shapes& s, Entity& root, const TrafficCity& c) {
  static const char* kColours[] = {"container_red", "container_blue", "container_green",
                                   "container_orange", "container_grey"};
  constexpr float kWide = 2.6f, kLong = 12.5f, kHigh = 2.6f;
  Entity& g = s.group(&root, "Harbour");
  int n = 0;
  for (const TrafficCity::Stack& st : c.stacks) {
    glm::vec3 size{st.cols * kWide, st.tiers * kHigh, st.rows * kLong};
    Entity& block = s.group(&g, "Container stack", {st.at.x, 0.0f, st.at.y});
    // cut is the share of the stack's height below kSolidFloor. Taking it off the height and
    // moving the centre up by half of it makes the box run from that floor to the nominal top. A
    // stack needs at least one tier, as size.y is a divisor here.
    float cut = Shapes::kSolidFloor / size.y;
    block.add<engine::BoxCollider>(glm::vec3(size.x, size.y * (1 - cut), size.z),
                                   glm::vec3(0, size.y * (0.5f + cut * 0.5f), 0));
    // One box a column: a column of containers of one colour, tops uneven.
    for (int r = 0; r < st.rows; ++r)
      for (int k = 0; k < st.cols; ++k, ++n) {
        // The pattern is fixed, so the harbour looks the same on every run: in row 0 columns 0 and
        // 4 lose a tier, in row 1 column 3. The last tier is never taken away. The collider
        // ignores this and keeps the full height.
        int tiers = std::max(1, st.tiers - ((r * 7 + k * 3) % 4 == 0 ? 1 : 0));
        s.mesh(&block, "Containers", Primitive::box, kColours[n % 5],
               {-size.x * 0.5f + kWide * (k + 0.5f), kHigh * tiers * 0.5f,
                -size.z * 0.5f + kLong * (r + 0.5f)},
               {kWide - 0.1f, kHigh * tiers - 0.05f, kLong - 0.4f});
      }
  }
  for (const TrafficCity::Place& k : c.cranes) {
    Entity& crane = s.group(&g, "Quay crane", {k.at.x, 0.0f, k.at.y}, k.yaw);
    for (float x : {-5.0f, 5.0f})
      for (float z : {-4.0f, 4.0f})
        s.solid(&crane, "Leg", Primitive::box, "crane_yellow", {x, 9.0f, z}, {0.8f, 18.0f, 0.8f});
    s.mesh(&crane, "Beam", Primitive::box, "crane_yellow", {0.0f, 18.5f, 0.0f},
           {11.0f, 1.2f, 9.0f});
    // The boom runs from z = -34 to 6, so at yaw 0 it reaches out towards -z.
    s.mesh(&crane, "Boom", Primitive::box, "crane_yellow", {0.0f, 19.6f, -14.0f},
           {1.4f, 1.0f, 40.0f});
  }
}

// The caller keeps the returned group, so the barrier and its signs can be handled as one.
Entity& boundry(Shapes& s, Entity& root, const TrafficCity::Barrier& b) {
  Entity& g = s.group(&root, "Road closed", {b.at.x, 0.0f, b.at.y}, b.yaw);
  s.solid(&g, "Barrier", Primitive::box, "hazard", {0.0f, 1.0f, 0.0f}, {b.width, 1.2f, 0.6f});
  for (float x : {-0.5f, 0.5f})
    s.mesh(&g, "Sign", Primitive::box, "tank_red", {x * b.width * 0.6f, 2.1f, 0},
           {1.2f, 1.2f, 0.1f});
  return g;
}

void box_car(Shapes& s, Entity& parent, glm::vec3 at, float yaw, const char* paint) {
  Entity& car = s.group(&parent, "Parked car", at, yaw);
  s.solid(&car, "Body", Primitive::box, paint, {0, 0.75f, 0}, {1.9f, 0.9f, 4.4f});
  s.mesh(&car, "Cabin", Primitive::box, "glass", {0, 1.45f, -0.2f}, {1.7f, 0.6f, 2.2f});
}

// Builds the roadside scene named by the place's kind. The index goes into the entity's name, so
// two carts of one kind stay distinct. A name that matches no branch gets the pallets.
Entity& cart(Shapes& s, Entity& root, const TrafficCity::Place& p, int index) {
  Entity& g =
      s.group(&root, "Cart" + std::to_string(index) + " " + p.name, {p.at.x, 0.0f, p.at.y}, p.yaw);
  if (p.name == "roadworks") {
    for (float z : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
      s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {0.0f, 0.4f, z}, {0.45f, 0.7f, 0.45f});
    s.solid(&g, "Works board", Primitive::box, "hazard", {-1.5f, 0.9f, 0.0f}, {0.2f, 1.0f, 10.0f});
    s.mesh(&g, "Digger pit", Primitive::box, "sand", {-3.0f, 0.25f, 0.0f}, {2.5f, 0.5f, 6.0f});
  } else if (p.name == "parked_cars") {
    const char* paints[] = {"container_blue", "paint_white", "tank_red"};
    for (int k = 0; k < 3; ++k) box_car(s, g, {0.0f, 0.0f, -7.0f + 7.0f * k}, 0.0f, paints[k]);
  } else if (p.name == "crane_load") {
    s.solid(&g, "Crane truck", Primitive::box, "crane_yellow", {0, 1.5f, 0}, {2.6f, 2.2f, 10.0f});
    s.mesh(&g, "Jib", Primitive::box, "crane_yellow", {0, 7.0f, 4.0f}, {0.6f, 0.6f, 14.0f},
           {-35, 0, 0});
    s.solid(&g, "Load", Primitive::box, "container_orange", {0, 1.3f, 12.0f}, {2.5f, 2.6f, 6.0f});
  } else if (p.name == "market") {
    const char* roofs[] = {"tank_red", "container_green", "marker"};
    for (int k = 0; k < 3; ++k) {
      float z = -8.0f + 8.0f * k;
      s.solid(&g, "Stall", Primitive::box, "wood", {0, 0.5f, z}, {2.0f, 1.0f, 4.0f});
      s.mesh(&g, "Awning", Primitive::box, roofs[k], {0, 2.6f, z}, {2.6f, 0.15f, 4.6f});
    }
  } else if (p.name == "broken_bus") {
    s.solid(&g, "Bus", Primitive::box, "marker", {0, 1.7f, 0}, {2.5f, 2.9f, 11.0f});
    s.mesh(&g, "Windows", Primitive::box, "glass", {0, 2.2f, 0}, {2.55f, 0.9f, 9.5f});
    s.mesh(&g, "Warning triangle", Primitive::cone, "tank_red", {0, 0.35f, -9.0f},
           {0.6f, 0.6f, 0.1f});
  } else {  // pallets
    // The stacks stand 2 m apart from x = -5 to 5, with 0.8 m between them.
    for (int k = 0; k < 6; ++k)
      s.solid(&g, "Pallet stack", Primitive::box, k % 2 ? "wood" : "hay",
              {-5.0f + 2.0f * k, 0.6f, 0.0f}, {1.2f, 1.2f, 1.2f});
  }
  // Carts start hidden; whoever holds the list in TrafficWorld decides which are shown.
  g.set_shown(false);
  return g;
}

}  // namespace

TrafficWorld build_traffic_world(Shapes& s, const TrafficCity& c) {
  TrafficWorld w;
  Entity& root = s.group(nullptr, "City");
  w.root = &root;
  ground(s, root, c);
  areas(s, root, c);
  roads(s, root, c);
  buildings(s, root, c);
  rail(s, root, c, w);
  toll_plaza(s, root, c, w);
  // The group has no offset or turn of its own, so the helpers below can go on using city
  // positions under it.
  Entity& sites = s.group(&root, "Sites");
  for (const TrafficCity::Place& f : c.fuel_stations) fuel_station(s, sites, f);
  police(s, sites, c, w);
  depot(s, sites, c, w);
  harbour(s, root, c);
  w.boundry = &boundry(s, sites, c.boundry);
  Entity& carts = s.group(&root, "Carts");
  // The list keeps the layout's order, so w.carts[i] belongs to c.carts[i].
  for (size_t i = 0; i < c.carts.size(); ++i)
    w.carts.push_back(&cart(s, carts, c.carts[i], static_cast<int>(i)));
  Entity& furniture = s.group(&root, "Street furniture");
  for (const auto& row : c.lamp_rows)
    for (glm::vec2 p : TrafficCity::points_of(row)) street::lamp(s, furniture, p);
  // The number runs on across rows, so no two trees are given the same one.
  int n = 0;
  for (const auto& row : c.tree_rows)
    for (glm::vec2 p : TrafficCity::points_of(row)) street::tree(s, furniture, p, n++);
  return w;
}

}  // namespace scenes
