/*
 * Turns layout files into checked CityMap and CityMissions values. Reading goes field by field,
 * with the allowed range or list length given beside each field, and each mission is then compared
 * with its own briefing. The two game() functions keep one copy each for the whole run: they take
 * the one a worker has read ahead if it came in time, and otherwise read the file themselves. The
 * lookups scan the lists in file order, so where several entries match, that order can decide.
 */
#include "scenes/city/city_data.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "game/city/control_button.h"
#include "scenes/build/layout.h"

namespace scenes {

namespace {

// The longest each list may be. kMaxLines bounds the avenues and the streets separately, so its
// square bounds the junctions where traffic lights can stand.
constexpr size_t kMaxLines = 40;
constexpr size_t kMaxSites = 100;
constexpr size_t kMaxLots = 20;
constexpr size_t kMaxBays = 40;
constexpr size_t kMaxMaterials = 40;
constexpr float kLightestTrailer = 1000.0f, kHeaviestTrailer = 40000.0f;

// The stop kinds a briefing names, and the volume each stands for.
struct StopWord {
  const char* word;
  const char* tag;
};
// The words are matched letter for letter, capitals included, against the start of each briefed
// stop.
constexpr StopWord kStopWords[] = {
    {"Fuel", "fuelfill"}, {"Toll", "stop"}, {"Police check", "police"}, {"Gate", "opndor"}};

// Cuts `text` at each `by`: "a; b" cut at "; " gives "a" and "b". Text without a separator comes
// back whole, and empty text gives one empty item. `by` must not be empty, or the search would
// find the same place for ever.
std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> out;
  size_t at = 0;
  while (true) {
    size_t next = text.find(by, at);
    out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return out;
    at = next + by.size();
  }
}

// A haul must be hitched and finished, a parking task parked; each stop its
// briefing names must be on the way, and each stop on the way in its briefing.
// A mission that lacks one could never be played to its end, or would be
// briefed wrong: a data error naming the mission and what it lacks.
void check_complete(const LevelRecord& l, const CityMission& m) {
  auto count = [&m](const std::string& tag) {
    return std::count_if(m.volumes.begin(), m.volumes.end(),
                         [&tag](const CityMission::Volume& v) { return v.tag == tag; });
  };
  const std::vector<std::string> needed = m.parking
                                              ? std::vector<std::string>{"parking"}
                                              : std::vector<std::string>{"attach", "complete"};
  for (const std::string& tag : needed)
    if (count(tag) == 0) l.fail("triggers", "has no \"" + tag + "\" volume");
  for (const CityMission::Volume& v : m.volumes)
    if (v.tag == "stop" && !v.barrier)
      l.fail("triggers.stop.carries", "a toll zone carries its \"barrier\"");
  // A parking task's stops text is not compared with its volumes.
  if (m.parking) return;
  std::map<std::string, long> briefed;
  // With "No stops" at the start, `briefed` stays empty, so a stop volume the mission holds is
  // reported below as left out.
  if (m.brief.stops.rfind("No stops", 0) != 0)
    for (const std::string& item : split(m.brief.stops, "; ")) {
      const StopWord* word = nullptr;
      // The word must be followed by " at ": "Toll at the bridge" counts as a "stop" volume, while
      // "Toll" alone matches nothing.
      for (const StopWord& w : kStopWords)
        if (item.rfind(std::string(w.word) + " at ", 0) == 0) word = &w;
      // `word` is dereferenced straight after this, so the check relies on fail() not returning.
      if (!word)
        l.fail("shows.brief_stops", "\"" + item + "\" is no fuel, toll, police check or gate");
      ++briefed[word->tag];
    }
  // Compares the counts both ways. Two tolls briefed with one "stop" volume fail the first test;
  // one briefed with three volumes fails the second, which reports 2 left out. Looking up a kind
  // that was never briefed gives 0.
  for (const StopWord& w : kStopWords) {
    long held = count(w.tag), told = briefed[w.tag];
    if (told > held)
      l.fail("triggers", "has no \"" + std::string(w.tag) + "\" volume for the briefed " +
                             (std::string(w.word) == "Police check" ? "police check" : w.word));
    if (held > told)
      l.fail("shows.brief_stops", "leaves out " + std::to_string(held - told) + " \"" + w.tag +
                                      "\" stop(s) of the mission");
  }
}
constexpr size_t kMaxDistricts = 20;

CitySpot spot_of(const GroundSpot& g) { return {g.at, g.yaw}; }

// Serves both sites and parking bays, so the keys allowed are those of the two together. Only the
// place and the yaw are taken here; the caller reads what else it needs.
CitySpot spot_of(const DataNode& n) {
  n.only({"name", "kind", "at", "yaw", "before", "entry"});
  return {n.get("at").point(), n.yaw_or("yaw")};
}

// Adds the two sides of the ring to the inner lines. The set sorts them and drops repeats: 40 and
// -20 with a ring of 100 give -100, -20, 40, 100.
std::vector<float> lines(const std::vector<float>& inner, float ring) {
  std::set<float> all(inner.begin(), inner.end());
  all.insert(-ring);
  all.insert(ring);
  return {all.begin(), all.end()};
}

}  // namespace

// The order of reading matters. The ring comes before the avenues and streets, whose range it
// sets; those come before their names, which must match them in number, and before the traffic
// lights, which must stand on them.
CityMap CityMap::read(const std::string& file) {
  Layout layout = Layout::read(file);
  const DataNode& doc = layout.top;
  doc.only({"about",     "map",          "ground",       "road_width", "avenues",
            "streets",   "ring",         "sidewalk",     "rail",       "water",
            "districts", "avenue_names", "street_names", "ring_name",  "traffic_lights",
            "buildings", "lamps_every",  "trees_every",  "sites",      "parking_lots"});
  CityMap m;
  DataNode ground = doc.get("ground");
  ground.only({"from", "to", "material"});
  m.ground_from = ground.get("from").point();
  m.ground_to = ground.get("to").point();
  m.ground_material = ground.get("material").text();
  m.road_width = doc.get("road_width").real(4.0f, 40.0f);
  m.sidewalk = doc.get("sidewalk").real(0.0f, 40.0f);
  m.ring = doc.get("ring").real(50.0f, 5000.0f);
  if (!layout.map.contains({m.ring, m.ring}) || !layout.map.contains({-m.ring, -m.ring}))
    doc.get("ring").fail("puts the ring road outside the map");
  for (const char* key : {"avenues", "streets"}) {
    auto& out = std::string(key) == "avenues" ? m.avenues : m.streets;
    // Inner lines stay at least one unit inside the ring, so none can coincide with it: a ring of
    // 500 allows -499 to 499.
    for (const DataNode& v : doc.get(key).items(1, kMaxLines))
      out.push_back(v.real(-m.ring + 1.0f, m.ring - 1.0f));
  }
  DataNode rail = doc.get("rail");
  rail.only({"z", "from", "to"});
  m.rail_z = rail.get("z").real(-m.ring, m.ring);
  m.rail_span = {rail.get("from").real(-1e4f, 1e4f), rail.get("to").real(-1e4f, 1e4f)};
  DataNode water = doc.get("water");
  water.only({"from", "to"});
  m.water_from = water.get("from").point();
  m.water_to = water.get("to").point();
  std::set<std::string> names;
  for (const DataNode& d : doc.get("districts").items(1, kMaxDistricts)) {
    d.only({"name", "from", "to", "style", "landmark"});
    District district;
    district.name = d.get("name").text();
    district.from = d.get("from").point();
    district.to = d.get("to").point();
    district.style = d.get("style").text();
    if (std::find(styles().begin(), styles().end(), district.style) == styles().end())
      d.get("style").fail("is no style of district");
    DataNode mark = d.get("landmark");
    mark.only({"kind", "at"});
    district.landmark = mark.get("kind").text();
    if (std::find(landmarks().begin(), landmarks().end(), district.landmark) == landmarks().end())
      mark.get("kind").fail("is no kind of landmark");
    district.landmark_at = mark.get("at").point();
    // Equal edges fail too, so a district always has some width and depth.
    if (district.to.x <= district.from.x || district.to.y <= district.from.y)
      d.get("to").fail("is not north-east of \"from\"");
    if (!names.insert(district.name).second) d.get("name").fail("names a district twice");
    m.districts.push_back(district);
  }
  for (const char* key : {"avenue_names", "street_names"}) {
    bool avenues = std::string(key) == "avenue_names";
    auto& out = avenues ? m.avenue_names : m.street_names;
    // The same number is the least and the most allowed, so three avenues need exactly three
    // names.
    size_t want = (avenues ? m.avenues : m.streets).size();
    for (const DataNode& v : doc.get(key).items(want, want)) out.push_back(v.text());
  }
  m.ring_name = doc.get("ring_name").text();
  for (const DataNode& v : doc.get("traffic_lights").items(0, kMaxLines * kMaxLines)) {
    glm::vec2 j = v.point();
    // Compares exactly, with no tolerance: a light at 120.5 is not on an avenue at 120. The ring
    // is in neither list, so a light on it is refused as well.
    auto on = [](float c, const std::vector<float>& ls) {
      return std::find(ls.begin(), ls.end(), c) != ls.end();
    };
    if (!on(j.x, m.avenues) || !on(j.y, m.streets)) v.fail("is no junction of the grid");
    m.traffic_lights.push_back(j);
  }
  DataNode b = doc.get("buildings");
  b.only({"seed", "per_side", "min_height", "max_height", "materials"});
  m.building_seed = b.get("seed").count(0, 1 << 30);
  m.buildings_per_side = b.get("per_side").count(1, 6);
  m.min_height = b.get("min_height").real(2.0f, 300.0f);
  // The smallest height just read is the lower limit here, so a minimum of 8 allows 8 to 300.
  m.max_height = b.get("max_height").real(m.min_height, 300.0f);
  for (const DataNode& v : b.get("materials").items(1, kMaxMaterials))
    m.building_materials.push_back(v.text());
  m.lamps_every = doc.get("lamps_every").real(10.0f, 1000.0f);
  m.trees_every = doc.get("trees_every").real(10.0f, 1000.0f);
  // Several sites may share a kind: site() then gives the first in the file, and nearest() the
  // closest.
  for (const DataNode& s : doc.get("sites").items(1, kMaxSites)) {
    Site site;
    site.name = s.get("name").text();
    site.kind = s.get("kind").text();
    site.spot = spot_of(s);
    // Without this key the site keeps the field's default.
    if (s.has("before")) site.before = s.get("before").point();
    m.sites.push_back(site);
  }
  for (const DataNode& l : doc.get("parking_lots").items(1, kMaxLots)) {
    l.only({"name", "road", "side", "area", "bays"});
    Lot lot;
    lot.name = l.get("name").text();
    lot.road = l.get("road").point();
    lot.side = {l.get("side").items(2, 2)[0].real(-1, 1), l.get("side").items(2, 2)[1].real(-1, 1)};
    DataNode area = l.get("area");
    area.only({"at", "size"});
    lot.at = area.get("at").point();
    lot.size = area.get("size").size2();
    for (const DataNode& bay : l.get("bays").items(1, kMaxBays))
      lot.bays.push_back({spot_of(bay), bay.get("entry").point()});
    m.lots.push_back(lot);
  }
  return m;
}

namespace {

// A copy read ahead on a worker, for game() to take instead of reading the
// file itself: handed over under a lock held only to swap a pointer, so
// neither side ever waits on the other's reading.
template <class T>
struct ReadAhead {
  // Guards both `copy` and `taken`, which must change together.
  std::mutex mutex;
  std::shared_ptr<const T> copy;
  bool taken = false;  // game() has its own by now: a late copy is dropped

  // Null means that nothing has been offered yet. Marking and moving under one lock leaves no gap
  // in which a copy could be stored after game() has looked. The move empties `copy`, so a second
  // call gets null.
  std::shared_ptr<const T> take() {
    std::lock_guard lock(mutex);
    taken = true;
    return std::move(copy);
  }
  // The pointer is shared, so a caller that keeps its own can go on using the data whether or not
  // this one is stored.
  void offer(std::shared_ptr<const T> c) {
    std::lock_guard lock(mutex);
    if (!taken) copy = std::move(c);
  }
};

// A static inside a function is made once, on first use, even when two threads arrive together, so
// the worker and game() may come in either order.
ReadAhead<CityMap>& map_ahead() {
  static ReadAhead<CityMap> r;
  return r;
}
ReadAhead<CityMissions>& missions_ahead() {
  static ReadAhead<CityMissions> r;
  return r;
}

}  // namespace

const CityMap& CityMap::game() {
  // Read once: the file is part of the install and does not change while the game runs.
  static const std::shared_ptr<const CityMap> map = [] {
    // The lock is released before the file is read. If that read throws, the static stays unset
    // and the next call tries again; it finds no copy, since late offers are dropped, and reads
    // the file itself.
    auto ahead = map_ahead().take();
    return ahead ? ahead : std::make_shared<const CityMap>(read(kFile));
  }();
  return *map;
}

// Reads the file on each call and returns the copy as well as offering it, so the worker can use
// the map without calling game().
std::shared_ptr<const CityMap> CityMap::read_ahead() {
  auto m = std::make_shared<const CityMap>(read(kFile));
  map_ahead().offer(m);
  return m;
}

std::vector<float> CityMap::x_lines() const { return lines(avenues, ring); }
std::vector<float> CityMap::z_lines() const { return lines(streets, ring); }

// Throws when the kind is missing, so callers need no null check.
const CityMap::Site& CityMap::site(const std::string& kind) const {
  for (const Site& s : sites)
    if (s.kind == kind) return s;
  throw DataError(kFile, 0, "sites", "has no site of kind \"" + kind + "\"");
}

// Gives null when no site has the kind. Of two sites equally near, the earlier in the file wins.
// The pointer is into this map's own list and lasts no longer than that.
const CityMap::Site* CityMap::nearest(const std::string& kind, glm::vec2 at) const {
  const Site* best = nullptr;
  for (const Site& s : sites)
    if (s.kind == kind &&
        (!best || glm::distance(s.spot.at, at) < glm::distance(best->spot.at, at)))
      best = &s;
  return best;
}

// Gives the first volume with the tag, or null; a mission may hold several with the same tag.
const CityMission::Volume* CityMission::volume(const std::string& tag) const {
  for (const Volume& v : volumes)
    if (v.tag == tag) return &v;
  return nullptr;
}

// read() refuses a style that is not listed here, so a new one must be added before the file can
// use it. The landmarks work the same way.
const std::vector<std::string>& CityMap::styles() {
  static const std::vector<std::string> all = {"harbour", "industry", "downtown", "market",
                                               "houses",  "park",     "yards"};
  return all;
}

const std::vector<std::string>& CityMap::landmarks() {
  static const std::vector<std::string> all = {"gantry", "chimneys", "spire",      "clock_tower",
                                               "church", "wheel",    "water_tower"};
  return all;
}

// read() does not refuse overlapping districts; a point in two of them belongs to the one listed
// first. Outside them all the result is null.
const CityMap::District* CityMap::district_at(glm::vec2 p) const {
  for (const District& d : districts)
    if (d.contains(p)) return &d;
  return nullptr;
}

CityMissions CityMissions::read(const std::string& file) { return from(Layout::read(file)); }

CityMissions CityMissions::from(const Layout& layout) {
  const std::string& file = layout.file;
  CityMissions out;
  if (layout.levels.size() != kCount)
    throw DataError(file, 0, "levels",
                    std::to_string(kCount) + " missions expected, " +
                        std::to_string(layout.levels.size()) + " found");
  for (const LevelRecord& l : layout.levels) {
    CityMission m;
    m.name = l.name;
    // The city pays from the game's table: a reward in the file would be a
    // second, unread one.
    if (l.has_reward) l.fail("reward", "the city's rewards are the game's own table");
    // Missions are numbered from 1 and rewards are asked for from 0, so mission 1 asks for reward
    // 0.
    m.reward = game::ControlButton::reward_of(l.number - 1);
    const std::string& kind = l.shown("kind");
    if (kind != "haul" && kind != "parking") l.fail("shows.kind", "is neither haul nor parking");
    m.parking = kind == "parking";
    m.trailer = l.shown("cargo");
    m.trailer_mass =
        static_cast<float>(l.value("trailer_mass", kLightestTrailer, kHeaviestTrailer));
    m.traffic = static_cast<float>(l.value("traffic", 0.0, 1.0));
    m.brief.from = l.shown("brief_from");
    m.brief.to = l.shown("brief_to");
    m.brief.stops = l.shown("brief_stops");
    m.brief.tip = l.shown("brief_tip");
    // Only the briefing fields of the mission's own kind are read; the other kind's keep their
    // defaults.
    if (m.parking) {
      m.brief.place = l.shown("brief_place");
    } else {
      m.brief.pickup = l.shown("brief_pickup");
      m.brief.delivery = l.shown("brief_delivery");
      m.brief.load = l.shown("brief_load");
    }
    for (const scenes::Prop& p : l.props) {
      if (p.kind != "parked_truck" && p.kind != "dock")
        l.fail("props", "\"" + p.kind + "\" is neither parked_truck nor dock");
      m.props.push_back({p.kind, {p.at, p.yaw}});
    }
    // These spots are asked of both kinds, so a parking task names its trailer, start and end too.
    m.truck = spot_of(l.spot("truck"));
    m.trailer_spot = spot_of(l.spot("trailer"));
    m.start = spot_of(l.spot("start"));
    m.end = spot_of(l.spot("end"));
    m.route = l.route("drive");
    if (m.route.size() < 2) l.fail("routes.drive", "needs two points at least");
    for (const TriggerBox& t : l.triggers) {
      CityMission::Volume v;
      v.tag = t.tag;
      v.spot = {t.at, t.yaw};
      v.size = t.size;
      for (const std::string& c : t.carries) {
        if (c == "barrier") {
          v.barrier = true;
        } else if (c == "wall") {
          v.has_wall = true;
          // The trigger says only that it has a wall; the place comes from the mission's "wall"
          // spot, so two such triggers would share it. The width follows the trigger's: 12 wide
          // gives a wall of 12 by 3 by 1.
          v.wall_at = l.spot("wall").at;
          v.wall_size = {t.size.x, 3.0f, 1.0f};
        } else {
          l.fail("triggers." + t.tag + ".carries", "\"" + c + "\" is neither barrier nor wall");
        }
      }
      m.volumes.push_back(v);
    }
    // Needs the kind, the briefing and all the volumes filled in, and must come before `m` is
    // moved from.
    check_complete(l, m);
    out.missions.push_back(std::move(m));
  }
  // Shared props belong to no single mission. Whatever is not a map sign counts as a cart and
  // keeps its kind.
  for (const scenes::Prop& p : layout.shared.props) {
    if (p.kind == "map_sign")
      out.map_signs.push_back({p.at, p.yaw});
    else
      out.carts.push_back({p.kind, {p.at, p.yaw}});
  }
  // These are least numbers; extra carts and signs are kept.
  if (out.carts.size() < 8) throw DataError(file, 0, "props", "eight carts expected");
  if (out.map_signs.size() < 11) throw DataError(file, 0, "props", "eleven map signs expected");
  return out;
}

// Works as CityMap::game() does, with its own hand-over, so either can be read ahead without the
// other.
const CityMissions& CityMissions::game() {
  static const std::shared_ptr<const CityMissions> missions = [] {
    auto ahead = missions_ahead().take();
    return ahead ? ahead : std::make_shared<const CityMissions>(read(kFile));
  }();
  return *missions;
}

// Keeps no pointer of its own, so a copy that comes too late is freed at once.
void CityMissions::read_ahead() {
  missions_ahead().offer(std::make_shared<const CityMissions>(read(kFile)));
}

}  // namespace scenes
