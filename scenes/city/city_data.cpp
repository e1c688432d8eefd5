#include "scenes/city/city_data.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/runtime/fault.h"
#include "scenes/gameplay/layout_json.h"

namespace scenes {

namespace {

using J = LayoutJson;
using nlohmann::json;

// Bounds on what the files may ask for.
constexpr float kMaxCoordinate = 5000.0f;
constexpr float kMaxSize = 2000.0f;
constexpr size_t kMaxEntries = 2000;

float bounded(float v, float limit, const std::string& where) {
  if (!std::isfinite(v) || std::fabs(v) > limit)
    throw engine::Fault(where + ": " + std::to_string(v) + " is out of range");
  return v;
}

glm::vec2 ground_point(const json& v, const std::string& where) {
  glm::vec2 p = J::point(v, where);
  bounded(p.x, kMaxCoordinate, where);
  bounded(p.y, kMaxCoordinate, where);
  return p;
}

glm::vec3 size3(const json& v, const std::string& where) {
  glm::vec3 s = J::point3(v, where);
  for (int i = 0; i < 3; ++i)
    if (!(s[i] > 0.0f) || s[i] > kMaxSize)
      throw engine::Fault(where + ": a size must be 0 ... 2000");
  return s;
}

const json& bounded_list(const json& obj, const char* key, const std::string& where) {
  const json& l = J::list(obj, key, where);
  if (l.size() > kMaxEntries) throw engine::Fault(where + "." + key + ": too many entries");
  return l;
}

CitySpot spot(const json& obj, const std::string& where) {
  CitySpot s;
  s.at = ground_point(J::field(obj, "at", where), where + ".at");
  s.heading = bounded(J::number_or(obj, "heading", 0.0f, where), 3600.0f, where + ".heading");
  return s;
}

std::vector<float> lines(const std::vector<float>& inner, float ring) {
  std::set<float> all(inner.begin(), inner.end());
  all.insert(-ring);
  all.insert(ring);
  return {all.begin(), all.end()};
}

}  // namespace

CityMap CityMap::read(const std::string& file) {
  json j = J::read(file);
  const std::string w = file;
  CityMap m;
  const json& ground = J::field(j, "ground", w);
  m.ground_from = ground_point(J::field(ground, "from", w + ".ground"), w + ".ground.from");
  m.ground_to = ground_point(J::field(ground, "to", w + ".ground"), w + ".ground.to");
  m.ground_material = J::text(ground, "material", w + ".ground");
  m.road_width = bounded(J::number(j, "road_width", w), 60.0f, w + ".road_width");
  m.sidewalk = bounded(J::number(j, "sidewalk", w), 60.0f, w + ".sidewalk");
  m.ring = bounded(J::number(j, "ring", w), kMaxCoordinate, w + ".ring");
  for (const char* key : {"avenues", "streets"}) {
    auto& out = std::string(key) == "avenues" ? m.avenues : m.streets;
    for (const json& v : bounded_list(j, key, w)) {
      if (!v.is_number()) throw engine::Fault(w + "." + key + ": numbers expected");
      out.push_back(bounded(v.get<float>(), m.ring - 1.0f, w + "." + key));
    }
  }
  const json& rail = J::field(j, "rail", w);
  m.rail_z = bounded(J::number(rail, "z", w + ".rail"), m.ring, w + ".rail.z");
  m.rail_span = {J::number(rail, "from", w + ".rail"), J::number(rail, "to", w + ".rail")};
  const json& water = J::field(j, "water", w);
  m.water_from = ground_point(J::field(water, "from", w + ".water"), w + ".water.from");
  m.water_to = ground_point(J::field(water, "to", w + ".water"), w + ".water.to");
  const json& b = J::field(j, "buildings", w);
  m.building_seed = J::integer(b, "seed", w + ".buildings");
  m.buildings_per_side = std::clamp(J::integer(b, "per_side", w + ".buildings"), 1, 6);
  m.min_height = bounded(J::number(b, "min_height", w + ".buildings"), 300.0f, w);
  m.max_height = bounded(J::number(b, "max_height", w + ".buildings"), 300.0f, w);
  for (const json& v : bounded_list(b, "materials", w + ".buildings"))
    m.building_materials.push_back(v.get<std::string>());
  if (m.building_materials.empty()) throw engine::Fault(w + ".buildings.materials: empty");
  m.lamps_every = std::max(10.0f, J::number(j, "lamps_every", w));
  m.trees_every = std::max(10.0f, J::number(j, "trees_every", w));
  for (const json& s : bounded_list(j, "sites", w)) {
    Site site;
    site.name = J::text(s, "name", w + ".sites");
    std::string where = w + ".sites." + site.name;
    site.kind = J::text(s, "kind", where);
    site.spot = spot(s, where);
    if (s.contains("before")) site.before = ground_point(s["before"], where + ".before");
    m.sites.push_back(site);
  }
  for (const json& l : bounded_list(j, "parking_lots", w)) {
    Lot lot;
    lot.name = J::text(l, "name", w + ".parking_lots");
    std::string where = w + ".parking_lots." + lot.name;
    lot.road = ground_point(J::field(l, "road", where), where + ".road");
    lot.side = J::point(J::field(l, "side", where), where + ".side");
    const json& area = J::field(l, "area", where);
    lot.at = ground_point(J::field(area, "at", where), where + ".area.at");
    lot.size = ground_point(J::field(area, "size", where), where + ".area.size");
    for (const json& bay : bounded_list(l, "bays", where))
      lot.bays.push_back({spot(bay, where + ".bays"),
                          ground_point(J::field(bay, "entry", where), where + ".bays.entry")});
    m.lots.push_back(lot);
  }
  return m;
}

const CityMap& CityMap::game() {
  // Read once: the file is part of the install and does not change while the game runs.
  static const CityMap map = read(kFile);
  return map;
}

std::vector<float> CityMap::x_lines() const { return lines(avenues, ring); }
std::vector<float> CityMap::z_lines() const { return lines(streets, ring); }

const CityMap::Site& CityMap::site(const std::string& kind) const {
  for (const Site& s : sites)
    if (s.kind == kind) return s;
  throw engine::Fault(std::string(kFile) + ": no site of kind \"" + kind + "\"");
}

CityMissions CityMissions::read(const std::string& file) {
  json j = J::read(file);
  CityMissions out;
  const json& list = bounded_list(j, "missions", file);
  if (list.size() != kCount)
    throw engine::Fault(file + ".missions: " + std::to_string(kCount) + " missions expected, " +
                        std::to_string(list.size()) + " found");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& m = list[i];
    std::string w = file + ".missions[" + std::to_string(i) + "]";
    CityMission mission;
    mission.name = J::text(m, "name", w);
    std::string kind = J::text(m, "kind", w);
    if (kind != "haul" && kind != "parking")
      throw engine::Fault(w + ".kind: \"haul\" or \"parking\" expected");
    mission.parking = kind == "parking";
    mission.trailer = J::text(m, "trailer", w);
    const json& spots = J::field(m, "spots", w);
    mission.truck = spot(J::field(spots, "truck", w), w + ".spots.truck");
    mission.trailer_spot = spot(J::field(spots, "trailer", w), w + ".spots.trailer");
    mission.start = spot(J::field(spots, "start", w), w + ".spots.start");
    mission.end = spot(J::field(spots, "end", w), w + ".spots.end");
    for (const json& p : bounded_list(m, "route", w))
      mission.route.push_back(ground_point(p, w + ".route"));
    if (mission.route.size() < 2) throw engine::Fault(w + ".route: two points at least");
    for (const json& v : bounded_list(m, "volumes", w)) {
      CityMission::Volume vol;
      vol.tag = J::text(v, "tag", w + ".volumes");
      std::string vw = w + ".volumes." + vol.tag;
      vol.spot = spot(v, vw);
      vol.size = size3(J::field(v, "size", vw), vw + ".size");
      vol.barrier = J::text_or(v, "carries", "", vw) == "barrier";
      if (v.contains("wall")) {
        vol.has_wall = true;
        vol.wall_at = ground_point(J::field(v["wall"], "at", vw), vw + ".wall.at");
        vol.wall_size = size3(J::field(v["wall"], "size", vw), vw + ".wall.size");
      }
      mission.volumes.push_back(vol);
    }
    out.missions.push_back(std::move(mission));
  }
  for (const json& c : bounded_list(j, "carts", file))
    out.carts.push_back({J::text(c, "kind", file + ".carts"), spot(c, file + ".carts")});
  for (const json& s : bounded_list(j, "map_signs", file))
    out.map_signs.push_back(spot(s, file + ".map_signs"));
  if (out.carts.size() < 8) throw engine::Fault(file + ".carts: eight expected");
  if (out.map_signs.size() < 11) throw engine::Fault(file + ".map_signs: eleven expected");
  return out;
}

const CityMissions& CityMissions::game() {
  static const CityMissions missions = read(kFile);
  return missions;
}

}  // namespace scenes
