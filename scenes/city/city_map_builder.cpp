#include "scenes/city/city_map_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "scenes/build/barriers.h"
#include "scenes/build/figures.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_data.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kGroundTile = 164.0f;
constexpr float kRoadPiece = 24.0f;  // two dashes of the centre line

// A repeatable number in 0 ... 1 for a block and a slot.
float hash01(int seed, int a, int b, int c) {
  uint32_t h =
      static_cast<uint32_t>(seed) * 2654435761u ^ static_cast<uint32_t>(a + 1000) * 40503u ^
      static_cast<uint32_t>(b + 1000) * 2246822519u ^ static_cast<uint32_t>(c) * 3266489917u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xffffff) / float(0xffffff);
}

void ground(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Ground");
  glm::vec2 lo = m.ground_from, hi = m.ground_to;
  int nx = std::max(1, int(std::ceil((hi.x - lo.x) / kGroundTile)));
  int nz = std::max(1, int(std::ceil((hi.y - lo.y) / kGroundTile)));
  glm::vec2 step{(hi.x - lo.x) / nx, (hi.y - lo.y) / nz};
  for (int ix = 0; ix < nx; ++ix)
    for (int iz = 0; iz < nz; ++iz)
      s.paint(&g, "Grass", m.ground_material, lo + step * glm::vec2(ix + 0.5f, iz + 0.5f), step,
              0.0f, 0.0f);
  Entity& floor = s.group(&g, "Floor", {(lo.x + hi.x) * 0.5f, -0.5f, (lo.y + hi.y) * 0.5f});
  floor.add<engine::BoxCollider>(glm::vec3(hi.x - lo.x, 1.0f, hi.y - lo.y));
  // The edge of the land: a wall the truck cannot leave by.
  for (int side = 0; side < 4; ++side) {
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

// Something that keeps buildings out of a block's area.
struct Keepout {
  glm::vec2 lo, hi;
};

std::vector<Keepout> keepouts(const CityMap& m) {
  std::vector<Keepout> out;
  for (const auto& lot : m.lots)
    out.push_back({lot.at - lot.size * 0.5f, lot.at + lot.size * 0.5f});
  for (const auto& site : m.sites) {
    glm::vec2 half(45.0f);
    out.push_back({site.spot.at - half, site.spot.at + half});
  }
  out.push_back({{-1e4f, m.rail_z - 14.0f}, {1e4f, m.rail_z + 14.0f}});
  return out;
}

void buildings(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Buildings");
  std::vector<float> xs = m.x_lines(), zs = m.z_lines();
  std::vector<Keepout> keep = keepouts(m);
  const float inset = m.road_width * 0.5f + m.sidewalk;
  const int n = m.buildings_per_side;
  for (size_t ix = 0; ix + 1 < xs.size(); ++ix)
    for (size_t iz = 0; iz + 1 < zs.size(); ++iz) {
      glm::vec2 lo{xs[ix] + inset, zs[iz] + inset}, hi{xs[ix + 1] - inset, zs[iz + 1] - inset};
      glm::vec2 centre = (lo + hi) * 0.5f;
      s.paint(&g, "Pavement", "concrete", centre, hi - lo + glm::vec2(m.sidewalk * 2 - 1), 0.0f,
              0.01f);
      glm::vec2 cell = (hi - lo) / float(n);
      for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
          glm::vec2 c = lo + cell * glm::vec2(a + 0.5f, b + 0.5f);
          glm::vec2 size =
              cell * (0.62f + 0.25f * hash01(m.building_seed, int(ix), int(iz), a * 7 + b));
          glm::vec2 blo = c - size * 0.5f, bhi = c + size * 0.5f;
          bool blocked = false;
          for (const Keepout& k : keep)
            if (blo.x < k.hi.x && bhi.x > k.lo.x && blo.y < k.hi.y && bhi.y > k.lo.y)
              blocked = true;
          if (blocked) continue;
          float h = m.min_height +
                    (m.max_height - m.min_height) *
                        std::pow(hash01(m.building_seed, int(ix), int(iz), 31 + a * 5 + b), 2.0f);
          const std::string& mat = m.building_materials[size_t(hash01(m.building_seed, int(iz),
                                                                      int(ix), 77 + a + b * 3) *
                                                               m.building_materials.size()) %
                                                        m.building_materials.size()];
          Entity& house = s.group(&g, "Building", {c.x, 0.0f, c.y});
          s.solid(&house, "Walls", Primitive::box, mat, {0, h * 0.5f, 0}, {size.x, h, size.y});
          s.mesh(&house, "Roof", Primitive::box, h > 25 ? "roof_dark" : "roof_light",
                 {0, h + 0.3f, 0}, {size.x + 0.6f, 0.6f, size.y + 0.6f});
          // Rows of windows on the two long faces, as dark bands.
          for (float side : {-1.0f, 1.0f})
            for (float y = 4.0f; y < h - 2.0f; y += 4.0f)
              if (int(y) % 8 == 4)
                s.mesh(&house, "Windows", Primitive::box, "glass",
                       {0, y, side * (size.y * 0.5f + 0.03f)}, {size.x * 0.85f, 1.4f, 0.05f});
        }
    }
}

void rail(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Rail");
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
    s.paint(&crossing, "Crossing", "hazard", {0, -4.0f}, {m.road_width, 0.8f}, 0.0f, 0.035f);
    s.paint(&crossing, "Crossing", "hazard", {0, 4.0f}, {m.road_width, 0.8f}, 0.0f, 0.035f);
  }
}

void harbour(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Harbour");
  glm::vec2 c = (m.water_from + m.water_to) * 0.5f, size = glm::abs(m.water_to - m.water_from);
  s.paint(&g, "Water", "water", c, size, 0.0f, 0.05f);
  s.paint(&g, "Quay", "concrete", {(m.ring + m.road_width * 0.5f + m.water_from.x) * 0.5f, c.y},
          {m.water_from.x - m.ring - m.road_width * 0.5f, size.y}, 0.0f, 0.012f);
  // Cranes and a moored ship out on the water.
  for (float z : {-450.0f, -150.0f, 150.0f, 450.0f}) {
    Entity& crane = s.group(&g, "Crane", {m.water_from.x + 4.0f, 0.0f, z});
    for (float dz : {-4.0f, 4.0f})
      s.mesh(&crane, "Leg", Primitive::box, "crane_yellow", {0, 12.0f, dz}, {1.0f, 24.0f, 1.0f});
    s.mesh(&crane, "Boom", Primitive::box, "crane_yellow", {20.0f, 24.5f, 0}, {52.0f, 1.4f, 1.4f});
  }
  s.mesh(&g, "Ship", Primitive::box, "hull_navy", {m.water_from.x + 40.0f, 4.0f, 0.0f},
         {26.0f, 10.0f, 220.0f});
}

void lamps_and_trees(Shapes& s, Entity& root, const CityMap& m) {
  Entity& g = s.group(&root, "Street lamps");
  float off = m.road_width * 0.5f + 2.0f;
  std::vector<float> xs = m.x_lines(), zs = m.z_lines();
  auto near_line = [&](float v, const std::vector<float>& ls) {
    for (float l : ls)
      if (std::fabs(v - l) < m.road_width) return true;
    return false;
  };
  for (float x : xs)
    for (float z = -m.ring; z <= m.ring; z += m.lamps_every) {
      if (near_line(z, zs) || std::fabs(z - m.rail_z) < 12.0f) continue;
      Entity& lamp = s.group(&g, "Lamp", {x + off, 0.0f, z});
      s.mesh(&lamp, "Pole", Primitive::cylinder, "post", {0, 4.0f, 0}, {0.2f, 8.0f, 0.2f});
      s.mesh(&lamp, "Head", Primitive::box, "lamp", {-1.0f, 8.0f, 0}, {1.6f, 0.25f, 0.5f});
    }
  Entity& t = s.group(&root, "Trees");
  for (float side : {-1.0f, 1.0f})
    for (float v = -m.ring; v <= m.ring; v += m.trees_every) {
      float ring = m.ring + m.road_width * 0.5f + 5.0f;
      for (glm::vec2 p : {glm::vec2(v, side * ring), glm::vec2(-ring, v)}) {
        if (p.x > m.ring) continue;  // the quay side stays open
        Entity& tree = s.group(&t, "Tree", {p.x, 0.0f, p.y});
        s.mesh(&tree, "Trunk", Primitive::cylinder, "bark", {0, 1.5f, 0}, {0.5f, 3.0f, 0.5f});
        s.mesh(&tree, "Crown", Primitive::sphere, "leaves", {0, 4.6f, 0}, {4.0f, 4.2f, 4.0f});
      }
    }
}

// Turns a spot's compass heading into the builder's yaw.
float yaw_of(const CitySpot& sp) { return sp.heading; }

void toll_plaza(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Toll plaza", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  for (float side : {-1.0f, 1.0f}) {
    s.solid(&g, "Booth", Primitive::box, "warehouse_white", {side * (road * 0.5f + 2.0f), 1.5f, 0},
            {2.6f, 3.0f, 4.0f});
    s.mesh(&g, "Booth window", Primitive::box, "glass", {side * (road * 0.5f + 0.68f), 1.9f, 0},
           {0.05f, 1.0f, 2.6f});
  }
  s.mesh(&g, "Canopy", Primitive::box, "steel_grey", {0, 6.2f, 0}, {road + 8.0f, 0.6f, 10.0f});
  for (float side : {-1.0f, 1.0f})
    s.mesh(&g, "Canopy column", Primitive::box, "post", {side * (road * 0.5f + 3.5f), 3.0f, 4.0f},
           {0.5f, 6.0f, 0.5f});
  s.paint(&g, "Stop line", "paint_white", {0, -3.0f}, {road, 0.6f}, 0.0f, 0.04f);
}

void fuel_station(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  // Beside the road, on its right-hand side for the way the site faces.
  Entity& g =
      s.group(&root, "Fuel station", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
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

Entity& police_checkpoint(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g = s.group(&root, "Police checkpoint", {site.spot.at.x, 0.0f, site.spot.at.y},
                      yaw_of(site.spot));
  float x = road * 0.5f + 4.0f;
  s.solid(&g, "Booth", Primitive::box, "warehouse_blue", {x + 2.0f, 1.6f, 0}, {3.0f, 3.2f, 3.0f});
  Entity& car = s.group(&g, "Police car", {x, 0.0f, -10.0f});
  s.solid(&car, "Body", Primitive::box, "paint_white", {0, 0.8f, 0}, {1.9f, 1.0f, 4.6f});
  s.mesh(&car, "Roof", Primitive::box, "hull_navy", {0, 1.55f, -0.2f}, {1.7f, 0.5f, 2.4f});
  s.mesh(&car, "Light bar", Primitive::box, "guide", {0, 1.9f, -0.2f}, {1.2f, 0.15f, 0.3f});
  for (float z : {-6.0f, 6.0f})
    s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {road * 0.5f - 0.5f, 0.4f, z},
           {0.5f, 0.8f, 0.5f});
  // The officer by the booth, with the walk and talk of a police stop.
  Entity& man = Figures::figure(s, &g, "Policeman", {road * 0.5f + 1.0f, 0.0f, 2.0f}, -90.0f,
                                Figures::officer());
  Figures::officer_controller(man);
  return man;
}

std::vector<Entity*> depot(Shapes& s, Entity& root, const CityMap::Site& site, float road) {
  Entity& g =
      s.group(&root, "Depot gate", {site.spot.at.x, 0.0f, site.spot.at.y}, yaw_of(site.spot));
  for (float side : {-1.0f, 1.0f}) {
    s.solid(&g, "Gate pillar", Primitive::box, "bricks", {side * (road * 0.5f + 0.8f), 2.5f, 0},
            {1.4f, 5.0f, 1.4f});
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
  s.paint(&g, "Ramp", "asphalt", {0, 0}, {road, 16.0f}, 0.0f, 0.02f);
  s.mesh(&g, "No entry", Primitive::cylinder, "tail_light", {road * 0.5f + 1.0f, 2.6f, 0},
         {1.2f, 0.1f, 1.2f}, {90, 0, 0});
}

void lots(Shapes& s, Entity& root, const CityMap& m) {
  for (const auto& lot : m.lots) {
    Entity& g = s.group(&root, "Parking " + lot.name);
    s.paint(&g, "Lot", "asphalt", lot.at, lot.size, 0.0f, 0.015f);
    for (const auto& bay : lot.bays) {
      Entity& b = s.group(&g, "Bay", {bay.spot.at.x, 0.0f, bay.spot.at.y}, bay.spot.heading);
      for (float x : {-2.4f, 2.4f})
        s.paint(&b, "Bay line", "paint_white", {x, 0}, {0.2f, 10.0f}, 0.0f, 0.03f);
      s.paint(&b, "Bay end", "paint_white", {0, -5.0f}, {5.0f, 0.2f}, 0.0f, 0.03f);
    }
  }
}

}  // namespace

CityAnchors build_city_map(Shapes& s, const CityMap& m) {
  CityAnchors a;
  Entity& root = s.group(nullptr, "City");
  a.root = &root;
  ground(s, root, m);
  roads(s, root, m);
  buildings(s, root, m);
  rail(s, root, m);
  harbour(s, root, m);
  lamps_and_trees(s, root, m);
  lots(s, root, m);
  Entity& sites = s.group(&root, "Sites");
  for (const auto& site : m.sites) {
    if (site.kind == "toll") toll_plaza(s, sites, site, m.road_width);
    if (site.kind == "fuel") fuel_station(s, sites, site, m.road_width);
    if (site.kind == "police") {
      a.policemen.push_back(&police_checkpoint(s, sites, site, m.road_width));
      a.police_camera_spots.push_back(&s.group(&sites, "Police camera spot",
                                               {site.spot.at.x, 0.0f, site.spot.at.y},
                                               site.spot.heading));
    }
    if (site.kind == "gate") a.gates.push_back(depot(s, sites, site, m.road_width));
    if (site.kind == "boundary") a.boundary = &road_closed(s, sites, site, m.road_width);
    if (site.kind == "ramp") ramp(s, sites, site, m.road_width);
  }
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
  size_t k = 0, best = 0;
  float best_d = 1e30f;
  for (const auto& site : m.sites) {
    if (site.kind != kind) continue;
    float d = glm::distance(site.spot.at, at);
    if (d < best_d) {
      best_d = d;
      best = k;
    }
    ++k;
  }
  return best;
}

}  // namespace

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
