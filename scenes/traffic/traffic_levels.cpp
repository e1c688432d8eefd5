/*
 * Checks a traffic layout and turns it into the object the mode reads its levels from. parse()
 * tests the level count, then the shared loops, then every level's spots, routes, values, triggers
 * and props, and afterwards moves the layout into the result together with the loop names. game()
 * does this once for the real file and hands out the same object from then on.
 */
#include "scenes/traffic/traffic_levels.h"

#include "scenes/traffic/traffic_triggers.h"

namespace scenes {

std::vector<std::string> TrafficLayouts::lanes(const LevelRecord& level) {
  std::vector<std::string> out;
  // rfind with position 0 tries the start of the name alone, so this is a prefix test:
  // "old_traffic_a" is no lane.
  for (const auto& [name, points] : level.routes)
    if (name.rfind("traffic_", 0) == 0) out.push_back(name);
  return out;
}

TrafficLayouts TrafficLayouts::parse(Layout layout) {
  std::vector<std::string> loops;
  if (layout.levels.size() != kLevels)
    throw DataError(layout.file, 0, "levels",
                    std::to_string(layout.levels.size()) + " levels, the traffic mode has " +
                        std::to_string(kLevels));
  for (const auto& [name, points] : layout.shared.routes) {
    if (points.size() < 3)
      layout.shared.fail("routes." + name, "a traffic loop has at least 3 points");
    loops.push_back(name);
  }
  if (loops.empty()) layout.shared.fail("routes", "the city's traffic needs at least one loop");
  for (const LevelRecord& l : layout.levels) {
    // These lookups, like cars() and speed() below, are made for their checks; the results are
    // dropped.
    l.spot("truckpos");
    l.spot("finish");
    if (l.route("drive").size() < 2)
      l.fail("routes.drive", "runs from the start to the finish: 2 points or more");
    if (lanes(l).empty())
      l.fail("routes", "a level has traffic: at least one route \"traffic_...\"");
    for (const std::string& lane : lanes(l))
      if (l.route(lane).size() < 3)
        l.fail("routes." + lane, "a traffic lane is a closed loop: 3 points or more");
    cars(l);
    speed(l);
    TrafficTriggers::check(l);
    bool finish = false;
    for (const TriggerBox& b : l.triggers) finish = finish || b.tag == "complete";
    if (!finish) l.fail("triggers", "a level ends on a \"complete\" volume");
    for (size_t i = 0; i < l.props.size(); ++i)
      if (l.props[i].kind != "vehicle_barrier")
        l.fail("props[" + std::to_string(i) + "].kind",
               "the traffic mode places \"vehicle_barrier\", not \"" + l.props[i].kind + "\"");
  }
  // The loops are held as names, so moving the layout leaves them valid.
  return TrafficLayouts{std::move(layout), std::move(loops)};
}

const TrafficLayouts& TrafficLayouts::game() {
  static const TrafficLayouts t = parse(Layout::read(kFile));
  return t;
}

}  // namespace scenes
