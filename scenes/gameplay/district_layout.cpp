#include "scenes/gameplay/district_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/fault.h"
#include "scenes/gameplay/layout_json.h"

namespace scenes {

namespace {

using J = LayoutJson;

std::string at(const char* list, size_t i) {
  return std::string(DistrictLayout::kFile) + " " + list + " " + std::to_string(i);
}

DistrictLayout::Block block(const nlohmann::json& b, const std::string& where, bool building) {
  DistrictLayout::Block out;
  out.name = J::text(b, "name", where);
  out.size = J::point3(J::field(b, "size", where), where + ".size");
  if (building) {
    glm::vec2 p = J::point(J::field(b, "at", where), where + ".at");
    out.at = {p.x, out.size.y * 0.5f, p.y};
    out.roof = J::text_or(b, "roof", "", where);
    out.doors = J::text_or(b, "doors", "", where);
  } else {
    out.at = J::point3(J::field(b, "at", where), where + ".at");
  }
  out.yaw = J::number_or(b, "yaw", 0.0f, where);
  out.material = J::text(b, "material", where);
  if (b.contains("solid")) {
    if (!b["solid"].is_boolean()) throw engine::Fault(where + ": 'solid' is true or false");
    out.solid = b["solid"].get<bool>();
  }
  if (out.size.x <= 0 || out.size.y <= 0 || out.size.z <= 0)
    throw engine::Fault(where + ": a size is positive");
  return out;
}

DistrictLayout::Row row(const nlohmann::json& r, const std::string& where) {
  DistrictLayout::Row out{J::point(J::field(r, "from", where), where + ".from"),
                          J::point(J::field(r, "to", where), where + ".to"),
                          J::number(r, "every", where)};
  if (out.every <= 0) throw engine::Fault(where + ": 'every' is positive");
  return out;
}

}  // namespace

DistrictLayout DistrictLayout::parse(const nlohmann::json& doc) {
  DistrictLayout d;
  std::string file = kFile;
  const auto& ground = J::field(doc, "ground", file);
  d.ground_from = J::point(J::field(ground, "from", file + " ground"), file + " ground");
  d.ground_to = J::point(J::field(ground, "to", file + " ground"), file + " ground");
  d.ground_material = J::text(ground, "material", file + " ground");
  d.road_width = J::number_or(doc, "road_width", d.road_width, file);

  const auto& roads = J::list(doc, "roads", file);
  for (size_t i = 0; i < roads.size(); ++i) {
    std::string where = at("roads", i);
    Road r{J::point(J::field(roads[i], "from", where), where),
           J::point(J::field(roads[i], "to", where), where)};
    if (r.from.x != r.to.x && r.from.y != r.to.y)
      throw engine::Fault(where + ": a road runs north-south or east-west");
    d.roads.push_back(r);
  }
  const auto& areas = J::list_or_empty(doc, "areas", file);
  for (size_t i = 0; i < areas.size(); ++i) {
    std::string where = at("areas", i);
    const auto& a = areas[i];
    d.areas.push_back({J::text(a, "name", where), J::point(J::field(a, "at", where), where),
                       J::point(J::field(a, "size", where), where), J::text(a, "material", where)});
  }
  if (doc.contains("water")) {
    const auto& w = doc["water"];
    d.has_water = true;
    d.water_from = J::point(J::field(w, "from", file + " water"), file + " water");
    d.water_to = J::point(J::field(w, "to", file + " water"), file + " water");
  }
  const auto& buildings = J::list_or_empty(doc, "buildings", file);
  for (size_t i = 0; i < buildings.size(); ++i)
    d.buildings.push_back(block(buildings[i], at("buildings", i), true));
  const auto& tanks = J::list_or_empty(doc, "tanks", file);
  for (size_t i = 0; i < tanks.size(); ++i) {
    std::string where = at("tanks", i);
    const auto& t = tanks[i];
    d.tanks.push_back({J::text(t, "name", where), J::point(J::field(t, "at", where), where),
                       J::number(t, "radius", where), J::number(t, "height", where),
                       J::text(t, "material", where)});
  }
  const auto& stacks = J::list_or_empty(doc, "container_stacks", file);
  for (size_t i = 0; i < stacks.size(); ++i) {
    std::string where = at("container_stacks", i);
    const auto& s = stacks[i];
    d.stacks.push_back({J::text(s, "name", where), J::point(J::field(s, "at", where), where),
                        J::integer(s, "rows", where), J::integer(s, "cols", where),
                        J::integer(s, "tiers", where)});
  }
  const auto& boxes = J::list_or_empty(doc, "boxes", file);
  for (size_t i = 0; i < boxes.size(); ++i)
    d.boxes.push_back(block(boxes[i], at("boxes", i), false));
  const auto& fences = J::list_or_empty(doc, "fences", file);
  for (size_t i = 0; i < fences.size(); ++i) {
    std::string where = at("fences", i);
    d.fences.push_back({J::point(J::field(fences[i], "from", where), where),
                        J::point(J::field(fences[i], "to", where), where)});
  }
  const auto& lamps = J::list_or_empty(doc, "lamp_rows", file);
  for (size_t i = 0; i < lamps.size(); ++i)
    d.lamp_rows.push_back(row(lamps[i], at("lamp_rows", i)));
  const auto& trees = J::list_or_empty(doc, "tree_rows", file);
  for (size_t i = 0; i < trees.size(); ++i)
    d.tree_rows.push_back(row(trees[i], at("tree_rows", i)));
  const auto& cones = J::list_or_empty(doc, "cones", file);
  for (size_t i = 0; i < cones.size(); ++i) d.cones.push_back(J::point(cones[i], at("cones", i)));
  return d;
}

const DistrictLayout& DistrictLayout::game() {
  static const DistrictLayout layout = parse(LayoutJson::read(kFile));
  return layout;
}

std::vector<glm::vec2> DistrictLayout::junctions() const {
  std::vector<glm::vec2> out;
  auto add = [&](glm::vec2 p) {
    for (auto& q : out)
      if (glm::distance(p, q) < 0.5f) return;
    out.push_back(p);
  };
  for (size_t i = 0; i < roads.size(); ++i)
    for (size_t j = i + 1; j < roads.size(); ++j) {
      const Road& a = roads[i];
      const Road& b = roads[j];
      bool a_ns = a.from.x == a.to.x;
      bool b_ns = b.from.x == b.to.x;
      if (a_ns == b_ns) continue;
      const Road& ns = a_ns ? a : b;
      const Road& ew = a_ns ? b : a;
      float x = ns.from.x, z = ew.from.y;
      auto within = [](float v, float p, float q) {
        return v >= std::min(p, q) - 0.01f && v <= std::max(p, q) + 0.01f;
      };
      if (within(z, ns.from.y, ns.to.y) && within(x, ew.from.x, ew.to.x)) add({x, z});
    }
  return out;
}

std::vector<glm::vec2> DistrictLayout::points_of(const Row& r) {
  std::vector<glm::vec2> out;
  float length = glm::distance(r.from, r.to);
  int n = static_cast<int>(std::floor(length / r.every + 1e-4f));
  for (int i = 0; i <= n; ++i)
    out.push_back(length > 0 ? r.from + (r.to - r.from) * (static_cast<float>(i) * r.every / length)
                             : r.from);
  return out;
}

}  // namespace scenes
