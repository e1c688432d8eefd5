/*
 * Turns a data file into records of spots, routes, triggers, props and levels, stopping at the
 * first bad field. Both read and parse end in from, which takes the map first because the later
 * points are checked against it, then the parts shared by the file, then its levels in order.
 * Names a scene depends on are checked later, when spot, route, shown or value looks them up in a
 * finished record and throws DataError if they are absent.
 */
#include "scenes/build/layout.h"

#include <cmath>

namespace scenes {

namespace {

GroundSpot read_spot(const DataNode& n) {
  n.only({"at", "yaw"});
  return {n.get("at").point(), n.yaw_or("yaw")};
}

TriggerBox read_trigger(const DataNode& n) {
  n.only({"tag", "at", "size", "yaw", "carries"});
  TriggerBox t;
  t.tag = n.get("tag").text();
  t.at = n.get("at").point();
  t.size = n.get("size").size3();
  t.yaw = n.yaw_or("yaw");
  for (const DataNode& c : n.items_or_none("carries", Layout::kMaxCarried))
    t.carries.push_back(c.text());
  return t;
}

Prop read_prop(const DataNode& n) {
  n.only({"kind", "at", "yaw"});
  return {n.get("kind").text(), n.get("at").point(), n.yaw_or("yaw")};
}

// The parts a level and the top of a file have in common.
void read_placed(const DataNode& n, LevelRecord& out) {
  if (auto spots = n.find("spots"))
    for (auto& [name, s] : spots->members(Layout::kMaxNamed)) out.spots[name] = read_spot(s);
  if (auto routes = n.find("routes"))
    for (auto& [name, r] : routes->members(Layout::kMaxNamed)) {
      std::vector<glm::vec2>& points = out.routes[name];
      // A route that is present has at least one point, so an empty list is an error.
      for (const DataNode& p : r.items(1, Layout::kMaxPoints)) points.push_back(p.point());
    }
  for (const DataNode& t : n.items_or_none("triggers", Layout::kMaxPlaced))
    out.triggers.push_back(read_trigger(t));
  for (const DataNode& p : n.items_or_none("props", Layout::kMaxPlaced))
    out.props.push_back(read_prop(p));
}

LevelRecord read_level(const DataNode& n) {
  n.only({"about", "name", "reward", "shows", "values", "spots", "routes", "triggers", "props"});
  LevelRecord out;
  out.file = n.file();
  out.number = n.level();
  out.name = n.get("name").text();
  if (auto reward = n.find("reward")) {
    out.reward = reward->count(0, Layout::kMaxReward);
    // Tells a reward of 0 written in the file from no reward at all.
    out.has_reward = true;
  }
  if (auto shows = n.find("shows"))
    for (auto& [name, s] : shows->members(Layout::kMaxNamed)) out.shows[name] = s.text();
  if (auto values = n.find("values"))
    for (auto& [name, v] : values->members(Layout::kMaxNamed))
      out.values[name] = v.number(-1.0e9, 1.0e9);
  read_placed(n, out);
  return out;
}

}  // namespace

// Yaw 0 faces +Z, which is (0, 1) here, and yaw 90 faces +X, (1, 0).
glm::vec2 GroundSpot::heading() const {
  float r = glm::radians(yaw);
  return {std::sin(r), std::cos(r)};
}

// From (10, 20) at yaw 90, 5 ahead and 2 to the right gives (15, 18).
glm::vec2 GroundSpot::offset(float ahead, float right) const {
  glm::vec2 f = heading();
  glm::vec2 r{f.y, -f.x};
  return at + f * ahead + r * right;
}

void LevelRecord::fail(const std::string& field, const std::string& what) const {
  throw DataError(file, number, field, what);
}

// fail throws, so the end iterator is never dereferenced.
const GroundSpot& LevelRecord::spot(const std::string& name) const {
  auto it = spots.find(name);
  if (it == spots.end()) fail("spots." + name, "is missing");
  return it->second;
}

const std::vector<glm::vec2>& LevelRecord::route(const std::string& name) const {
  auto it = routes.find(name);
  if (it == routes.end()) fail("routes." + name, "is missing");
  return it->second;
}

const std::string& LevelRecord::shown(const std::string& name) const {
  auto it = shows.find(name);
  if (it == shows.end()) fail("shows." + name, "is missing");
  return it->second;
}

double LevelRecord::value(const std::string& name, double lo, double hi) const {
  auto it = values.find(name);
  if (it == values.end()) fail("values." + name, "is missing");
  // The name is known to exist here, so the fallback goes unused and the call serves for its range
  // check.
  return value_or(name, it->second, lo, hi);
}

double LevelRecord::value_or(const std::string& name, double fallback, double lo, double hi) const {
  auto it = values.find(name);
  // The fallback is returned as given, without a check against lo and hi.
  if (it == values.end()) return fallback;
  double v = it->second;
  auto plain = [](double d) {
    std::string s = std::to_string(d);
    // Trailing zeros stop at the decimal point, so 100.000000 becomes "100." and then "100", while
    // 2.500000 becomes "2.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  if (v < lo) fail("values." + name, plain(v) + " is below the smallest, " + plain(lo));
  if (v > hi) fail("values." + name, plain(v) + " is past the largest, " + plain(hi));
  return v;
}

MapExtent Layout::map_of(const DataNode& doc) {
  DataNode m = doc.get("map");
  m.only({"from", "to"});
  // The corners are points too, but the file's own map is not known yet, so this fixed square
  // bounds them.
  MapExtent wide{glm::vec2(-kMaxMapCorner), glm::vec2(kMaxMapCorner)};
  MapExtent out{m.get("from").within(wide).point(), m.get("to").within(wide).point()};
  // Equal coordinates fail as well, so the map always has some width and depth.
  if (out.from.x >= out.to.x || out.from.y >= out.to.y)
    m.fail("\"from\" is the south-west corner, \"to\" the north-east one");
  return out;
}

Layout Layout::from(const DataNode& doc) {
  MapExtent map = map_of(doc);
  DataNode top = doc.within(map);
  Layout out{doc.file(), map, {}, {}, top};
  out.shared.file = doc.file();
  read_placed(top, out.shared);
  if (auto levels = top.find("levels")) {
    // The key may be left out, but a list that is present needs at least one level.
    auto list = levels->items(1, kMaxLevels);
    for (size_t i = 0; i < list.size(); ++i)
      out.levels.push_back(read_level(list[i].as_level(static_cast<int>(i) + 1)));
  }
  return out;
}

Layout Layout::read(const std::string& file) { return from(DataNode::read(file)); }

Layout Layout::parse(const std::string& file, const std::string& text) {
  return from(DataNode::parse(file, text));
}

}  // namespace scenes
