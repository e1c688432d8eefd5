/*
 * Reads the freight district's data into a DistrictLayout and answers what the builder and the
 * scene ask of it. parse walks the node tree, with block, row and line reading single entries, and
 * checks ranges and counts as it goes. Material names are checked apart, by check_materials,
 * because parse has no palette to compare them with. Junctions are not stored but worked out from
 * the roads on request.
 */
#include "scenes/gameplay/district_layout.h"

#include <algorithm>
#include <cmath>

#include "scenes/build/palette.h"

namespace scenes {

namespace {

DistrictLayout::Block block(const DataNode& b, bool building) {
  b.only({"name", "at", "size", "yaw", "material", "roof", "doors", "solid"});
  DistrictLayout::Block out;
  out.name = b.get("name").text();
  out.size = b.get("size").size3();
  // The size has to be read first: a building gives only a ground point, and its centre height is
  // half its own height, so 8 m tall means y = 4. A box gives all three coordinates.
  if (building) {
    glm::vec2 p = b.get("at").point();
    out.at = {p.x, out.size.y * 0.5f, p.y};
    out.roof = b.text_or("roof", "");
    out.doors = b.text_or("doors", "");
  } else {
    out.at = b.get("at").point3();
  }
  out.yaw = b.yaw_or("yaw");
  out.material = b.get("material").text();
  out.solid = b.flag_or("solid", true);
  return out;
}

DistrictLayout::Row row(const DataNode& r) {
  r.only({"from", "to", "every"});
  DistrictLayout::Row out{
      r.get("from").point(), r.get("to").point(),
      r.get("every").real(DistrictLayout::kMinSpacing, DistrictLayout::kMaxSize)};
  // The quotient counts gaps and the message adds one for the thing at the far end: 1200 m every 2
  // m is 600 gaps, reported as 601. The lower bound on the spacing keeps this from dividing by
  // zero.
  float n = glm::distance(out.from, out.to) / out.every;
  if (n > DistrictLayout::kMaxRowPoints)
    r.get("every").fail("puts " + std::to_string(static_cast<long long>(n) + 1) +
                        " things in the row, past the limit of " +
                        std::to_string(DistrictLayout::kMaxRowPoints));
  return out;
}

DistrictLayout::Line line(const DataNode& f) {
  f.only({"from", "to"});
  DistrictLayout::Line out{f.get("from").point(), f.get("to").point()};
  if (glm::distance(out.from, out.to) > DistrictLayout::kMaxSize)
    f.fail("longer than " + std::to_string(static_cast<int>(DistrictLayout::kMaxSize)) + " m");
  return out;
}

}  // namespace

DistrictLayout DistrictLayout::parse(const Layout& layout) {
  DistrictLayout d;
  const DataNode& doc = layout.top;
  doc.only({"about", "map", "ground", "road_width", "roads", "areas", "water", "buildings", "tanks",
            "container_stacks", "boxes", "fences", "lamp_rows", "tree_rows", "props"});
  d.map = layout.map;
  DataNode ground = doc.get("ground");
  ground.only({"from", "to", "material"});
  d.ground_from = ground.get("from").point();
  d.ground_to = ground.get("to").point();
  d.ground_material = ground.get("material").text();
  d.road_width = doc.real_or("road_width", d.road_width, 1.0f, 100.0f);

  for (const DataNode& r : doc.get("roads").items(1, kMaxEntries)) {
    r.only({"from", "to"});
    Road road{r.get("from").point(), r.get("to").point()};
    // The comparison is exact, and both the road painter and junctions rely on it to tell a road's
    // direction from one coordinate.
    if (road.from.x != road.to.x && road.from.y != road.to.y)
      r.fail("a road runs north-south or east-west");
    d.roads.push_back(road);
  }
  for (const DataNode& a : doc.items_or_none("areas", kMaxEntries)) {
    a.only({"name", "at", "size", "material"});
    d.areas.push_back({a.get("name").text(), a.get("at").point(), a.get("size").size2(),
                       a.get("material").text()});
  }
  if (auto w = doc.find("water")) {
    w->only({"from", "to"});
    d.has_water = true;
    d.water_from = w->get("from").point();
    d.water_to = w->get("to").point();
  }
  for (const DataNode& b : doc.items_or_none("buildings", kMaxEntries))
    d.buildings.push_back(block(b, true));
  for (const DataNode& t : doc.items_or_none("tanks", kMaxEntries)) {
    t.only({"name", "at", "radius", "height", "material"});
    d.tanks.push_back({t.get("name").text(), t.get("at").point(),
                       t.get("radius").real(0.1f, 100.0f), t.get("height").real(0.1f, 200.0f),
                       t.get("material").text()});
  }
  // These limits multiply: 50 stacks of 12 by 12 by 6 come to at most 43,200 container meshes.
  for (const DataNode& s : doc.items_or_none("container_stacks", kMaxStacks)) {
    s.only({"name", "at", "rows", "cols", "tiers"});
    Stack st{s.get("name").text(), s.get("at").point(), s.get("rows").count(1, kMaxStackSide),
             s.get("cols").count(1, kMaxStackSide), s.get("tiers").count(1, kMaxTiers)};
    d.stacks.push_back(st);
  }
  for (const DataNode& b : doc.items_or_none("boxes", kMaxEntries))
    d.boxes.push_back(block(b, false));
  for (const DataNode& f : doc.items_or_none("fences", kMaxEntries)) d.fences.push_back(line(f));
  for (const DataNode& r : doc.items_or_none("lamp_rows", kMaxEntries))
    d.lamp_rows.push_back(row(r));
  for (const DataNode& r : doc.items_or_none("tree_rows", kMaxEntries))
    d.tree_rows.push_back(row(r));
  for (size_t i = 0; i < layout.shared.props.size(); ++i) {
    const Prop& p = layout.shared.props[i];
    // Any other kind is an error rather than being skipped, and the index goes into the message so
    // the entry can be found.
    if (p.kind != "cone")
      throw DataError(layout.file, 0, "props[" + std::to_string(i) + "].kind",
                      "the district places \"cone\", not \"" + p.kind + "\"");
    d.cones.push_back(p.at);
  }
  return d;
}

std::vector<DistrictLayout::NamedMaterial> DistrictLayout::materials() const {
  std::vector<NamedMaterial> out{{"ground.material", ground_material}};
  auto at = [](const char* list, size_t i, const char* field) {
    return std::string(list) + "[" + std::to_string(i) + "]." + field;
  };
  for (size_t i = 0; i < areas.size(); ++i)
    out.push_back({at("areas", i, "material"), areas[i].material});
  for (size_t i = 0; i < buildings.size(); ++i) {
    out.push_back({at("buildings", i, "material"), buildings[i].material});
    // An empty roof means none, so it is not looked up.
    if (!buildings[i].roof.empty()) out.push_back({at("buildings", i, "roof"), buildings[i].roof});
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    out.push_back({at("boxes", i, "material"), boxes[i].material});
  for (size_t i = 0; i < tanks.size(); ++i)
    out.push_back({at("tanks", i, "material"), tanks[i].material});
  return out;
}

void DistrictLayout::check_materials(const Palette& palette) const {
  for (const auto& m : materials())
    if (!palette.knows(m.name))
      throw DataError(kFile, 0, m.field, "the palette has no material named \"" + m.name + "\"");
}

const DistrictLayout& DistrictLayout::game() {
  // Parsed on the first call and shared afterwards. If parse throws, the static stays
  // uninitialised and the next call tries again.
  static const DistrictLayout layout = parse(Layout::read(kFile));
  return layout;
}

std::vector<glm::vec2> DistrictLayout::junctions() const {
  std::vector<glm::vec2> out;
  auto add = [&](glm::vec2 p) {
    // Several pairs can meet at one spot, as when two roads end on opposite sides of a third;
    // points closer than 0.5 m count as one.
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
      // Parallel roads are skipped, even when they join end to end.
      if (a_ns == b_ns) continue;
      const Road& ns = a_ns ? a : b;
      const Road& ew = a_ns ? b : a;
      // The lines cross at the north-south road's x and the east-west road's z. A road at x = 10
      // with z 0 to 100 and one at z = 40 with x 10 to 200 give (10, 40): ends count, so
      // T-junctions are found, with 1 cm to spare for rounding.
      float x = ns.from.x, z = ew.from.y;
      auto within = [](float v, float p, float q) {
        return v >= std::min(p, q) - 0.01f && v <= std::max(p, q) + 0.01f;
      };
      if (within(z, ns.from.y, ns.to.y) && within(x, ew.from.x, ew.to.x)) add({x, z});
    }
  return out;
}

// The scenes:: is needed: without it the name would find this member and recurse.
std::vector<glm::vec2> DistrictLayout::points_of(const Row& r) { return scenes::points_of(r); }

}  // namespace scenes
