/*
 * Turns the city mission file into briefings and words them for display. mission_brief() reads the
 * whole file on its first call, keeps the list in a static and hands out copies. The three text
 * functions work on such a copy and branch on whether it is a parking task or a haul, since each
 * kind fills different fields.
 */
#include "scenes/menu/mission_briefs.h"

#include <stdexcept>
#include <vector>

#include "game/city/control_button.h"
#include "scenes/build/layout.h"

namespace scenes {

namespace {

constexpr const char* kMissionFile = "city_missions.json";

std::vector<MissionBrief> read_briefs() {
  Layout layout = Layout::read(kMissionFile);
  std::vector<MissionBrief> out;
  for (const LevelRecord& l : layout.levels) {
    MissionBrief b;
    b.parking = l.shown("kind") == "parking";
    b.from = l.shown("brief_from");
    b.to = l.shown("brief_to");
    b.stops = l.shown("brief_stops");
    b.tip = l.shown("brief_tip");
    if (b.parking) {
      b.place = l.shown("brief_place");
    } else {
      b.pickup = l.shown("brief_pickup");
      b.delivery = l.shown("brief_delivery");
      b.trailer = l.shown("brief_load");
    }
    b.reward = game::ControlButton::reward_of(l.number - 1);
    out.push_back(std::move(b));
  }
  // mission_brief() checks its index against kCityMissions alone, so the list must have exactly
  // that many entries.
  if (out.size() != static_cast<size_t>(kCityMissions))
    throw DataError(kMissionFile, 0, "levels",
                    std::to_string(kCityMissions) + " missions expected, " +
                        std::to_string(out.size()) + " found");
  return out;
}

}  // namespace

MissionBrief mission_brief(int mission) {
  if (mission < 0 || mission >= kCityMissions)
    throw std::out_of_range("no city mission " + std::to_string(mission));
  // Read once: the file is part of the install and does not change while the game runs.
  static const std::vector<MissionBrief> briefs = read_briefs();
  return briefs[static_cast<size_t>(mission)];
}

std::string brief_route(const MissionBrief& b) {
  // The district is added when the place does not already name it: place "Dock lot" and to
  // "Harbour" give "Park at Dock lot, Harbour".
  if (b.parking)
    return "Park at " + b.place + (b.place.find(b.to) == std::string::npos ? ", " + b.to : "");
  return b.from + "  >  " + b.to;
}

std::string brief_load(const MissionBrief& b) {
  return b.parking ? "No trailer: the truck alone" : b.trailer;
}

std::string brief_stops(const MissionBrief& b) {
  if (b.parking) return b.stops;
  std::string out = "From " + b.pickup + " to " + b.delivery + "\n";
  size_t at = 0;
  // Item 0 follows the places' line directly, odd items are joined with ";  " and later even ones
  // start a new line, so "A; B; C" becomes "A;  B" above "C".
  for (int k = 0; at <= b.stops.size(); ++k) {
    size_t next = b.stops.find("; ", at);
    std::string item =
        b.stops.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (k > 0) out += k % 2 ? ";  " : "\n";  // two to a line
    out += item;
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return out;
}

}  // namespace scenes
