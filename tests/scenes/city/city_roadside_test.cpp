/*
 * Runs the city world frame by frame and checks how traffic, barriers, the officer, rail crossings
 * and yard props answer the truck. Each test opens its own CityWorld, presses EngineStart through
 * the HUD and lets frames pass before it reads any state. The truck gets about in two ways:
 * place_truck() sets it down at once, while the autopilot drives it to a goal as the loop looks
 * on. Things that last only a moment are caught in flags during the loop and judged after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "game/ambience/rotate.h"
#include "game/city/lifter_up_down.h"
#include "game/city/police_men.h"
#include "game/city/trainsxcript.h"
#include "tests/scenes/city/city_world.h"

namespace {

using engine::AnimController;
using engine::Entity;
using testing_support::CityWorld;

// Mission 7 (index 6): the rail crossed twice (on the ring, and on the avenue
// past the station stop), the toll, the police stop.
constexpr int kMission = 6;

// Collects what is seen over a whole drive, since by the end the arm, the officer and the lights
// may be in another state.
struct Watch {
  std::map<std::string, bool> seen;  // what happened at least once
  // The clock time a crossing first turned red, or -1 while it has not. Both lists have one place
  // for each of the 11 crossings fetched by name in the mission test.
  std::vector<double> red_since = std::vector<double>(11, -1.0);
  std::vector<double> red_for = std::vector<double>(11, 0.0);  // each crossing's first red spell
};

// Lists the ring's vehicles first, then those of the avenues, in child order, and skips children
// without a PathFollower. The pointers belong to the world and must not outlive it.
std::vector<engine::PathFollower*> followers(CityWorld& w) {
  std::vector<engine::PathFollower*> out;
  for (const char* g : {"Traffic ring", "Traffic avenues"})
    for (Entity* car : w.get(g).children())
      if (auto* f = car->get<engine::PathFollower>()) out.push_back(f);
  return out;
}

// Not a mere query: it moves the world on by two frames and counts the vehicles that went more
// than 5 cm meanwhile. The list is fetched once, so before[i] and all[i] are the same vehicle.
int moving(CityWorld& w) {
  std::vector<glm::vec3> before;
  auto all = followers(w);
  for (auto* f : all) before.push_back(f->entity().position());
  w.frames(2);
  int n = 0;
  for (size_t i = 0; i < all.size(); ++i)
    n += glm::distance(before[i], all[i]->entity().position()) > 0.05f;
  return n;
}

// Both velocities are cleared so that the truck does not carry its old motion to the new place.
// Its rotation is left alone; a caller who needs a heading sets it.
void place_truck(CityWorld& w, glm::vec3 at) {
  Entity& t = w.truck().entity();
  t.set_position(at);
  auto* b = t.get<engine::Body>();
  b->set_velocity(glm::vec3(0.0f));
  b->set_angular_velocity(glm::vec3(0.0f));
}

// The road lines and ways the traffic is on: the line each vehicle drives
// along, and which way.
std::set<std::pair<int, int>> roads_with_traffic(CityWorld& w) {
  std::set<std::pair<int, int>> roads;
  const auto& map = scenes::CityMap::game();
  for (auto* f : followers(w)) {
    glm::vec3 p = f->entity().position(), ahead = f->entity().forward();
    bool north_south = std::abs(ahead.z) > std::abs(ahead.x);
    for (float l : north_south ? map.x_lines() : map.z_lines())
      if (std::abs((north_south ? p.x : p.z) - l) < 6.0f)
        roads.insert({static_cast<int>(l) * 2 + north_south,
                      (north_south ? ahead.z : ahead.x) > 0 ? 1 : -1});
  }
  return roads;
}

TEST(CityRoadside, EachHaulRunsItsShareOfTheTrafficOverEveryMainRoad) {
  // Mission 1 with little traffic, mission 20 with all of it; both spread
  // over the main roads, both ways.
  struct Case {
    int mission;
    int least, most;  // vehicles built
    size_t roads;     // road lines and ways with traffic on them, at least
  };
  // The missions are indices, 0 and 19, and the trace adds 1 to print their numbers.
  for (Case c : {Case{0, 15, 40, 16}, Case{19, 80, 100, 24}}) {
    SCOPED_TRACE(c.mission + 1);
    CityWorld w;
    w.open(c.mission);
    w.hud().ButtonFunction("EngineStart");
    w.seconds(0.5);
    int built = static_cast<int>(followers(w).size());
    EXPECT_GE(built, c.least);
    EXPECT_LE(built, c.most);
    if (c.mission == 19) {
      EXPECT_GE(moving(w), 60) << "AI traffic on the city's roads";
    }
    EXPECT_GE(roads_with_traffic(w).size(), c.roads) << "roads and ways with traffic on them";
  }
}

// Drives the mission leg by leg from start to reward. look() has to follow each frame of the
// drive, because it sees only the state of that moment.
TEST(CityRoadside, AMissionWithATollACrossingAndAPoliceStopIsDrivenToItsReward) {
  CityWorld w;
  w.open(kMission);
  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);

  const auto& m = scenes::CityMissions::game().missions[kMission];
  // The barrier's entity is named after its volume's index in the whole list, not its place among
  // the tolls, so that index has to be found first.
  size_t stop = 0;
  while (stop < m.volumes.size() && m.volumes[stop].tag != "stop") ++stop;
  ASSERT_LT(stop, m.volumes.size());
  auto& toll =
      *w.get("Mission6 stop " + std::to_string(stop)).child(0).child(0).get<AnimController>();
  // The officer of the mission's own checkpoint.
  auto& officer = *w.truck().entity().get<game::PlayerScript>()->policeman->get<AnimController>();
  Entity& bag = w.get("Bag");
  std::vector<game::trainsxcript*> crossings;
  for (int k = 0; k < 11; ++k)
    crossings.push_back(w.get("Crossing " + std::to_string(k)).get<game::trainsxcript>());
  Watch watch;
  auto look = [&] {
    if (toll.in_state("Up")) watch.seen["toll up"] = true;
    if (officer.in_state("Walk")) watch.seen["officer walks"] = true;
    if (officer.in_state("Talk")) watch.seen["officer talks"] = true;
    if (w.shown("PoliceCamera")) watch.seen["police camera"] = true;
    double now = w.rt.clock().time();
    for (size_t c = 0; c < crossings.size(); ++c) {
      bool red = crossings[c]->trafficlightred->shown();
      // Only the first red spell is timed: red_since is set once, and red_for is written only
      // while it is still 0. Red from 40.0 to 52.0 gives 12.0, and later spells change nothing.
      if (red && watch.red_since[c] < 0) watch.red_since[c] = now;
      if (!red && watch.red_since[c] >= 0 && watch.red_for[c] == 0.0)
        watch.red_for[c] = now - watch.red_since[c];
    }
    glm::vec3 p = w.truck().entity().position();
    if (std::abs(p.z - 375.0f) < 3.0f && std::abs(p.x - 700.0f) < 8.0f)
      watch.seen["over the ring's crossing"] = true;
    if (std::abs(p.z - 375.0f) < 3.0f && std::abs(p.x - 150.0f) < 8.0f)
      watch.seen["over the avenue's crossing"] = true;
  };
  engine::Vehicle& v = w.truck();
  // Leg k ends at route point k, so the count starts at 1. A leg can have several goals, which are
  // driven to one after another.
  for (size_t k = 1; k < m.route.size(); ++k) {
    for (const std::string& name : CityWorld::leg_goals(kMission, static_cast<int>(k))) {
      Entity& goal = w.get(name);
      v.autopilot().drive_to(goal);
      v.engage_autopilot(true);
      // Each goal has up to 7200 frames. The drive also ends when the goal is no longer shown, not
      // just on arrival; if the frames run out, left drops below zero and the ASSERT names the
      // leg.
      int left = 60 * 120;
      while (goal.shown() && !v.autopilot().arrived() && left-- > 0) {
        w.frames(1);
        look();
      }
      v.autopilot().stop();
      v.engage_autopilot(false);
      ASSERT_GT(left, 0) << "leg " << k << " to " << name;
    }
    // The truck waits with the autopilot off after each leg, and look() goes on, so that what
    // starts on arrival is seen too.
    for (int f = 0; f < 72; ++f) {
      w.frames(1);
      look();
    }
    if (w.shown("TollPanel")) w.hud().coinpnlbtn1();
    // The next leg must not start while the officer is walking or talking; the flags are static,
    // so they are read from the class and not from the truck.
    while (game::PlayerScript::policemove || game::PlayerScript::policeTalk) {
      w.frames(1);
      look();
    }
  }
  w.seconds(4);
  EXPECT_TRUE(watch.seen["toll up"]) << "the free opening lifts the arm";
  EXPECT_TRUE(watch.seen["officer walks"]);
  EXPECT_TRUE(watch.seen["officer talks"]);
  EXPECT_TRUE(watch.seen["police camera"]);
  EXPECT_TRUE(watch.seen["over the ring's crossing"]);
  EXPECT_TRUE(watch.seen["over the avenue's crossing"]);
  EXPECT_FALSE(bag.shown_self()) << "the porter put the bag down at the station stop";
  int stopped = 0;
  // A crossing that never turned red, or whose first spell had not ended, still holds 0 and is
  // left out.
  for (double t : watch.red_for)
    if (t > 0.0) {
      ++stopped;
      // The lights are read once a frame, so a spell can come out slightly off; the tolerance
      // covers that.
      EXPECT_NEAR(t, 12.0, 0.05) << "the train stops a crossing for 12 s";
    }
  EXPECT_GE(stopped, 3) << "the train went by crossings during the mission";
  EXPECT_TRUE(w.shown("CompletePanel"));
  EXPECT_FALSE(w.shown("FailPanel"));
  // The balance has to equal the reward alone, so any other gain or charge on the way would show
  // here.
  EXPECT_EQ(w.store->get_int("coins"), game::ControlButton::reward_of(kMission));
}

TEST(CityRoadside, TrafficStopsForTheTruckAndDrivesOnAfterItLeaves) {
  CityWorld w;
  w.open(kMission);
  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);
  // Takes a fixed place in the list, so there must be at least four vehicles.
  engine::PathFollower& car = *followers(w)[3];
  std::vector<game::Rotate*> wheels;
  car.entity().collect_in_children(wheels, true);
  ASSERT_GE(wheels.size(), 4u);
  glm::vec3 at = car.entity().position();
  // Alongside it, in its yielding volume.
  place_truck(w, at + car.entity().rotation() * glm::vec3(1.8f, 0, 0));
  w.frames(3);
  EXPECT_TRUE(car.paused());
  EXPECT_FALSE(wheels[0]->enabled());
  // Far enough to leave the car's volume. The car is still paused, so the position saved earlier
  // still holds.
  place_truck(w, at + glm::vec3(0, 0, 60.0f) + car.entity().rotation() * glm::vec3(30, 0, 0));
  w.seconds(6.0);
  EXPECT_TRUE(car.paused()) << "it waits 6.5 s after the truck has gone";
  // The two waits stand either side of the 6.5 s: still paused after 6.0, moving again by 6.7. A
  // change to the delay has to move both.
  w.seconds(0.7);
  EXPECT_FALSE(car.paused());
  EXPECT_TRUE(wheels[0]->enabled());
}

TEST(CityRoadside, AStandingCarStopsTheTruckAndLetsItThroughWhenHeldAgainstIt) {
  CityWorld w;
  w.open(kMission);
  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);
  // A car on a straight stretch, held standing where it is.
  engine::PathFollower* car = nullptr;
  for (auto* f : followers(w)) {
    size_t n = f->next_point();
    // Only vehicles heading for a point with another one listed before it are considered.
    if (n == 0 || n >= f->points.size()) continue;
    glm::vec3 p = f->entity().position(), behind = n == 1 ? f->points.back() : f->points[n - 1];
    // The room on both sides is for the drive below: the truck starts 30 m behind the car and aims
    // 30 m beyond it, all on one straight.
    if (glm::distance(p, f->points[n]) > 70.0f && glm::distance(p, behind) > 40.0f) {
      car = f;
      break;
    }
  }
  ASSERT_NE(car, nullptr);
  car->pause();
  auto* body = car->entity().get<engine::Body>();
  std::vector<engine::BoxCollider*> boxes;
  car->entity().collect_in_children(boxes, true);
  // The bodywork is the box on the car's own entity that is not a trigger; boxes on child entities
  // and the yielding volume are passed over.
  engine::BoxCollider* bodywork = nullptr;
  for (auto* b : boxes)
    if (!b->trigger() && &b->entity() == &car->entity()) bodywork = b;
  ASSERT_NE(bodywork, nullptr);
  ASSERT_NE(body, nullptr);
  glm::vec3 at = car->entity().position(), ahead = car->entity().forward();
  // The height is dropped and the length brought back to 1, so that multiples of ahead are metres
  // on the ground.
  ahead = glm::normalize(glm::vec3(ahead.x, 0, ahead.z));
  // The truck 30 m behind it in its lane, driven at a point 30 m beyond it.
  Entity& t = w.truck().entity();
  place_truck(w, at - ahead * 30.0f + glm::vec3(0, 0.5f, 0));
  t.set_rotation(car->entity().rotation());
  w.frames(3);
  EXPECT_TRUE(bodywork->enabled()) << "standing, clear of the truck: solid";
  engine::Vehicle& v = w.truck();
  v.autopilot().drive_to(at + ahead * 30.0f);
  v.engage_autopilot(true);
  float nearest = 1e9f;  // the truck's origin short of the car's middle, while held
  bool held = false, let_through = false, arrived = false;
  int moved_solid = 0;  // frames the car moved with its bodywork in the world
  // The loop does not stop at arrival: the remaining frames give the car time to drive on, which
  // is tested at the end.
  for (int f = 0; f < 60 * 25; ++f) {
    glm::vec3 was = car->entity().position();
    w.frames(1);
    // Metres the truck still lacks to the car's first position: about 30 at the start, 0 level
    // with it, negative once past.
    float short_of = glm::dot(at - t.position(), ahead);
    if (bodywork->enabled() && glm::distance(was, car->entity().position()) > 0.001f) ++moved_solid;
    // Only the approach counts. Once the truck is let through it passes the car, and the distance
    // would fall to nothing.
    if (!let_through && bodywork->enabled()) nearest = std::min(nearest, short_of);
    if (bodywork->enabled() && short_of > 0 && std::abs(v.speed()) < 0.3f) held = true;
    // Being let through counts only after being held, and only while still behind the car, so a
    // truck that was never stopped does not pass for one.
    if (held && !bodywork->enabled() && short_of > 0) let_through = true;
    arrived = arrived || v.autopilot().arrived();
    // Once there, the truck leaves the car to drive on.
    if (arrived && v.autopilot().active()) {
      v.autopilot().stop();
      v.engage_autopilot(false);
      place_truck(w, at + glm::vec3(200.0f, 0.5f, 200.0f));
    }
  }
  EXPECT_TRUE(held) << "the truck was stopped behind it";
  EXPECT_GT(nearest, 4.0f) << "it never went into the solid car";
  EXPECT_TRUE(arrived) << "held against it, the truck is let through";
  EXPECT_GT(glm::distance(car->entity().position(), at), 1.0f) << "the car drove on";
  EXPECT_EQ(moved_solid, 0) << "a car driving is never solid";
}

TEST(CityRoadside, TheTollLaneOpensForTrafficAndTheYardPropsAnswerTheTruck) {
  CityWorld w;
  w.open(kMission);
  w.hud().ButtonFunction("EngineStart");
  auto& lane = *w.get("Toll lane barrier").get<AnimController>();
  bool lane_up = false;
  // Waits for up to 5400 frames and stops as soon as the arm is up, since no fixed moment is known
  // for a car to reach the lane.
  for (int f = 0; f < 60 * 90 && !lane_up; ++f) {
    w.frames(1);
    lane_up = lane.in_state("Up");
  }
  EXPECT_TRUE(lane_up) << "a ring car opened its lane";

  // The yard gate opens while the truck is at it.
  auto& gate = *w.get("Yard gate").get<AnimController>();
  glm::vec3 gate_at = w.get("Yard gate volume").position();
  place_truck(w, {gate_at.x - 10.0f, 0.5f, gate_at.z - 3.5f});
  w.frames(3);
  EXPECT_TRUE(gate.flag("open"));
  // A checkpoint turns green, once.
  Entity& cp = w.get("Checkpoint 0");
  place_truck(w, cp.position() * glm::vec3(1, 0, 1) + glm::vec3(0, 0.5f, 0));
  w.frames(3);
  // Two entities stand for the two states, so both are checked: the waiting one has to go as the
  // passed one appears.
  EXPECT_FALSE(w.get("Checkpoint waiting").shown_self());
  EXPECT_TRUE(w.get("Checkpoint passed").shown_self());
  // The marker over the map follows the truck at its height.
  w.frames(2);
  glm::vec3 mark = w.get("Tractor point").position();
  glm::vec3 truck = w.truck().entity().position();
  // The height stays fixed whatever the truck's own; only the position on the ground follows,
  // within half a metre.
  EXPECT_FLOAT_EQ(mark.y, 1436.0f);
  EXPECT_NEAR(mark.x, truck.x, 0.5f);
  // The headlight buttons switch the selected truck's sets.
  w.get("LightsDimButton").get<engine::Button>()->click();
  w.frames(1);
  EXPECT_TRUE(w.truck().entity().find_child("Headlights dim")->shown_self());
  w.get("LightsDarkButton").get<engine::Button>()->click();
  w.frames(1);
  // Choosing one set has to put the other out, so the dim set is checked again after the second
  // click.
  EXPECT_FALSE(w.truck().entity().find_child("Headlights dim")->shown_self());
  EXPECT_TRUE(w.truck().entity().find_child("Headlights dark")->shown_self());
  // The fork rises while its button is held.
  auto& lifter = *w.get("Forklift").get<game::LifterUpDown>();
  // Read before the press, so the rise is measured from wherever the fork rests.
  float low = lifter.fork->position().y;
  lifter.LifterUpPress();
  w.seconds(1);
  lifter.LifterUpRelease();
  EXPECT_GT(lifter.fork->position().y, low + 0.5f);
}

}  // namespace
