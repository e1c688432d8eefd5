/*
 * Exercises the truck's mission script: how a mission is laid out at the start, and what the truck
 * does on entering volumes with different tags. Tests open a mission in a MissionWorld, make a
 * tagged volume and hand it to the script, then read drag, visibility, coins and static flags.
 * Reactions that unfold over time go through run_timeline, which places checks just before and
 * just after each expected change. Drag is the usual sign that the truck is being held: 0.05 is
 * the free value, and a hold raises it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/city/mission_world.h"

namespace {

using testing_support::MissionWorld;

float distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }

TEST(PlayerScript, LaysOutTheMissionTheTruckAndTheSettings) {
  struct Case {
    int level, car, camfar, control;
    std::vector<std::string> shown, hidden;
    // The expected far clip distance: camfar 0, 1, 2 and 3 give 150, 180, 220 and 280. The rows
    // with 1000 are camfar 7 and the mission without a layout.
    float far;
    bool placed;  // the truck and trailer stand on the layout's spots
  };
  const std::vector<Case> cases = {
      {0,
       1,
       0,
       0,
       {"Level0", "Trailer0", "Cart0", "MapPanel", "Control0", "Boundary"},
       {"Cart1", "Map10", "Control1", "Level1"},
       150,
       true},
      {3,
       2,
       1,
       1,
       {"Level3", "Trailer3", "MapPanel", "Control1", "Kmh", "Traffic0"},
       {"Cart0", "Cart2", "Cart4", "Control0"},
       180,
       true},
      {8, 3, 2, 5, {"Level8", "Cart2", "Control0", "Control1"}, {"Boundary", "Cart0"}, 220, true},
      {10, 5, 3, 0, {"Level10", "Map10", "MapPanel"}, {"Cart0"}, 280, true},
      {20,
       4,
       7,
       1,
       {"Level20", "Traffic2", "MapBtn"},
       {"MapPanel", "Kmh", "Kph", "Traffic0", "Traffic1", "Map10"},
       1000,
       true},
      {29, 1, 0, 0, {"Level29", "Trailer29"}, {"MapPanel", "Kmh", "Kph"}, 150, true},
      // Past the list: the set-up ends where the layout is missing.
      {30, 1, 0, 0, {"MapPanel", "Control0", "Control1"}, {"Kmh", "Traffic0"}, 1000, false},
  };
  // A new world per row, so nothing shown or placed for one mission can carry over into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.level) + ", truck " + std::to_string(c.car));
    MissionWorld w;
    w.open(c.level, c.car, c.camfar, c.control);
    for (auto& n : c.shown) EXPECT_TRUE(w.shown(n)) << n;
    for (auto& n : c.hidden) EXPECT_FALSE(w.shown(n)) << n;
    EXPECT_FLOAT_EQ(w.get("MainCamera").get<engine::Camera>()->far_clip(), c.far);
    for (int k = 1; k <= MissionWorld::kTrucks; ++k)
      EXPECT_EQ(w.truck(k).shown(), k == c.car) << "truck " << k;
    // This holds for mission 30 too: the chosen truck is shown and registered even though its
    // layout is missing.
    EXPECT_EQ(game::PlayerScript::Instance, w.truck(c.car).get<game::PlayerScript>());
    if (c.placed) {
      EXPECT_LT(distance(w.truck().position(), MissionWorld::truck_spot(c.level)), 0.2f);
      engine::Entity& trailer = w.get("Trailer" + std::to_string(c.level));
      EXPECT_LT(distance(trailer.position(), MissionWorld::trailer_spot(c.level)), 0.01f);
      EXPECT_NEAR(trailer.euler().y, 180.0f, 0.1f);
      // Missions count from 0 inside the game but from 1 on the label, so mission 29 reads "30".
      EXPECT_EQ(w.get<engine::Label>("LevelText").text, std::to_string(c.level + 1));
    } else {
      // A truck that was not placed still stands in the row at z = -300, about 300 from mission
      // 0's spot.
      EXPECT_GT(distance(w.truck().position(), MissionWorld::truck_spot(0)), 100.0f);
    }
    EXPECT_TRUE(w.body().kinematic());  // held until the engine starts
  }
}

TEST(PlayerScript, MissionStartClearsTheGateButNotThePoliceFlags) {
  MissionWorld w;
  // Both flags are set before the load, and open() resets neither, so whatever has changed
  // afterwards was changed by the mission's own set-up.
  game::PlayerScript::Move = true;
  game::PlayerScript::policemove1 = true;
  w.open(4);
  EXPECT_FALSE(game::PlayerScript::Move);
  EXPECT_TRUE(game::PlayerScript::policemove1);
}

// Each tag's reaction, and whether its volume is spent by it.
TEST(PlayerScript, EachTagReactsAndOneShotVolumesAreSpent) {
  struct Case {
    std::string tag;
    std::vector<std::string> shown_after, hidden_after;
    // kDestroyed means the volume's entity is gone, kColliderOff that the entity stays with its
    // box switched off, and kStays that it can react again.
    enum Spent { kStays, kDestroyed, kColliderOff } spent;
  };
  const std::vector<Case> cases = {
      {"turnleft", {"SignLeftTruck1"}, {"SignRightTruck1"}, Case::kDestroyed},
      {"turnright", {"SignRightTruck1"}, {"SignLeftTruck1"}, Case::kDestroyed},
      {"gostraight", {"SignStraightTruck1"}, {}, Case::kDestroyed},
      {"fuelfill", {}, {}, Case::kDestroyed},
      {"police", {}, {}, Case::kDestroyed},
      // Far from the coupled pose the hitching volume waits for the truck.
      {"attach", {}, {}, Case::kStays},
      {"opndor", {}, {}, Case::kColliderOff},
      {"parking",
       {"FinishEffect", "VictoryPanel"},
       {"ControlButtons", "MapPanel"},
       Case::kColliderOff},
      {"complete", {"MapPanel"}, {"ControlButtons"}, Case::kStays},
      {"fail", {"FailPanel", "ControlButtons"}, {"MapBtn"}, Case::kStays},
      {"massDec", {}, {}, Case::kStays},
      {"Untagged", {"ControlButtons"}, {"FailPanel"}, Case::kStays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    MissionWorld w;
    w.open(0);
    engine::Entity& v = w.volume(c.tag);
    // The reference can tell whether the entity still exists. After a volume is destroyed, v must
    // not be touched, so the cases below ask ref first and use v only once it is known to be
    // alive.
    engine::Ref<engine::Entity> ref(v);
    w.frames(1);
    w.enter(v);
    for (auto& n : c.shown_after) EXPECT_TRUE(w.shown(n)) << n;
    for (auto& n : c.hidden_after) EXPECT_FALSE(w.shown(n)) << n;
    switch (c.spent) {
      case Case::kDestroyed:
        EXPECT_FALSE(ref.alive());
        break;
      case Case::kColliderOff:
        ASSERT_TRUE(ref.alive());
        EXPECT_FALSE(v.get<engine::BoxCollider>()->enabled());
        break;
      case Case::kStays:
        ASSERT_TRUE(ref.alive());
        EXPECT_TRUE(v.get<engine::BoxCollider>()->enabled());
        break;
    }
  }
}

TEST(PlayerScript, TrailerWeightFollowsTheLastWeightVolume) {
  MissionWorld w;
  w.open(6);
  engine::Body& trailer = *w.get("Trailer6").get<engine::Body>();
  // The lighter volume comes first because the trailer already weighs 5000; entering "massInc"
  // first would change nothing that the test could see.
  w.enter(w.volume("massDec"));
  EXPECT_FLOAT_EQ(trailer.mass(), 3000);
  w.enter(w.volume("massInc"));
  EXPECT_FLOAT_EQ(trailer.mass(), 5000);
}

TEST(PlayerScript, ColliderPairsRaiseTheirWallOnEntryAndDropItOnExit) {
  MissionWorld w;
  w.open(0);
  engine::Entity& pair = w.collider_pair();
  w.frames(1);
  engine::BoxCollider& wall = *w.get("PairWall").get<engine::BoxCollider>();
  // The second round shows that a pair is not spent by its first use.
  for (int round = 0; round < 2; ++round) {
    w.enter(pair);
    EXPECT_TRUE(wall.enabled());
    w.leave(pair);
    EXPECT_FALSE(wall.enabled());
  }
}

TEST(PlayerScript, OnlyTheFirstTollOfAMissionHoldsTheTruckAndOpensThePanel) {
  MissionWorld w;
  w.open(2);
  // One toll costs 500, so 1200 would pay for two; the 700 left below shows one payment.
  w.set_coins(1200);
  // Before any toll there is no barrier to open.
  w.player().barrierOpn();
  engine::Entity& first = w.toll("Toll1");
  engine::Entity& second = w.toll("Toll2");
  w.frames(1);
  w.enter(first);
  EXPECT_TRUE(w.player().coins);
  EXPECT_FLOAT_EQ(w.body().drag(), 2.0f);
  EXPECT_TRUE(w.shown("CoinPanel"));
  auto& barrier = *w.get("Toll1Barrier").get<engine::AnimController>();
  EXPECT_FALSE(barrier.flag("AnimOn"));

  w.hud().coinpnlbtn();
  EXPECT_EQ(w.coins(), 700);
  EXPECT_FALSE(w.shown("CoinPanel"));
  EXPECT_TRUE(barrier.flag("AnimOn"));
  EXPECT_FALSE(barrier.flag("AnimOff"));
  EXPECT_FLOAT_EQ(w.body().drag(), 0.05f);
  EXPECT_EQ(w.get<engine::Label>("TollCoins").text, "700");

  // The second zone changes nothing: the truck keeps its free drag, no panel opens and its barrier
  // stays shut.
  w.enter(second);
  EXPECT_FLOAT_EQ(w.body().drag(), 0.05f);
  EXPECT_FALSE(w.shown("CoinPanel"));
  EXPECT_FALSE(w.get("Toll2Barrier").get<engine::AnimController>()->flag("AnimOn"));
}

TEST(PlayerScript, TheTollTakesNothingWhenThereIsNoTruckToLetThrough) {
  MissionWorld w;
  w.open(0);
  w.set_coins(800);
  // From here on the test must go through the HUD, since player() would dereference this null
  // pointer.
  game::PlayerScript::Instance = nullptr;
  w.hud().coin();
  // A fault that ends the step (the runtime logs it when a button runs it).
  EXPECT_THROW(w.hud().coinpnlbtn(), engine::MissingReference);
  // The purse is untouched and the panel still open, so the missing truck stops the step before
  // any coins are taken.
  EXPECT_EQ(w.coins(), 800);
  EXPECT_TRUE(w.shown("CoinPanel"));
}

TEST(PlayerScript, TheTollTakesNothingBelowItsPriceAndAFreeOpeningTakesNothing) {
  struct Case {
    int coins;
    bool free;
    int after;
    bool open;
  };
  // The price is 500: 499 coins buy nothing, exactly 500 leave 0, and a free opening works with an
  // empty purse.
  for (const Case& c :
       std::vector<Case>{{499, false, 499, false}, {500, false, 0, true}, {0, true, 0, true}}) {
    SCOPED_TRACE(c.coins);
    MissionWorld w;
    w.open(0);
    w.set_coins(c.coins);
    engine::Entity& t = w.toll();
    w.frames(1);
    w.enter(t);
    // A free opening is requested by a static flag that is picked up in the next frame, while the
    // paid one is a direct call; the frame below serves both.
    if (c.free)
      game::ControlButton::rewardedvideotool = true;
    else
      w.hud().coinpnlbtn();
    w.frames(1);
    EXPECT_EQ(w.coins(), c.after);
    EXPECT_EQ(w.get("TollBarrier").get<engine::AnimController>()->flag("AnimOn"), c.open);
    EXPECT_EQ(w.shown("CoinPanel"), !c.open);
    // The request must be cleared once it is used, or it would open a later toll for free.
    EXPECT_FALSE(game::ControlButton::rewardedvideotool);
  }
}

// A timeline: (seconds after the volume was entered, what holds then).
struct Mark {
  // Counted from the entry, not from the previous mark, so marks must be listed in rising order.
  // Two marks may share a time; the second then runs no frames.
  double at;
  float drag;
  // May be null when the drag alone is of interest.
  std::function<void(MissionWorld&)> check;
};

// Enters the volume without running a frame, then steps to each mark by the difference from the
// last one. For marks at 0.45 and 0.55 s that is 27 frames and then 6 more, which brackets a
// change due at 0.5 s, frame 30.
void run_timeline(MissionWorld& w, engine::Entity& v, const std::vector<Mark>& marks) {
  double now = 0;
  w.player().on_trigger_enter(v);
  for (const Mark& m : marks) {
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    w.seconds(m.at - now);
    now = m.at;
    EXPECT_FLOAT_EQ(w.body().drag(), m.drag);
    if (m.check) m.check(w);
  }
}

TEST(PlayerScript, PoliceStopHoldsTheTruckForItsTalk) {
  MissionWorld w;
  w.open(7);
  using game::PlayerScript;
  // Builds a check for the three police flags. The expected values are captured by copy because
  // the check runs long after this call has returned.
  auto phase = [](bool walk, bool talk, bool away) {
    return [=](MissionWorld&) {
      EXPECT_EQ(PlayerScript::policemove, walk);
      EXPECT_EQ(PlayerScript::policeTalk, talk);
      EXPECT_EQ(PlayerScript::policemove1, away);
    };
  };
  // While the truck is held, the driver's controls and main camera are hidden and the police
  // camera is shown; on release all three swap back.
  auto stopped = [&](bool held) {
    return [=](MissionWorld& m) {
      EXPECT_EQ(m.shown("ControlButtons"), !held);
      EXPECT_EQ(m.shown("PoliceCam"), held);
      EXPECT_EQ(m.shown("MainCamera"), !held);
    };
  };
  // The hold starts at about 0.5 s, the talk between 2.8 and 2.9 s, and the release comes just
  // before 12.4 s. The policeman himself is removed some 20 s after that, with the truck long
  // free.
  run_timeline(w, w.volume("police"),
               {{0.45, 0.05f, phase(true, false, false)},
                {0.55, 8, stopped(true)},
                {2.8, 8, phase(true, false, false)},
                {2.9, 8, phase(false, true, false)},
                {12.3, 8, stopped(true)},
                {12.4, 0.05f, stopped(false)},
                {12.4, 0.05f, phase(false, false, true)},
                {32.3, 0.05f, [](MissionWorld& m) { EXPECT_TRUE(m.shown("Policeman")); }},
                {32.4, 0.05f, [](MissionWorld& m) { EXPECT_FALSE(m.shown("Policeman")); }}});
  EXPECT_TRUE(PlayerScript::policemove1);  // stays set after the stop
}

TEST(PlayerScript, GateHoldsTheTruckAndOpensEverySixDoors) {
  MissionWorld w;
  w.open(12);
  // The doors and the Move flag must change together, so one argument covers all seven checks.
  auto doors = [](bool open) {
    return [=](MissionWorld& m) {
      EXPECT_EQ(game::PlayerScript::Move, open);
      for (int d = 0; d < 6; ++d)
        EXPECT_EQ(m.get("Door" + std::to_string(d)).get<engine::ClipPlayer>()->enabled(), open);
    };
  };
  // The truck is held from about 0.5 s, the doors open at about 1 s, and it is let go at about 4
  // s, so it waits some 3 s in front of an open gate.
  run_timeline(w, w.volume("opndor"),
               {{0.45, 0.05f, doors(false)},
                {0.55, 2, doors(false)},
                {1.05, 2, doors(true)},
                {3.95, 2, nullptr},
                {4.05, 0.05f, nullptr}});
}

TEST(PlayerScript, FuelStopSlowsTheTruckThenOpensTheFuelPanel) {
  MissionWorld w;
  w.open(1);
  run_timeline(w, w.volume("fuelfill"),
               {{0.45, 0.05f, nullptr},
                {0.55, 2, [](MissionWorld& m) { EXPECT_FALSE(m.shown("FuelPanel")); }},
                // The panel holds the truck again as it opens.
                {1.05, 2, [](MissionWorld& m) { EXPECT_TRUE(m.shown("FuelPanel")); }}});
}

// The hitching help is a nudge onto the coupled pose: within about a metre and
// 15 degrees the truck is set on it and the trailer freed; further off, at a
// slant or nose first, it is left to back in closer and the volume waits.
TEST(PlayerScript, HitchingNudgesATruckWithinReachOntoTheStartSpotAndFreesTheTrailer) {
  // off is the truck's distance from the start spot and yaw its turn in degrees; taken says
  // whether the script should couple it.
  struct Case {
    glm::vec3 off;
    float yaw;
    bool taken;
  };
  // The first offset is 0.9 long, since 0.36 + 0.09 + 0.36 = 0.81, and so within reach at 12
  // degrees. Of the refused rows, 1.3 fails on distance alone, 20 degrees on angle alone, and the
  // last is close enough but faces the wrong way.
  for (const Case& c : std::vector<Case>{{{0.6f, 0.3f, -0.6f}, 12.0f, true},
                                         {{0.0f, 0.0f, 0.0f}, 0.0f, true},
                                         {{0.0f, 0.0f, -1.3f}, 0.0f, false},
                                         {{0.2f, 0.0f, 0.0f}, 20.0f, false},
                                         {{2.5f, 0.3f, -4.0f}, 35.0f, false},
                                         {{0.0f, 0.0f, 0.5f}, 180.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.off.x) + ", " + std::to_string(c.off.z) + " at " +
                 std::to_string(c.yaw));
    MissionWorld w;
    w.open(5);
    w.truck().set_position(MissionWorld::start_spot(5) + c.off);
    w.truck().set_euler({0, c.yaw, 0});
    engine::Body& trailer = *w.get("Trailer5").get<engine::Body>();
    auto& hitch = *w.get("Hitch").get<engine::SoundSource>();
    engine::Entity& volume = w.volume("attach");
    engine::Ref<engine::Entity> spent(volume);
    if (!c.taken) {
      w.enter(volume);
      // Longer than the 1.15 s a full hitching takes below, so a late reaction would still be
      // caught.
      w.seconds(1.2);
      EXPECT_TRUE(spent.alive());
      EXPECT_FALSE(hitch.is_playing());
      EXPECT_TRUE(trailer.kinematic());
      // The nearest refused offset is 0.2, so a distance over 0.05 shows that the truck was not
      // moved onto the spot.
      EXPECT_GT(distance(w.truck().position(), MissionWorld::start_spot(5)), 0.05f);
      continue;
    }
    // The sound starts in the entry call itself, before any frame. The truck is on the spot and
    // held by 0.15 s, and the trailer is freed about a second later, together with the truck.
    run_timeline(w, volume,
                 {{0.0, 0.05f, [&](MissionWorld&) { EXPECT_TRUE(hitch.is_playing()); }},
                  {0.15, 2.5f,
                   [](MissionWorld& m) {
                     EXPECT_LT(distance(m.truck().position(), MissionWorld::start_spot(5)), 0.3f);
                     EXPECT_NEAR(m.truck().euler().y, 0.0f, 1.0f);
                   }},
                  {1.05, 2.5f, [&](MissionWorld&) { EXPECT_TRUE(trailer.kinematic()); }},
                  {1.15, 0.05f, [&](MissionWorld&) { EXPECT_FALSE(trailer.kinematic()); }}});
    EXPECT_FALSE(spent.alive());
    // The script records how far it moved and turned the truck; both must stay within the reach of
    // the nudge.
    EXPECT_LE(w.player().lastShift, 1.0f);
    EXPECT_LE(w.player().lastTurn, 15.0f);
  }
}

TEST(PlayerScript, FinishHoldsTheTruckThenCompletesOnBothHuds) {
  MissionWorld w;
  w.open(0);
  // The hold begins at about 0.5 s, when the end point disappears, and the panel follows about 3 s
  // later. Drag stays at 5 to the last mark: the finished truck is not released.
  run_timeline(w, w.volume("complete"),
               {{0.45, 0.05f, [](MissionWorld& m) { EXPECT_TRUE(m.shown("Endpoint0")); }},
                {0.55, 5, [](MissionWorld& m) { EXPECT_FALSE(m.shown("Endpoint0")); }},
                {3.45, 5, [](MissionWorld& m) { EXPECT_FALSE(m.shown("CompletePanel")); }},
                {3.55, 5, [](MissionWorld& m) {
                   EXPECT_TRUE(m.shown("CompletePanel"));
                   // The purse and both HUD labels read 2000, so completing on two HUDs does not
                   // pay the reward twice.
                   EXPECT_EQ(m.coins(), 2000);
                   EXPECT_EQ(m.get<engine::Label>("LevelCoins1").text, "2000");
                   EXPECT_EQ(m.get<engine::Label>("LevelCoins2").text, "2000");
                 }}});
}

TEST(PlayerScript, InputModeButtonsSetTheControllerMode) {
  MissionWorld w;
  w.open(0);
  auto& v = *w.truck().get<engine::Vehicle>();
  // These calls pick a mode directly instead of stepping through the cycle, and the mode is in
  // force without a frame being run.
  w.player().Steer();
  EXPECT_EQ(v.input_mode(), engine::InputMode::kWheel);
  w.player().gyroControl();
  EXPECT_EQ(v.input_mode(), engine::InputMode::kTilt);
  w.player().BtnControl();
  EXPECT_EQ(v.input_mode(), engine::InputMode::kButtons);
}

}  // namespace
