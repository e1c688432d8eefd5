/*
 * Works out a city mission's brief from its number alone, so the same mission reads the same
 * wherever it is shown. Places and trailers repeat by remainder, while rewards come from a table
 * with one entry per mission.
 */
#include "scenes/menu/mission_briefs.h"

#include <stdexcept>

namespace scenes {

namespace {

// Indexed by the zero-based mission. If kCityMissions grows without new entries here, the added
// missions pay 0.
constexpr int kRewards[kCityMissions] = {
    2000, 3500, 3800, 4000, 4500, 4700, 5100, 5350, 5600, 5800, 6000, 6200, 6400, 6600, 6800,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
const char* const kPlaces[] = {"Garage Yard",   "Harbour Gate", "Market Square", "Rail Depot",
                               "Old Town",      "Steel Works",  "Airport Cargo", "Riverside",
                               "North Quarter", "Power Plant",  "Fuel Terminal", "Stadium"};
const char* const kTrailers[] = {"Box trailer",   "Fuel tanker",   "Container",
                                 "Flatbed steel", "Timber logs",   "Car carrier",
                                 "Refrigerated",  "Gravel tipper", "Low loader"};

}  // namespace

MissionBrief mission_brief(int mission) {
  if (mission < 0 || mission >= kCityMissions)
    throw std::out_of_range("no city mission " + std::to_string(mission));
  constexpr int kPlaceCount = sizeof kPlaces / sizeof kPlaces[0];
  constexpr int kTrailerCount = sizeof kTrailers / sizeof kTrailers[0];
  MissionBrief b;
  b.from = kPlaces[mission % kPlaceCount];
  // Mission 3 starts at place 3, Rail Depot, and ends at (3 * 5 + 3) % 12 = 6, Airport Cargo.
  // Adding a place changes the remainders, and with them existing routes.
  b.to = kPlaces[(mission * 5 + 3) % kPlaceCount];
  if (b.to == b.from) b.to = kPlaces[(mission + 1) % kPlaceCount];
  b.trailer = kTrailers[mission % kTrailerCount];
  b.reward = kRewards[mission];
  return b;
}

}  // namespace scenes
