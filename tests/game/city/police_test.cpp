/*
 * Drives two city scripts through small scenes: an officer who walks up, talks and turns as static
 * flags on PlayerScript tell him, and a porter who follows a list of waypoints and then puts down
 * luggage. A test builds its scene inside TestWorld::load, sets the inputs, runs a number of
 * frames and then reads animation flags, headings and positions. Sixty frames make one second of
 * game time. The officer's flags are static and outlive a TestWorld, so reset_class_values runs
 * before each of his cases and once after the last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/anim_controller.h"
#include "game/city/player_script.h"
#include "game/city/police_men.h"
#include "game/city/policeman.h"
#include "game/class_values.h"
#include "tests/support/test_world.h"

using engine::AnimController;
using engine::Entity;
using game::PlayerScript;
using testing_support::TestWorld;

namespace {

// Heading in degrees about the vertical axis, measured from +Z towards +X: +X gives 90, -X gives
// -90, and -Z may come out as 180 or -180. Height in the forward vector is ignored, so tipping has
// to be checked separately through up().
float heading(const Entity& e) {
  glm::vec3 f = e.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// A controller with the flags a script drives, and no clip that moves the figure.
AnimController& controller(Entity& e, std::initializer_list<const char*> flags) {
  auto& a = e.add<AnimController>();
  a.add_state("Still", std::make_shared<engine::MotionClip>("still", 1.0f));
  for (const char* f : flags) a.add_flag(f);
  return a;
}

// The porter with his script, arrival radius and speed, and no waypoints yet.
game::PoliceMen& porter(engine::Scene& sc, float distance, float speed) {
  Entity& e = sc.create("Porter");
  controller(e, {"Idle", "Luggage", "Putting", "Walk"});
  auto& p = e.add<game::PoliceMen>();
  p.Distance = distance;
  p.speed = speed;
  return p;
}

}  // namespace

TEST(Policeman, FollowsTheStopPhasesWithHisFlagsAndFacing) {
  struct Case {
    const char* what;
    bool move, talk, move1;
    bool walk_flag, talk_flag;
    float heading;  // "talk" object at +X (90), "walk" object at -Z (180)
  };
  // The walk flag holds for move alone and drops once talk joins it. move1 decides the facing by
  // itself: in the last row it turns him to -Z although both animation flags stay false.
  const Case cases[] = {
      {"no stop", false, false, false, false, false, 0.0f},
      {"phase 1: walks up facing the talk object", true, false, false, true, false, 90.0f},
      {"phase 2: talks", true, true, false, false, true, 90.0f},
      {"phase 3: turns to the walk object, still talking", true, true, true, false, true, 180.0f},
      {"phase 3 left over from an earlier mission", false, false, true, false, false, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::reset_class_values();
    TestWorld w;
    Entity* officer = nullptr;
    w.load([&](engine::Scene& sc) {
      officer = &sc.create("Officer");
      controller(*officer, {"walk", "talk"});
      Entity& talk = sc.create("TalkSpot");
      talk.set_tag("talk");
      talk.set_local_position({5, 3, 0});  // higher up: he turns, he does not tip
      Entity& walk = sc.create("WalkSpot");
      walk.set_tag("walk");
      walk.set_local_position({0, 0, -5});
      sc.create("Script").add<game::policeman>().Character = officer;
    });
    PlayerScript::policemove = c.move;
    PlayerScript::policeTalk = c.talk;
    PlayerScript::policemove1 = c.move1;
    w.frames(3);
    auto& a = *officer->get<AnimController>();
    EXPECT_EQ(a.flag("walk"), c.walk_flag);
    EXPECT_EQ(a.flag("talk"), c.talk_flag);
    // Compares angles around the circle. A heading of -179.995 against 180 differs by 359.995, and
    // taking the smaller of that and its complement gives 0.005, which passes.
    float d = std::fmod(std::abs(heading(*officer) - c.heading), 360.0f);
    EXPECT_LT(std::min(d, 360.0f - d), 0.01f) << heading(*officer);
    EXPECT_NEAR(officer->up().y, 1.0f, 1e-5f);
    EXPECT_EQ(officer->position(), glm::vec3(0.0f)) << "only turned, never moved";
  }
  game::reset_class_values();
}

TEST(PoliceMen, AdvancesUpToThreeWaypointsInAFrameAndFacesTheLastLook) {
  struct Case {
    int waypoints;
    // The waypoints lie within the arrival radius from the start, so the index moves as fast as
    // one frame allows: from 0 to 3 in the longer lists, but held at the last index, 2, in a list
    // of three.
    int count_after_one_frame;  // all waypoints on the start spot
  };
  for (Case c : {Case{3, 2}, Case{7, 3}, Case{10, 3}}) {
    SCOPED_TRACE(c.waypoints);
    game::reset_class_values();
    TestWorld w;
    game::PoliceMen* p = nullptr;
    w.load([&](engine::Scene& sc) {
      p = &porter(sc, 0.5f, 2.0f);
      for (int i = 0; i < c.waypoints; ++i) {
        Entity& m = sc.create("W" + std::to_string(i));
        p->MoveToW.push_back(&m);
        Entity& l = sc.create("L" + std::to_string(i));
        l.set_local_position({-3, 0, 0});
        p->look.push_back(&l);
      }
    });
    w.frames(1);
    EXPECT_EQ(p->count, c.count_after_one_frame);
    EXPECT_EQ(game::PoliceMen::_instance, p);
    // The heading is read after a second frame, and just for the list of three, since that is the
    // one already on its last waypoint after the first.
    w.frames(1);
    if (c.count_after_one_frame == c.waypoints - 1) {
      EXPECT_NEAR(heading(p->entity()), -90.0f, 0.01f) << "facing the last look";
    }
  }
  game::reset_class_values();
}

// Waypoints stand 2 apart along +Z. After one second at speed 3 the porter is at z = 3, past the
// first and on his way to the second. The further n seconds leave ample time: for n = 3 he could
// cover 12 in all and needs 6. The final position is compared exactly, so the last step has to
// land on the waypoint, not near it.
TEST(PoliceMen, WalksTheWaypointsInOrderAtItsSpeed) {
  for (int n : {3, 7, 10}) {
    SCOPED_TRACE(n);
    TestWorld w;
    game::PoliceMen* p = nullptr;
    w.load([&](engine::Scene& sc) {
      p = &porter(sc, 0.1f, 3.0f);
      for (int i = 0; i < n; ++i) {
        Entity& m = sc.create("W" + std::to_string(i));
        m.set_local_position({0, 0, 2.0f * (i + 1)});
        p->MoveToW.push_back(&m);
        p->look.push_back(&m);
      }
      p->look[n - 1] = &sc.create("Look");
      p->look[n - 1]->set_local_position({10, 0, 2.0f * n});
    });
    w.frames(60);
    EXPECT_NEAR(p->entity().position().z, 3.0f, 1e-3f) << "three metres in a second";
    w.frames(60 * n);
    EXPECT_EQ(p->count, n - 1);
    EXPECT_EQ(p->entity().position(), glm::vec3(0, 0, 2.0f * n)) << "stopped exactly on it";
    EXPECT_NEAR(heading(p->entity()), 90.0f, 0.01f);
  }
}

TEST(PoliceMen, LuggageAtTheLastWaypointPutsTheBagDownAndStaysPut) {
  game::reset_class_values();
  TestWorld w;
  game::PoliceMen* p = nullptr;
  Entity* bag = nullptr;
  w.load([&](engine::Scene& sc) {
    p = &porter(sc, 0.1f, 3.0f);
    // Idle starts out true so that finding it false after Bag_Process shows a real change.
    p->entity().get<AnimController>()->add_flag("Idle", true);
    Entity& m = sc.create("W0");
    m.set_local_position({0, 0, 1});
    p->MoveToW.push_back(&m);
    p->look.push_back(&m);
    bag = &sc.create("Bag", &p->entity());
    p->Bag = bag;
  });
  w.frames(60);
  // One unit at speed 3 takes a third of a second, so he has arrived by now. The sole waypoint is
  // also the last, so the index stays 0, and the timeline below starts from that.
  ASSERT_EQ(p->count, 0);
  auto& a = *p->entity().get<AnimController>();
  p->Bag_Process();
  EXPECT_FALSE(a.flag("Idle"));
  EXPECT_TRUE(a.flag("Luggage"));
  struct Mark {
    double at;  // seconds after Bag_Process
    bool luggage, putting, walk, bag_shown;
    int count;
  };
  // The first two marks bracket the change from Luggage to Putting at about four seconds, when
  // count also goes to 1, one past the end of the list. The bag is hidden between the second and
  // third marks, and Walk replaces Putting between the last two.
  const Mark marks[] = {{3.9, true, false, false, true, 0},
                        {4.1, false, true, false, true, 1},
                        {5.1, false, true, false, false, 1},
                        {7.1, false, false, true, false, 1}};
  double t = 0;
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.at);
    // Rounding matters here: 4.1 - 3.9 is slightly under 0.2 in binary, so a plain cast would run
    // 11 frames instead of 12.
    w.frames(static_cast<int>(std::lround((m.at - t) * 60)));
    t = m.at;
    EXPECT_EQ(a.flag("Luggage"), m.luggage);
    EXPECT_EQ(a.flag("Putting"), m.putting);
    EXPECT_EQ(a.flag("Walk"), m.walk);
    EXPECT_EQ(bag->shown(), m.bag_shown);
    EXPECT_EQ(p->count, m.count);
  }
  glm::vec3 at = p->entity().position();
  w.frames(120);
  EXPECT_EQ(p->entity().position(), at) << "past the last waypoint it has nowhere to go";
  // The message is built only on failure, when the log has at least one line, so back() has
  // something to return.
  EXPECT_FALSE(w.log().contains("fault")) << w.log().lines().back();
  p->Passenger_Walk();
  EXPECT_TRUE(a.flag("Walk"));
  game::reset_class_values();
}
