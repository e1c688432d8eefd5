/*
 * Reads the traffic city's layout into plain structs and answers geometric questions about it.
 * parse() checks fields as it reads them and reports a bad one through the node it came from,
 * while check_materials() is a separate step because it needs a palette. game() parses the game's
 * own file once and shares the result. The queries work on the ground plane, where a point's y is
 * the world's z, and rest on two helpers: distance to a segment, and the crossing of two segments.
 */
#include "scenes/traffic/traffic_city.h"

#include <algorithm>
#include <cmath>

#include "scenes/build/palette.h"

namespace scenes {

namespace {

// Reads a row of evenly spaced things. `n` is the number of gaps, so a 100 m row with one every 10
// m has 10 gaps and 11 things, which is why the message adds one.
TrafficCity::Row row(const DataNode& r) {
  r.only({"from", "to", "every"});
  TrafficCity::Row out{r.get("from").point(), r.get("to").point(),
                       r.get("every").real(TrafficCity::kMinSpacing, DataNode::kMaxSize)};
  float n = glm::distance(out.from, out.to) / out.every;
  // Compared as a float before any points are made, so an oversized row is refused without
  // building it.
  if (n > TrafficCity::kMaxRowPoints)
    r.get("every").fail("puts " + std::to_string(static_cast<long long>(n) + 1) +
                        " things in the row, past the limit of " +
                        std::to_string(TrafficCity::kMaxRowPoints));
  return out;
}

// Serves both named areas and parking lots, which accept fewer fields and keep the default
// material and drive flag.
TrafficCity::Area area(const DataNode& a, bool named) {
  if (named)
    a.only({"name", "from", "to", "material", "drive"});
  else
    a.only({"from", "to"});
  TrafficCity::Area out;
  out.name = named ? a.get("name").text() : "Parking lot";
  out.from = a.get("from").point();
  out.to = a.get("to").point();
  // Equal coordinates are refused as well, so an accepted area has a width and a depth above zero.
  if (out.from.x >= out.to.x || out.from.y >= out.to.y)
    a.fail("\"from\" is the south-west corner, \"to\" the north-east one");
  if (named) {
    out.material = a.get("material").text();
    out.drive = a.flag_or("drive", false);
  }
  return out;
}

// With `named` set, "kind" wins over "name": a cart's kind therefore ends up in `name`, where
// parse() checks it. Without it, both fields are accepted but not read.
TrafficCity::Place place(const DataNode& p, bool named) {
  p.only({"name", "kind", "at", "yaw", "side"});
  TrafficCity::Place out;
  if (named) out.name = p.get(p.has("kind") ? "kind" : "name").text();
  out.at = p.get("at").point();
  out.yaw = p.yaw_or("yaw");
  // Just the sign is kept: -1 stays -1, while 0 and 1 both give 1. Without the field the struct's
  // default stands.
  if (auto s = p.find("side")) out.side = s->count(-1, 1) < 0 ? -1 : 1;
  return out;
}

// Projects the point onto the line and clamps to the ends, so beyond an end the distance is to
// that end point. A segment of zero length is treated as a point, which avoids dividing by zero.
float distance_to_segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float l2 = glm::dot(ab, ab);
  float t = l2 > 0 ? glm::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

// Where segments ab and cd cross, if they do.
bool cross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2& at) {
  glm::vec2 r = b - a, s = d - c;
  // Zero when the segments are parallel; those count as not crossing, even if they overlap.
  float den = r.x * s.y - r.y * s.x;
  if (std::fabs(den) < 1e-6f) return false;
  glm::vec2 ac = c - a;
  // `t` and `u` are the shares of the way along ab and cd. For (0,0)-(10,0) and (4,-5)-(4,5), den
  // is 100, t is 0.4 and u is 0.5, so they cross at (4,0).
  float t = (ac.x * s.y - ac.y * s.x) / den, u = (ac.x * r.y - ac.y * r.x) / den;
  // The small tolerance lets a road that ends exactly on another count as meeting it despite
  // rounding. It is a share of the length: 1 cm on a 100 m road.
  if (t < -1e-4f || t > 1 + 1e-4f || u < -1e-4f || u > 1 + 1e-4f) return false;
  at = a + r * t;
  return true;
}

}  // namespace

const std::vector<std::string>& TrafficCity::cart_kinds() {
  static const std::vector<std::string> kinds = {"roadworks", "parked_cars", "crane_load",
                                                 "market",    "broken_bus",  "pallets"};
  return kinds;
}

// A new top-level section must be added to the list of names below as well as read here. Sections
// fetched with get() are required; those read with find() or items_or_none() may be left out and
// keep their defaults or stay empty.
TrafficCity TrafficCity::parse(const Layout& layout) {
  TrafficCity c;
  const DataNode& doc = layout.top;
  doc.only({"about",   "map",          "ground",           "water",
            "roads",   "areas",        "buildings",        "walls",
            "rail",    "toll_plaza",   "fuel_stations",    "police_checkpoint",
            "depot",   "parking_lots", "container_stacks", "cranes",
            "boundry", "carts",        "lamp_rows",        "tree_rows",
            "spots",   "routes",       "triggers",         "props"});
  c.map = layout.map;
  c.shared = layout.shared;
  DataNode ground = doc.get("ground");
  ground.only({"from", "to", "material"});
  c.ground_from = ground.get("from").point();
  c.ground_to = ground.get("to").point();
  c.ground_material = ground.get("material").text();
  if (auto w = doc.find("water")) {
    w->only({"from", "to"});
    c.water_from = w->get("from").point();
    c.water_to = w->get("to").point();
  }
  for (const DataNode& r : doc.get("roads").items(1, kMaxEntries)) {
    r.only({"name", "from", "to", "width"});
    Road road{r.get("name").text(), r.get("from").point(), r.get("to").point(),
              r.get("width").real(3.0f, 60.0f)};
    // Also keeps out roads of zero length, which have no direction.
    if (glm::distance(road.from, road.to) < 1.0f) r.fail("a road is at least 1 m long");
    c.roads.push_back(road);
  }
  for (const DataNode& a : doc.items_or_none("areas", kMaxEntries))
    c.areas.push_back(area(a, true));
  for (const DataNode& b : doc.items_or_none("buildings", kMaxEntries)) {
    b.only({"at", "size", "material", "roof"});
    c.buildings.push_back({b.get("at").point(), b.get("size").size3(), b.get("material").text(),
                           b.text_or("roof", "")});
  }
  for (const DataNode& w : doc.items_or_none("walls", kMaxEntries)) {
    w.only({"from", "to"});
    c.walls.push_back({w.get("from").point(), w.get("to").point()});
  }
  DataNode rail = doc.get("rail");
  rail.only({"from", "to"});
  c.rail = {rail.get("from").point(), rail.get("to").point()};
  DataNode toll = doc.get("toll_plaza");
  toll.only({"at", "width"});
  c.toll_plaza.name = "Toll plaza";
  c.toll_plaza.at = toll.get("at").point();
  c.toll_width = toll.get("width").real(4.0f, 60.0f);
  for (const DataNode& f : doc.get("fuel_stations").items(1, 20))
    c.fuel_stations.push_back(place(f, true));
  c.police = place(doc.get("police_checkpoint"), false);
  DataNode depot = doc.get("depot");
  depot.only({"gate", "yaw", "doors", "width", "back_gate", "back_width"});
  // The count is bounded by 6 on both sides, so the depot has exactly six doors.
  c.depot = {depot.get("gate").point(),      depot.yaw_or("yaw"),
             depot.get("doors").count(6, 6), depot.get("width").real(6.0f, 60.0f),
             depot.get("back_gate").point(), depot.get("back_width").real(3.0f, 30.0f)};
  for (const DataNode& l : doc.items_or_none("parking_lots", 20))
    c.parking_lots.push_back(area(l, false));
  for (const DataNode& s : doc.items_or_none("container_stacks", 50)) {
    s.only({"at", "rows", "cols", "tiers"});
    c.stacks.push_back({s.get("at").point(), s.get("rows").count(1, kMaxStackSide),
                        s.get("cols").count(1, kMaxStackSide), s.get("tiers").count(1, kMaxTiers)});
  }
  for (const DataNode& k : doc.items_or_none("cranes", 20)) c.cranes.push_back(place(k, false));
  DataNode b = doc.get("boundry");
  b.only({"at", "yaw", "width"});
  c.boundry = {b.get("at").point(), b.yaw_or("yaw"), b.get("width").real(1.0f, 60.0f)};
  // The same number is the lower and upper bound, so the list must hold exactly kCarts entries.
  std::vector<DataNode> carts = doc.get("carts").items(kCarts, kCarts);
  for (const DataNode& k : carts) {
    Place p = place(k, true);
    const auto& kinds = cart_kinds();
    if (std::find(kinds.begin(), kinds.end(), p.name) == kinds.end())
      k.get("kind").fail("no cart is a \"" + p.name + "\"");
    c.carts.push_back(p);
  }
  for (const DataNode& r : doc.items_or_none("lamp_rows", kMaxEntries))
    c.lamp_rows.push_back(row(r));
  for (const DataNode& r : doc.items_or_none("tree_rows", kMaxEntries))
    c.tree_rows.push_back(row(r));
  c.shared.route("rail");
  return c;
}

// Throws at the first unknown name, giving its place in the file, such as "buildings[3].roof".
// Empty names pass, because a building's roof is optional. parse() and game() don't call it, so
// whoever has the palette must.
void TrafficCity::check_materials(const Palette& palette) const {
  auto check = [&](const std::string& field, const std::string& name) {
    if (!name.empty() && !palette.knows(name))
      throw DataError(kFile, 0, field, "the palette has no material named \"" + name + "\"");
  };
  auto at = [](const char* list, size_t i, const char* field) {
    return std::string(list) + "[" + std::to_string(i) + "]." + field;
  };
  check("ground.material", ground_material);
  for (size_t i = 0; i < areas.size(); ++i) check(at("areas", i, "material"), areas[i].material);
  for (size_t i = 0; i < buildings.size(); ++i) {
    check(at("buildings", i, "material"), buildings[i].material);
    check(at("buildings", i, "roof"), buildings[i].roof);
  }
}

// Parsed at the first call and kept until the program ends, so references to it stay valid. If
// parsing throws, nothing is kept and the next call tries again.
const TrafficCity& TrafficCity::game() {
  static const TrafficCity city = parse(Layout::read(kFile));
  return city;
}

// The margin narrows roads but not areas: an 8 m road with a margin of 1 accepts points up to 3 m
// from its centre line. Road ends are round, as the distance is to the nearest end point there.
bool TrafficCity::drivable(glm::vec2 p, float margin) const {
  for (const Road& r : roads)
    if (distance_to_segment(p, r.from, r.to) <= r.width * 0.5f - margin) return true;
  for (const Area& a : areas)
    if (a.drive && p.x >= a.from.x && p.x <= a.to.x && p.y >= a.from.y && p.y <= a.to.y)
      return true;
  return false;
}

// Buildings are tested as upright boxes, using size.x and size.z because size.y is the height; a
// point on the edge counts as blocked. Walls block within half a metre of their line.
bool TrafficCity::blocked(glm::vec2 p) const {
  for (const Building& b : buildings)
    if (std::fabs(p.x - b.at.x) <= b.size.x * 0.5f && std::fabs(p.y - b.at.y) <= b.size.z * 0.5f)
      return true;
  for (const Line& w : walls)
    if (distance_to_segment(p, w.from, w.to) < 0.5f) return true;
  return false;
}

// Tests every pair of roads once. Three roads through one point give three crossings there, so any
// within half a metre of one already found is dropped.
std::vector<glm::vec2> TrafficCity::junctions() const {
  std::vector<glm::vec2> out;
  for (size_t i = 0; i < roads.size(); ++i)
    for (size_t j = i + 1; j < roads.size(); ++j) {
      glm::vec2 at;
      if (!cross(roads[i].from, roads[i].to, roads[j].from, roads[j].to, at)) continue;
      if (std::none_of(out.begin(), out.end(),
                       [&](glm::vec2 q) { return glm::distance(at, q) < 0.5f; }))
        out.push_back(at);
    }
  return out;
}

std::vector<TrafficCity::Crossing> TrafficCity::level_crossings() const {
  std::vector<Crossing> out;
  for (const Road& r : roads) {
    glm::vec2 at;
    // The crossing points into `roads`, so it is valid only while this object lives and its roads
    // aren't changed.
    if (cross(rail.from, rail.to, r.from, r.to, at)) out.push_back({at, &r});
  }
  return out;
}

// The scenes:: prefix is needed: without it the name would find this member first and call itself
// forever.
std::vector<glm::vec2> TrafficCity::points_of(const Row& r) { return scenes::points_of(r); }

}  // namespace scenes
