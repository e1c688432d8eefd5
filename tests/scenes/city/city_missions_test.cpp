/*
 * Checks the loaded city missions and the city map against each other without running a world.
 * Small geometry helpers turn a route into lengths, sample points and distances, and the tests
 * hold those to limits. missions() and city() hand every test the same shared data, which none of
 * them changes. The place of a mission in the list carries meaning: the first twenty are taken as
 * hauls and the rest as parking tasks. The last test goes the other way round: it edits the JSON
 * in memory, sends it through the reader and compares the error text word for word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "scenes/build/data_file.h"
#include "scenes/build/layout.h"
#include "scenes/city/city_data.h"

// What the thirty city missions hold, measured on the shipped data: hauls that
// differ and grow, stops at the city's sites, failures beside the way they
// guard, yard props beside their trailers, loads of several weights, parking
// tasks each its own place and manoeuvre, and briefings that tell the truth.

namespace {

using scenes::CityMap;
using scenes::CityMission;
using scenes::CityMissions;

// Indices 0 to 19 are hauls and 20 onwards are parking tasks. Some tests split the list by this
// number and others ask the mission's own parking flag, so the two have to agree.
constexpr size_t kHauls = 20;

const std::vector<CityMission>& missions() { return CityMissions::game().missions; }
const CityMap& city() { return CityMap::game(); }

// Adds up the straight legs between neighbouring points; a route of one point or none has length
// 0.
float length(const std::vector<glm::vec2>& route) {
  float l = 0.0f;
  for (size_t i = 1; i < route.size(); ++i) l += glm::distance(route[i - 1], route[i]);
  return l;
}

// Projects p onto each leg and keeps the nearest result. With fewer than two points there is no
// leg, and the 1e30 start value comes back, which reads as "far from everything".
float distance_to(const std::vector<glm::vec2>& route, glm::vec2 p) {
  float best = 1e30f;
  for (size_t i = 1; i < route.size(); ++i) {
    glm::vec2 a = route[i - 1], d = route[i] - a;
    // The clamp keeps the foot of the perpendicular on the leg: for a leg from (0,0) to (10,0) and
    // p at (13,4), t is 130/100, cut to 1, and the distance is 5. A repeated route point makes a
    // leg of length zero, where t stays 0 instead of dividing by zero.
    float t = glm::dot(d, d) > 0 ? std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f) : 0;
    best = std::min(best, glm::distance(p, a + t * d));
  }
  return best;
}

// Points along the route a metre or two apart.
std::vector<glm::vec2> samples(const std::vector<glm::vec2>& route, float step = 2.0f) {
  std::vector<glm::vec2> out;
  for (size_t i = 1; i < route.size(); ++i) {
    float l = glm::distance(route[i - 1], route[i]);
    // Rounding down and then dividing evenly means a 7 m leg at step 2 gives n = 3, with points at
    // 0, 2.33 and 4.67 m. A leg shorter than the step still gives its starting point.
    int n = std::max(1, static_cast<int>(l / step));
    for (int k = 0; k < n; ++k) out.push_back(glm::mix(route[i - 1], route[i], k / float(n)));
  }
  // Each leg adds its start but not its end, so corners are not doubled; the route's very last
  // point has to be added here. The route must not be empty.
  out.push_back(route.back());
  return out;
}

// The share of the shorter route that runs along the other (within half a road).
float overlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
  // Both lines use the same comparison, so for equal lengths a is the shorter and b the longer,
  // and a route is never measured against itself.
  const auto& shorter = length(a) <= length(b) ? a : b;
  const auto& longer = length(a) <= length(b) ? b : a;
  auto pts = samples(shorter);
  long near = std::count_if(pts.begin(), pts.end(), [&](glm::vec2 p) {
    return distance_to(longer, p) <= city().road_width * 0.5f;
  });
  return static_cast<float>(near) / static_cast<float>(pts.size());
}

// Spearman's rank correlation of a value against the mission's number.
double rank_correlation(const std::vector<double>& v) {
  // Ranks count from 1 and equal values share the mean of their places: 5, 7, 7, 9 become 1, 2.5,
  // 2.5, 4. That matters for small whole numbers such as stop counts, which easily repeat.
  auto ranks = [](const std::vector<double>& x) {
    std::vector<double> r(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
      double less = 0, same = 0;
      for (double y : x) {
        less += y < x[i];
        same += y == x[i];
      }
      r[i] = less + (same + 1) / 2.0;
    }
    return r;
  };
  std::vector<double> idx(v.size());
  for (size_t i = 0; i < v.size(); ++i) idx[i] = static_cast<double>(i);
  auto a = ranks(idx), b = ranks(v);
  double ma = 0, mb = 0;
  for (size_t i = 0; i < v.size(); ++i) ma += a[i] / v.size(), mb += b[i] / v.size();
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  // The result runs from -1 to 1. The values have to differ somewhere, since with one value
  // throughout all ranks are equal and sbb shrinks to nothing.
  return sab / std::sqrt(saa * sbb);
}

// These four tags are also the keys of the tables in site_of() and in the briefing test. A tag
// added here alone makes their at() lookups throw.
bool is_stop(const std::string& tag) {
  return tag == "fuelfill" || tag == "stop" || tag == "police" || tag == "opndor";
}

int stops(const CityMission& m) {
  return static_cast<int>(std::count_if(m.volumes.begin(), m.volumes.end(),
                                        [](const auto& v) { return is_stop(v.tag); }));
}

// The map's site a stop volume stands for: a toll, fuel or police stop on its
// site, a gate's volume on the way in to the gate.
const CityMap::Site* site_of(const CityMission::Volume& v) {
  // Each volume tag maps to the kind of site on the map and the greatest distance allowed between
  // the two.
  static const std::map<std::string, std::pair<std::string, float>> kinds = {
      {"stop", {"toll", 1.0f}},
      {"fuelfill", {"fuel", 1.0f}},
      {"police", {"police", 1.0f}},
      {"opndor", {"gate", 26.0f}}};
  const auto& [kind, within] = kinds.at(v.tag);
  // Only the nearest site of the kind is tried. No site and a site too far away both come back as
  // null, so callers check before using the result.
  const CityMap::Site* s = city().nearest(kind, v.spot.at);
  return s && glm::distance(s->spot.at, v.spot.at) <= within ? s : nullptr;
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so a char beyond ASCII has to
  // pass through unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// Looks for a piece of text in any case, not for a whole word: "bay" would also be found inside a
// longer word.
bool mentions(const std::string& text, const std::string& what) {
  return lower(text).find(lower(what)) != std::string::npos;
}

bool holds(const CityMission& m, const std::string& tag) { return m.volume(tag) != nullptr; }
bool has_prop(const CityMission& m, const std::string& kind) {
  return std::any_of(m.props.begin(), m.props.end(), [&](const auto& p) { return p.kind == kind; });
}

// The growth is tested as a trend. A rank correlation above 0.6 lets single missions fall back as
// long as the twenty together rise, so one haul can be changed without the next having to beat it.
TEST(CityMissions, TheHaulsStartGentleAndGrowInLengthStopsTrafficAndTurns) {
  const CityMission& first = missions()[0];
  EXPECT_LE(glm::distance(first.truck.at, first.trailer_spot.at), 300.0f);
  EXPECT_EQ(stops(first), 1);
  std::vector<double> lengths, stop_counts, traffic, turns;
  for (size_t i = 0; i < kHauls; ++i) {
    const CityMission& m = missions()[i];
    lengths.push_back(length(m.route));
    stop_counts.push_back(stops(m));
    traffic.push_back(m.traffic);
    int t = 0;
    // Each comparison adds 0 or 1, so t counts the turn volumes of both directions.
    for (const auto& v : m.volumes) t += v.tag == "turnleft" || v.tag == "turnright";
    turns.push_back(t);
    EXPECT_GE(m.traffic, first.traffic) << m.name << ": mission 1 has the least traffic";
  }
  EXPECT_GT(rank_correlation(lengths), 0.6);
  EXPECT_GT(rank_correlation(stop_counts), 0.6);
  EXPECT_GT(rank_correlation(traffic), 0.6);
  EXPECT_GT(rank_correlation(turns), 0.6);
}

TEST(CityMissions, NoTwoRoutesShareMostOfTheirWayAndNoTwoEndOnOneSpot) {
  // Hauls against hauls and parking tasks against parking tasks: a parking
  // task's short way in to its lot runs on some haul's road.
  for (size_t i = 0; i < missions().size(); ++i)
    for (size_t j = i + 1; j < missions().size(); ++j) {
      const CityMission &a = missions()[i], &b = missions()[j];
      // The distance between ends is asked of every pair, a haul against a parking task included;
      // only the overlap below is limited to pairs of the same sort.
      EXPECT_GT(glm::distance(a.end.at, b.end.at), 20.0f) << a.name << " and " << b.name;
      if (a.parking == b.parking) {
        // Because overlap() measures the shorter route, a 400 m route lying wholly on a 2000 m one
        // scores 1, not 0.2, and fails.
        EXPECT_LT(overlap(a.route, b.route), 0.5f) << a.name << " and " << b.name;
      }
    }
}

TEST(CityMissions, EveryStopIsAtASiteOfItsKindAndEachKindServesSeveralMissionsAtSeveralPlaces) {
  std::map<std::string, std::set<std::string>> sites_used;  // by volume tag
  std::map<std::string, std::set<size_t>> missions_using;
  std::set<std::string> used;
  for (size_t i = 0; i < missions().size(); ++i)
    for (const auto& v : missions()[i].volumes) {
      if (!is_stop(v.tag)) continue;
      const CityMap::Site* s = site_of(v);
      // This is an ASSERT because s is dereferenced right below.
      ASSERT_NE(s, nullptr) << missions()[i].name << ": " << v.tag << " at " << v.spot.at.x << ", "
                            << v.spot.at.y << " is at no site of its kind";
      sites_used[v.tag].insert(s->name);
      missions_using[v.tag].insert(i);
      used.insert(s->name);
    }
  for (const char* tag : {"stop", "fuelfill", "police", "opndor"}) {
    SCOPED_TRACE(tag);
    // The sets drop repeats: two missions stopping at one toll count as one site, and a mission
    // with two tolls counts as one mission.
    EXPECT_GE(sites_used[tag].size(), 2u);
    EXPECT_GE(missions_using[tag].size(), 3u);
  }
  // The check in the other direction: a toll, fuel, police or gate site on the map that no mission
  // stops at fails too. Sites are told apart by name, so two with one name would count as one.
  for (const auto& s : city().sites) {
    if (s.kind == "toll" || s.kind == "fuel" || s.kind == "police" || s.kind == "gate") {
      EXPECT_TRUE(used.count(s.name)) << s.name << " serves no mission";
    }
  }
}

// A gate's doors stay shut but for the missions that open them, and the closed
// road stays closed but for mission 9, which takes its barrier away: no other
// route runs through either.
TEST(CityMissions, NoRouteRunsThroughAGateItDoesNotOpenOrTheClosedRoad) {
  for (size_t i = 0; i < missions().size(); ++i) {
    const CityMission& m = missions()[i];
    for (const auto& s : city().sites) {
      if (s.kind != "gate" && s.kind != "boundary") continue;
      // A route counts as running through a site once it comes within a road's width of it; sites
      // further off need no permission.
      if (distance_to(m.route, s.spot.at) > city().road_width) continue;
      // Index 8 is mission 9, so moving missions about ahead of it means changing this number as
      // well.
      bool held = s.kind == "boundary"
                      ? i == 8
                      : std::any_of(m.volumes.begin(), m.volumes.end(), [&](const auto& v) {
                          // This compares addresses, not names, so s has to stay a reference into
                          // the map's own list; a copy would never match.
                          return v.tag == "opndor" && site_of(v) == &s;
                        });
      EXPECT_TRUE(held) << m.name << " runs through " << s.name;
    }
  }
}

// How far the route comes to a volume's ground plan, turned by its heading.
float distance_to_box(const std::vector<glm::vec2>& route, const CityMission::Volume& v) {
  // At heading 0 across is (1,0) and along is (0,1); at 90 degrees across turns to (0,-1) and
  // along to (1,0), so size.x is then measured on the second map axis.
  float a = glm::radians(v.spot.heading);
  glm::vec2 across{std::cos(a), -std::sin(a)}, along{std::sin(a), std::cos(a)};
  float best = 1e30f;
  for (glm::vec2 p : samples(route)) {
    glm::vec2 d = p - v.spot.at;
    // Half the size is taken off and the rest cut at 0, so a point inside the plan gives exactly
    // 0. A point 3 m past the side and 4 m past the end gives 5.
    float x = std::max(0.0f, std::abs(glm::dot(d, across)) - v.size.x * 0.5f);
    float z = std::max(0.0f, std::abs(glm::dot(d, along)) - v.size.z * 0.5f);
    best = std::min(best, std::hypot(x, z));
  }
  return best;
}

TEST(CityMissions, EachFailureVolumeLiesBesideTheWayItGuards) {
  for (const CityMission& m : missions())
    for (const auto& v : m.volumes) {
      if (v.tag != "fail") continue;
      float d = distance_to_box(m.route, v);
      EXPECT_LE(d, 60.0f) << m.name << ": a failure volume " << d << " m off its route";
      // Zero comes out just when a sampled point of the route lies in or on the box, hence the
      // strict comparison.
      EXPECT_GT(d, 0.0f) << m.name << ": the route runs into its own failure volume";
    }
}

TEST(CityMissions, YardPropsStandBesideTheTrailersOfTheMissionsThatShowThem) {
  // Which cart each mission shows (the truck's script's table).
  const std::pair<int, int> shows[] = {{0, 0}, {1, 4}, {2, 7},  {5, 0},  {6, 1},
                                       {8, 2}, {9, 3}, {11, 4}, {16, 5}, {17, 6}};
  // Both numbers count from 0. Carts 0 and 4 serve two missions each, so the trailers of missions
  // 1 and 6, and those of 2 and 12, have to stand near the same cart.
  for (auto [mission, cart] : shows) {
    const CityMission& m = missions()[static_cast<size_t>(mission)];
    float d = glm::distance(CityMissions::game().carts[static_cast<size_t>(cart)].spot.at,
                            m.trailer_spot.at);
    EXPECT_LE(d, 60.0f) << m.name << ": cart " << cart << " stands " << d << " m off";
  }
}

TEST(CityMissions, TrailersComeInFourWeightClassesAndTheHeaviestLoadsAreTheHeaviest) {
  std::set<int> classes;
  for (size_t i = 0; i < kHauls; ++i) {
    const CityMission& m = missions()[i];
    float kg = m.trailer_mass;
    // The lower bound belongs to the class: 5000 kg is class 1 and 15000 kg is class 3, which fits
    // the limits asked of the loads below.
    classes.insert(kg < 5000 ? 0 : kg < 10000 ? 1 : kg < 15000 ? 2 : 3);
    if (m.trailer == "steel_coils" || m.trailer == "digger") {
      EXPECT_GE(kg, 15000.0f) << m.name;
    }
    if (m.trailer == "crates" || m.trailer == "hay_bales") {
      EXPECT_LT(kg, 5000.0f) << m.name;
    }
  }
  EXPECT_EQ(classes.size(), 4u);
}

TEST(CityMissions, TheParkingTasksAreEachTheirOwnPlaceAndTheLaterOnesBackIntoADock) {
  std::set<std::string> places;
  int docks = 0, between = 0;
  for (size_t i = kHauls; i < missions().size(); ++i) {
    const CityMission& m = missions()[i];
    // Keeps what stands before the first comma, so two bays of one lot count as one place. Without
    // a comma find() gives npos and the whole text is kept.
    places.insert(m.brief.place.substr(0, m.brief.place.find(',')));
    if (has_prop(m, "dock")) {
      ++docks;
      // Index 25 is mission 26, the sixth parking task.
      EXPECT_GE(i, 25u) << m.name << ": the docks are the later tasks";
      // Backed in: the bay lies behind the truck as it stops past the dock.
      glm::vec2 past = m.route[m.route.size() - 2], last_leg = past - m.route[m.route.size() - 3];
      // A negative product means the bay lies against the direction of the last leg: with a last
      // leg of (0,10) and a bay at (0,-12) from its end it is -120. The route needs at least three
      // points for this.
      EXPECT_LT(glm::dot(m.end.at - past, last_leg), 0.0f) << m.name;
    } else if (has_prop(m, "parked_truck")) {
      // A task with both a dock and parked trucks is counted as a dock only.
      ++between;
    }
  }
  EXPECT_EQ(places.size(), 10u) << "ten lots";
  EXPECT_GE(docks, 3);
  EXPECT_GE(between, 3);
}

// The load's name in a briefing for each cargo the trailers carry.
const std::map<std::string, std::string> kLoadWords = {{"crates", "crates"},
                                                       {"hay_bales", "hay"},
                                                       {"boat", "boat"},
                                                       {"container_red", "container"},
                                                       {"fuel_tank", "tanker"},
                                                       {"pipes", "pipes"},
                                                       {"logs", "timber"},
                                                       {"concrete_blocks", "concrete"},
                                                       {"steel_coils", "steel coils"},
                                                       {"digger", "digger"}};

TEST(CityMissions, EachBriefingNamesItsDistrictsItsLoadEachStopAndATipAboutWhatItHolds) {
  const std::map<std::string, std::string> stop_words = {{"fuelfill", "Fuel at "},
                                                         {"stop", "Toll at "},
                                                         {"police", "Police check at "},
                                                         {"opndor", "Gate at "}};
  // A tip's words and what the mission must hold for them.
  const std::vector<std::pair<std::string, std::function<bool(const CityMission&)>>> tips = {
      {"gate", [](const CityMission& m) { return holds(m, "opndor"); }},
      {"police", [](const CityMission& m) { return holds(m, "police"); }},
      {"toll", [](const CityMission& m) { return holds(m, "stop"); }},
      {"fuel", [](const CityMission& m) { return holds(m, "fuelfill"); }},
      {"heavy", [](const CityMission& m) { return m.trailer_mass >= 15000.0f; }},
      {"load changes",
       [](const CityMission& m) { return holds(m, "massInc") || holds(m, "massDec"); }},
      {"dock", [](const CityMission& m) { return has_prop(m, "dock"); }},
      {"parked trucks", [](const CityMission& m) { return has_prop(m, "parked_truck"); }},
      {"bay", [](const CityMission& m) { return m.parking; }}};
  for (const CityMission& m : missions()) {
    SCOPED_TRACE(m.name);
    // A parking task is briefed from where the truck stands, a haul from where its trailer waits.
    const auto* from = city().district_at(m.parking ? m.truck.at : m.trailer_spot.at);
    const auto* to = city().district_at(m.end.at);
    ASSERT_TRUE(from && to);
    EXPECT_EQ(m.brief.from, from->name);
    EXPECT_EQ(m.brief.to, to->name);
    if (m.parking) {
      // One and the same bay has to meet both conditions: it lies within half a metre of the
      // mission's end, and the place text begins with its lot's name. rfind() with position 0
      // tests just the beginning of the text.
      bool named = false;
      for (const auto& lot : city().lots)
        for (const auto& bay : lot.bays)
          named |= glm::distance(bay.spot.at, m.end.at) < 0.5f &&
                   m.brief.place.rfind(lot.name + ", bay ", 0) == 0;
      EXPECT_TRUE(named) << m.brief.place;
    } else {
      // A cargo that has no entry in kLoadWords makes at() throw, so a new trailer needs its word
      // added there.
      EXPECT_TRUE(mentions(m.brief.load, kLoadWords.at(m.trailer))) << m.brief.load;
      char weight[32];
      // The briefing gives tonnes to one decimal: 12340 kg has to appear as "12.3 t".
      std::snprintf(weight, sizeof weight, "%.1f t", m.trailer_mass / 1000.0f);
      EXPECT_TRUE(mentions(m.brief.load, weight)) << m.brief.load;
      for (const auto& v : m.volumes) {
        if (!is_stop(v.tag)) continue;
        const CityMap::Site* s = site_of(v);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(mentions(m.brief.stops, stop_words.at(v.tag) + s->name)) << m.brief.stops;
      }
    }
    int about = 0;
    // A tip may match several words, and then each of them has to hold for the mission.
    for (const auto& [word, held] : tips)
      if (mentions(m.brief.tip, word)) {
        ++about;
        EXPECT_TRUE(held(m)) << "the tip \"" << m.brief.tip << "\" is about " << word;
      }
    // A tip that matches none of the words fails here, so a tip on a new subject needs its own
    // entry in the table.
    EXPECT_GE(about, 1) << m.brief.tip;
  }
}

// The shipped missions, one thing taken away or added: each a data error that
// names the file, the mission and what it lacks.
TEST(CityMissions, AMissionThatCouldNotBeFinishedOrIsBriefedWrongIsADataError) {
  const nlohmann::json shipped = nlohmann::json::parse(scenes::read_data_file(CityMissions::kFile));
  // Takes away every trigger with the tag, not just the first, so that no second volume can stand
  // in for the missing one.
  auto without = [](nlohmann::json& level, const std::string& tag) {
    auto& t = level["triggers"];
    t.erase(std::remove_if(t.begin(), t.end(), [&](const auto& v) { return v["tag"] == tag; }),
            t.end());
  };
  // The level here counts from 0 while the message counts from 1: level 2 goes with "level 3".
  struct Case {
    const char* name;
    int level;  // 0-based
    std::function<void(nlohmann::json&)> change;
    std::string message;
  };
  const Case cases[] = {
      {"a haul without its finish", 2, [&](auto& l) { without(l, "complete"); },
       "level 3: triggers: has no \"complete\" volume"},
      {"a haul without its hitch", 4, [&](auto& l) { without(l, "attach"); },
       "level 5: triggers: has no \"attach\" volume"},
      {"a parking task without its bay", 24, [&](auto& l) { without(l, "parking"); },
       "level 25: triggers: has no \"parking\" volume"},
      {"a briefed fuel stop the way lacks", 0, [&](auto& l) { without(l, "fuelfill"); },
       "level 1: triggers: has no \"fuelfill\" volume for the briefed Fuel"},
      {"a briefed toll the way lacks", 2, [&](auto& l) { without(l, "stop"); },
       "level 3: triggers: has no \"stop\" volume for the briefed Toll"},
      {"a stop the briefing leaves out", 1,
       [](auto& l) { l["shows"]["brief_stops"] = "No stops on the way"; },
       "level 2: shows.brief_stops: leaves out 1 \"police\" stop(s) of the mission"},
      {"a toll zone without its barrier", 2,
       [](auto& l) {
         for (auto& t : l["triggers"])
           if (t["tag"] == "stop") t.erase("carries");
       },
       "level 3: triggers.stop.carries: a toll zone carries its \"barrier\""},
      {"a reward of its own", 6, [](auto& l) { l["reward"] = 5100; },
       "level 7: reward: the city's rewards are the game's own table"},
      {"a briefing without its districts", 9, [](auto& l) { l["shows"].erase("brief_from"); },
       "level 10: shows.brief_from: is missing"},
      {"a trailer without its weight", 11, [](auto& l) { l["values"].erase("trailer_mass"); },
       "level 12: values.trailer_mass: is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes its own copy, so the damage of one never reaches the next.
    nlohmann::json doc = shipped;
    c.change(doc["levels"][static_cast<size_t>(c.level)]);
    try {
      CityMissions::from(scenes::Layout::parse(CityMissions::kFile, doc.dump()));
      ADD_FAILURE() << "read without a word";
    } catch (const scenes::DataError& e) {
      // The whole text is compared, file name first, so rewording a message in the reader means
      // rewording it in the table above.
      EXPECT_EQ(std::string(e.what()), std::string(CityMissions::kFile) + ": " + c.message);
    }
  }
}

}  // namespace
