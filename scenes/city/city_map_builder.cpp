/*
 * Builds the whole city scene from a CityMap under one root entity: ground, roads, district
 * blocks, railway, harbour, street furniture, parking lots and finally the mission sites. The
 * sites' builders work in a local frame turned to the site's heading, and those with parts the
 * missions need hand them back to be stored in CityAnchors. build_city_map fills the anchors with
 * every police stop and gate and selects the first of each; choose_mission_sites can then be
 * called with the same map to select those a mission uses.
 */
#include "scenes/city/city_map_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "scenes/build/barriers.h"
#include "scenes/build/figures.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/city/city_data.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kGroundTile = 164.0f;
constexpr float kRoadPiece = 24.0f;  // two dashes of the centre line

void ground(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Ground");
  glm::vec2 lo = m.ground_from, hi = m.ground_to;
  // Rounding up keeps a tile at or below kGroundTile: a side of 2000 gives 13 tiles of about
  // 153.8. The minimum of one avoids dividing by zero when the ground has no extent.
  int nx = std::max(1, int(std::ceil((hi.x - lo.x) / kGroundTile)));
  int nz = std::max(1, int(std::ceil((hi.y - lo.y) / kGroundTile)));
  glm::vec2 step{(hi.x - lo.x) / nx, (hi.y - lo.y) / nz};
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz)
      s.paint(&g, "Grass", m.ground_material, lo + step * glm::vec2(ix + 0.5f, iz + 0.5f), step,
              0.0f, 0.0f);
  // One box carries the whole ground, however many tiles are painted. It is 1 thick and centred at
  // -0.5, so its top is at y 0.
  Entity& floor = s.group(&g, "Floor", {(lo.x + hi.x) * 0.5f, -0.5f, (lo.y + hi.y) * 0.5f});
  floor.add<engine::BoxCollider>(glm::vec3(hi.x - lo.x, 1.0f, hi.y - lo.y));
  // The edge of the land: a wall the truck cannot leave by.
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 1 are the low and high z edges, running along x; 2 and 3 are the low and high x
    // edges.
    bool along_x = side < 2;
    float at = side % 2 ? (along_x ? hi.y : hi.x) : (along_x ? lo.y : lo.x);
    glm::vec3 pos = along_x ? glm::vec3((lo.x + hi.x) * 0.5f, 3.0f, at)
                            : glm::vec3(at, 3.0f, (lo.y + hi.y) * 0.5f);
    glm::vec3 size =
        along_x ? glm::vec3(hi.x - lo.x, 6.0f, 1.0f) : glm::vec3(1.0f, 6.0f, hi.y - lo.y);
    s.group(&g, "Edge", pos).add<engine::BoxCollider>(size);
  }
}

void roads(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Roads");
  const float r = m.ring;
  auto line = [&](bool north_south, float at) {
    // The piece count is rounded and the length then fitted to it, so the pieces fill the line
    // exactly from -r to r. A ring of 700 gives 58 pieces of about 24.14, close enough to
    // kRoadPiece for the dashes to look right.
    int n = std::max(1, int(std::round(2 * r / kRoadPiece)));
    float piece = 2 * r / n;
    for (int i = 0; i < n; ++i) {
      float t = -r + piece * (i + 0.5f);
      glm::vec2 c = north_south ? glm::vec2(at, t) : glm::vec2(t, at);
      s.paint(&g, "Road", "road", c, {m.road_width, piece}, north_south ? 0.0f : 90.0f, 0.02f);
    }
  };
  for (float x : m.x_lines()) line(true, x);
  for (float z : m.z_lines()) line(false, z);
  for (float x : m.x_lines())
    for (float z : m.z_lines())
      s.paint(&g, "Junction", "asphalt", {x, z}, {m.road_width + 0.4f, m.road_width + 0.4f}, 0.0f,
              0.03f);
}

void rail(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Rail");
  // rail_span holds the line's two ends along x, the smaller first; otherwise the length comes out
  // negative.
  float len = m.rail_span.y - m.rail_span.x;
  float mid = (m.rail_span.x + m.rail_span.y) * 0.5f;
  s.paint(&g, "Ballast", "concrete_raw", {mid, m.rail_z}, {len, 5.0f}, 0.0f, 0.015f);
  for (float off : {-0.75f, 0.75f})
    s.mesh(&g, "Rail", Primitive::box, "steel_grey", {mid, 0.06f, m.rail_z + off},
           {len, 0.12f, 0.12f});
  // Level crossings: a striped band over every avenue and the ring (their
  // signals are the roadside's, which the train works).
  for (float x : m.x_lines()) {
    Entity& crossing = s.group(&g, "Level crossing", {x, 0.0f, m.rail_z});
    // The bands are placed relative to the crossing, 4 to each side of the track, outside the
    // ballast's half width of 2.5.
    s.paint(&crossing, "Crossing", "hazard", {0, -4.0f}, {m.road_width, 0.8f}, 0.0f, 0.035f);
    s.paint(&crossing, "Crossing", "hazard", {0, 4.0f}, {m.road_width, 0.8f}, 0.0f, 0.035f);
  }
}

void harbour(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Harbour");
  glm::vec2 c = (m.water_from + m.water_to) * 0.5f, size = glm::abs(m.water_to - m.water_from);
  s.paint(&g, "Water", "water", c, size, 0.0f, 0.05f);
  // The quay fills the strip from the ring road's outer edge to the water, so water_from must be
  // the water's west side and lie beyond that edge: 707 with a ring of 700 and a road of 14.
  const float quay_from = m.ring + m.road_width * 0.5f, edge = m.water_from.x;
  s.paint(&g, "Quay", "concrete", {(quay_from + edge) * 0.5f, c.y}, {edge - quay_from, size.y},
          0.0f, 0.012f);
  // The quay's edge: a kerb with a yellow line along it and bollards.
  s.mesh(&g, "Quay edge", Primitive::box, "concrete_raw", {edge - 0.5f, 0.3f, c.y},
         {1.0f, 0.6f, size.y});
  s.paint(&g, "Quay line", "marker", {edge - 1.6f, c.y}, {0.4f, size.y}, 0.0f, 0.03f);
  // The kerb's top is at 0.6 and a bollard is 0.6 high, so a centre at 0.9 stands it on the kerb.
  for (float z = m.water_from.y + 10.0f; z < m.water_to.y; z += 25.0f)
    s.mesh(&g, "Bollard", Primitive::cylinder, "pipe_black", {edge - 1.0f, 0.9f, z},
           {0.5f, 0.6f, 0.5f});
  // Ship-to-shore cranes on the quay, their booms out over the moored ship.
  for (float z : {-450.0f, -300.0f, 150.0f, 300.0f, 450.0f}) {
    // The crane's parts are relative to a point 6 inland of the edge. Its boom reaches from 11
    // inland to 55 out, past the ship's far side at 53.
    Entity& crane = s.group(&g, "Crane", {edge - 6.0f, 0.0f, z});
    for (float dx : {-4.0f, 4.0f})
      for (float dz : {-6.0f, 6.0f})
        s.mesh(&crane, "Leg", Primitive::box, "crane_yellow", {dx, 16.0f, dz}, {1.0f, 32.0f, 1.0f});
    s.mesh(&crane, "Machinery", Primitive::box, "paint_white", {0, 34.0f, 0}, {10.0f, 4.0f, 13.0f});
    s.mesh(&crane, "Boom", Primitive::box, "crane_yellow", {28.0f, 36.5f, 0}, {66.0f, 1.6f, 2.0f});
    s.mesh(&crane, "Back stay", Primitive::box, "crane_yellow", {-10.0f, 36.5f, 0},
           {12.0f, 1.6f, 2.0f});
  }
  s.mesh(&g, "Ship", Primitive::box, "hull_navy", {edge + 40.0f, 4.0f, 0.0f},
         {26.0f, 10.0f, 220.0f});
  s.mesh(&g, "Bridge house", Primitive::box, "paint_white", {edge + 40.0f, 14.0f, -95.0f},
         {20.0f, 10.0f, 14.0f});
  // Seven rows from z -80 to 76, spaced 26 for containers 24.4 long. The hull's deck is at y 9, so
  // the lower tier is centred at 10.3 and the upper one 2.6 above it.
  for (float z = -80.0f; z < 100.0f; z += 26.0f)
    for (int t = 0; t < 2; ++t)
      s.mesh(&g, "Deck containers", Primitive::box, t ? "box_blue" : "box_orange",
             {edge + 40.0f, 10.3f + 2.6f * t, z}, {20.0f, 2.55f, 24.4f});
}

void lamps_and_trees(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Street lamps");
  float off = m.road_width * 0.5f + 2.0f;
  std::vector<float> xs = m.x_lines(), zs = m.z_lines();
  // Tells whether a point along one road is within a road's width of a crossing road's centre
  // line, which keeps lamps out of junctions.
  auto near_line = [&](float v, const std::vector<float>& ls) {
    for (float l : ls)
      if (std::fabs(v - l) < m.road_width) return true;
    return false;
  };
  // Clear of the kerb a truck's trailer sweeps in a turn: the posts stop nothing.
  for (float x : xs)
    for (float z = -m.ring; z <= m.ring; z += m.lamps_every) {
      // With 14 wide roads the lamp at -700 is dropped, as it stands on the ring's junction, and
      // the first one left is at -655 when the spacing is 45.
      if (near_line(z, zs) || std::fabs(z - m.rail_z) < 12.0f) continue;
      street::lamp(s, g, {x + off, z}, false);
    }
  Entity& t = s.group(&root, "Trees");
  int n = 0;
  for (float side : {-1.0f, 1.0f})
    for (float v = -m.ring; v <= m.ring; v += m.trees_every) {
      // The row of trees stands 5 outside the ring road's outer edge, at 712 with the default
      // sizes.
      float ring = m.ring + m.road_width * 0.5f + 5.0f;
      for (glm::vec2 p : {glm::vec2(v, side * ring), glm::vec2(-ring, v)}) {
        if (p.x > m.ring) continue;  // the quay side stays open
        street::leafy_tree(s, t, p, n++, false);
      }
    }
}

// Turns a spot's compass heading into the builder's yaw.
float yaw_of(const CitySpot& sp) { return sp.heading; }

void toll_plaza(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Toll plaza", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  for (float side : {-1.0f, 1.0f}) {
    // On a 14 wide road a booth is centred 9 from the middle and its inner wall is at 7.7, clear
    // of the lane. The window's centre at 7.68 puts the glass just proud of that wall.
    s.solid(&g, "Booth", Primitive::box, "warehouse_white", {side * (road * 0.5f + 2.0f), 1.5f, 0},
            {2.6f, 3.0f, 4.0f});
    s.mesh(&g, "Booth window", Primitive::box, "glass", {side * (road * 0.5f + 0.68f), 1.9f, 0},
           {0.05f, 1.0f, 2.6f});
  }
  s.mesh(&g, "Canopy", Primitive::box, "steel_grey", {0, 6.2f, 0}, {road + 8.0f, 0.6f, 10.0f});
  for (float side : {-1.0f, 1.0f})
    s.mesh(&g, "Canopy column", Primitive::box, "post", {side * (road * 0.5f + 3.5f), 3.0f, 4.0f},
           {0.5f, 6.0f, 0.5f});
  // Local +Z is the way the site faces, so a truck driving that way meets this line before the
  // booths.
  s.paint(&g, "Stop line", "paint_white", {0, -3.0f}, {road, 0.6f}, 0.0f, 0.04f);
}

void fuel_station(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  // Beside the road, on its right-hand side for the way the site faces.
  Entity& g =
      s.group(&root, "Fuel station", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  // With a 14 wide road this is 16, the centre line of canopy, columns and pumps. The forecourt
  // then covers 8 to 24 and the shop begins at 25.
  float x = road * 0.5f + 9.0f;
  s.mesh(&g, "Canopy", Primitive::box, "tank_red", {x, 5.5f, 0}, {12.0f, 0.8f, 22.0f});
  for (float z : {-8.0f, 8.0f})
    s.solid(&g, "Column", Primitive::box, "paint_white", {x, 2.6f, z}, {0.6f, 5.2f, 0.6f});
  for (float z : {-4.0f, 4.0f})
    s.solid(&g, "Pump", Primitive::box, "tank_white", {x, 0.9f, z}, {1.0f, 1.8f, 0.7f});
  s.solid(&g, "Shop", Primitive::box, "warehouse_white", {x + 14.0f, 2.5f, 0},
          {10.0f, 5.0f, 16.0f});
  s.paint(&g, "Forecourt", "asphalt", {x, 0}, {16.0f, 30.0f}, 0.0f, 0.018f);
  // The stop on the road itself, where the mission's volume holds the truck.
  s.paint(&g, "Fuel bay", "guide", {0, 0}, {road - 2.0f, 1.2f}, 0.0f, 0.04f);
}

// Returns the officer, not the checkpoint's group, since he is what the anchors keep.
Entity& police_checkpoint(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g = s.group(&root, "Police checkpoint", {site.spot.at.x, 0.0f, site.spot.at.y},
                      yaw_of(site.spot));
  float x = road * 0.5f + 4.0f;
  s.solid(&g, "Booth", Primitive::box, "warehouse_blue", {x + 2.0f, 1.6f, 0}, {3.0f, 3.2f, 3.0f});
  // The car has its own group, so its parts are placed from the car's centre and it can be moved
  // as one.
  Entity& car = s.group(&g, "Police car", {x, 0.0f, -10.0f});
  s.solid(&car, "Body", Primitive::box, "paint_white", {0, 0.8f, 0}, {1.9f, 1.0f, 4.6f});
  s.mesh(&car, "Roof", Primitive::box, "hull_navy", {0, 1.55f, -0.2f}, {1.7f, 0.5f, 2.4f});
  s.mesh(&car, "Light bar", Primitive::box, "guide", {0, 1.9f, -0.2f}, {1.2f, 0.15f, 0.3f});
  // The cones stand 0.5 inside the road's edge, unlike the booth and the car, which are off the
  // road.
  for (float z : {-6.0f, 6.0f})
    s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {road * 0.5f - 0.5f, 0.4f, z},
           {0.5f, 0.8f, 0.5f});
  // The officer by the booth, with the walk and talk of a police stop.
  Entity& man = Figures::figure(s, &g, "Policeman", {road * 0.5f + 1.0f, 0.0f, 2.0f}, -90.0f,
                                Figures::officer());
  Figures::officer_controller(man);
  return man;
}

// Returns the six doors in a fixed order: 0 to 2 from the left pillar inwards, then 3 to 5 from
// the right pillar inwards.
std::vector<Entity*> depot(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Depot gate", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  for (float side : {-1.0f, 1.0f}) {
    s.solid(&g, "Gate pillar", Primitive::box, "bricks", {side * (road * 0.5f + 0.8f), 2.5f, 0},
            {1.4f, 5.0f, 1.4f});
    // Each fence runs from 9 to 65 from the middle of a 14 wide road, starting just beyond the
    // pillar, whose outer face is at 8.5.
    s.solid(&g, "Fence", Primitive::box, "fence", {side * (road * 0.5f + 30.0f), 1.3f, 0},
            {56.0f, 2.6f, 0.2f});
  }
  s.mesh(&g, "Gate sign", Primitive::box, "warehouse_blue", {0, 5.6f, 0},
         {road + 3.0f, 1.2f, 0.3f});
  s.solid(&g, "Gatehouse", Primitive::box, "warehouse_white", {road * 0.5f + 6.0f, 1.6f, 6.0f},
          {4.0f, 3.2f, 4.0f});
  // Six doors folding back from the middle, three a side; they open once played.
  std::vector<Entity*> doors;
  const float width = road / 6.0f;
  for (int d = 0; d < 6; ++d) {
    bool left = d < 3;
    // The right-hand doors hang the other way round, so all swing away from the truck.
    float hinge = left ? -road * 0.5f + width * d : road * 0.5f - width * (d - 3);
    doors.push_back(&Barriers::gate_door(s, &g, "Gate door " + std::to_string(d),
                                         {hinge, 0.0f, 0.0f}, left ? 0.0f : 180.0f, width - 0.1f,
                                         left ? 90.0f : -90.0f));
  }
  // The gate's drag holds the truck while the doors swing; they never stop it.
  for (Entity* door : doors) {
    std::vector<engine::BoxCollider*> solid;
    door->collect_in_children(solid, true);
    // Only the colliders already on the doors are switched off, so this has to follow the building
    // of all six.
    for (auto* c : solid) c->set_enabled(false);
  }
  return doors;
}

Entity& road_closed(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Road closed", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  s.solid(&g, "Barrier", Primitive::box, "hazard", {0, 1.0f, 0}, {road + 2.0f, 1.2f, 0.4f});
  for (float x : {-road * 0.5f, 0.0f, road * 0.5f})
    s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {x, 0.4f, -1.2f}, {0.5f, 0.8f, 0.5f});
  return g;
}

void ramp(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Wrong-way ramp", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  // The ramp is a flat painted patch; nothing here raises a slope or blocks the way.
  s.paint(&g, "Ramp", "asphalt", {0, 0}, {road, 16.0f}, 0.0f, 0.02f);
  // The pitch of 90 degrees stands the disc upright beside the road, facing along it.
  s.mesh(&g, "No entry", Primitive::cylinder, "tail_light", {road * 0.5f + 1.0f, 2.6f, 0},
         {1.2f, 0.1f, 1.2f}, {90, 0, 0});
}

void lots(Shapes& s, Entity& root, const CityMap& m) {
  for (const auto& lot : m.lots) {
    Entity& g = s.group(&root, "Parking " + lot.name);
    s.paint(&g, "Lot", "asphalt", lot.at, lot.size, 0.0f, 0.015f);
    for (const auto& bay : lot.bays) {
      // The lot's group is given no position, so the bay's map coordinates can be used as they
      // are.
      Entity& b = s.group(&g, "Bay", {bay.spot.at.x, 0.0f, bay.spot.at.y}, bay.spot.heading);
      for (float x : {-2.4f, 2.4f})
        s.paint(&b, "Bay line", "paint_white", {x, 0}, {0.2f, 10.0f}, 0.0f, 0.03f);
      // The end line closes the bay at local -Z, so the open end is on the side the bay's heading
      // points to.
      s.paint(&b, "Bay end", "paint_white", {0, -5.0f}, {5.0f, 0.2f}, 0.0f, 0.03f);
    }
  }
}

}  // namespace

// Creates the root first, since everything else hangs below it, and returns the anchors that later
// code uses to reach the parts missions work with.
CityAnchors build_city_map(Shapes& s, const CityMap& m) {
  CityAnchors a;
  Entity& root = s.group(nullptr, "City");
  a.root = &root;
  ground(s, root, m);
  roads(s, root, m);
  build_city_districts(s, root, m);
  rail(s, root, m);
  harbour(s, root, m);
  lamps_and_trees(s, root, m);
  lots(s, root, m);
  Entity& sites = s.group(&root, "Sites");
  // Policemen and gates are stored in the order of m.sites. nearest_of_kind counts in that same
  // order, so adding or skipping an entry here would shift a mission to the wrong site. A kind
  // with no branch builds nothing.
  for (const auto& site : m.sites) {
    if (site.kind == "toll") toll_plaza(s, sites, site, m.road_width);
    if (site.kind == "fuel") fuel_station(s, sites, site, m.road_width);
    if (site.kind == "police") {
      // The officer and the camera spot are pushed together, so one index serves both lists.
      a.policemen.push_back(&police_checkpoint(s, sites, site, m.road_width));
      a.police_camera_spots.push_back(&s.group(
          &sites, "Police camera spot", {site.spot.at.x, 0.0f, site.spot.at.y}, site.spot.heading));
    }
    if (site.kind == "gate") a.gates.push_back(depot(s, sites, site, m.road_width));
    // With several boundary sites all are built, but the anchor keeps the last.
    if (site.kind == "boundary") a.boundary = &road_closed(s, sites, site, m.road_width);
    if (site.kind == "ramp") ramp(s, sites, site, m.road_width);
  }
  // The first of each kind is the default until a mission chooses. Without police sites or gates
  // the matching anchors stay as CityAnchors sets them.
  if (!a.policemen.empty()) {
    a.policeman = a.policemen[0];
    a.police_camera_spot = a.police_camera_spots[0];
  }
  if (!a.gates.empty()) a.doors = a.gates[0];
  return a;
}

namespace {

// The index among the map's sites of a kind of the one nearest a point.
size_t nearest_of_kind(const CityMap& m, const std::string& kind, glm::vec2 at) {
  // k counts only sites of the wanted kind, so the result indexes the anchors' lists, not m.sites.
  // For toll, police, gate, police, the second police site is 1, not 3.
  size_t k = 0, best = 0;
  float best_d = 1e30f;
  for (const auto& site : m.sites) {
    if (site.kind != kind) continue;
    float d = glm::distance(site.spot.at, at);
    // The strict comparison keeps the first of two equally near sites.
    if (d < best_d) {
      best_d = d;
      best = k;
    }
    ++k;
  }
  // This is also 0 when the map has no such site, so callers check that their list is not empty
  // before using it.
  return best;
}

}  // namespace

// The anchors must come from build_city_map with the same map, or the indices will not match. A
// mission without the tagged volume leaves the current choice alone, which may be an earlier
// mission's.
void choose_mission_sites(CityAnchors& a, const CityMap& m, const CityMission& mission) {
  if (const auto* v = mission.volume("police"); v && !a.policemen.empty()) {
    size_t k = nearest_of_kind(m, "police", v->spot.at);
    a.policeman = a.policemen[k];
    a.police_camera_spot = a.police_camera_spots[k];
  }
  if (const auto* v = mission.volume("opndor"); v && !a.gates.empty())
    a.doors = a.gates[nearest_of_kind(m, "gate", v->spot.at)];
}

}  // namespace scenes
