/*
 * Steps a garage camera through simulated frames and checks how it moves once one of the static
 * flags of trucksCustom is raised. A test builds a GarageCamera, usually raises a flag, runs
 * frames and reads the distance to a station. The fixture's constructor resets the class values,
 * so flags are raised after it. The expected times count 60 frames as one second.
 */
#include "game/customization/camtransform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/class_values.h"
#include "game/customization/trucks_custom.h"
#include "tests/support/test_world.h"

using game::trucksCustom;
using testing_support::TestWorld;

namespace {

// The stations stand at x = 4, 8, 12 and 16 with yaws of 0, 45, 90 and 135 degrees, so place and
// turn both tell them apart.
struct GarageCamera : TestWorld {
  engine::Entity* cam = nullptr;
  game::camtransform* glide = nullptr;
  engine::Entity* stations[4] = {};
  explicit GarageCamera(float speed = 2.0f) {
    game::reset_class_values();
    load([&](engine::Scene& sc) {
      cam = &sc.create("GarageCamera");
      cam->set_local_position({0, 3, -10});
      glide = &cam->add<game::camtransform>();
      glide->speed = speed;
      for (int i = 0; i < 4; ++i) {
        stations[i] = &sc.create("Station" + std::to_string(i));
        stations[i]->set_local_position({4.0f * float(i + 1), 2, 6});
        stations[i]->set_local_euler({0, 45.0f * float(i), 0});
        glide->campos.push_back(*stations[i]);
      }
    });
    frames(1);
  }
  float gap(int station) const {
    return glm::distance(cam->position(), stations[station]->position());
  }
};

TEST(camtransform, NoFlagNoMove) {
  GarageCamera w;
  w.frames(30);
  EXPECT_EQ(w.cam->position(), glm::vec3(0, 3, -10));
}

TEST(camtransform, GlidesTowardTheRaisedStationAndStopsTwoSecondsLater) {
  GarageCamera w(1.0f);
  trucksCustom::hoodpos = true;
  float before = w.gap(3);
  w.frames(1);
  EXPECT_LT(w.gap(3), before);
  EXPECT_GT(w.gap(3), 0.5f) << "a glide, not a jump";
  // This makes 61 frames, about one second; the next 60 make 121, just past the two-second end.
  w.frames(60);
  EXPECT_TRUE(trucksCustom::hoodpos) << "still gliding before two seconds";
  w.frames(60);
  EXPECT_FALSE(trucksCustom::hoodpos) << "the first routine ran out";
  glm::vec3 rest = w.cam->position();
  w.frames(30);
  EXPECT_EQ(w.cam->position(), rest) << "it keeps the last placement, no snap";
}

// The first two cases raise the same pair in both orders: grillpos wins each time, so precedence
// decides, not the order of pressing.
TEST(camtransform, AFlagExaminedEarlierWins) {
  struct Case {
    bool* first;   // gliding already
    bool* second;  // pressed during the glide
    int station;   // where the camera goes
    bool second_survives;
  };
  const Case cases[] = {
      {&trucksCustom::grillpos, &trucksCustom::hoodpos, 0, false},
      {&trucksCustom::hoodpos, &trucksCustom::grillpos, 0, true},
      {&trucksCustom::originalpos, &trucksCustom::interiorpos, 1, false},
  };
  for (const Case& c : cases) {
    GarageCamera w;
    *c.first = true;
    w.frames(10);
    *c.second = true;
    w.frames(1);
    EXPECT_EQ(*c.second, c.second_survives);
    EXPECT_NE(*c.first, c.second_survives);
    float before = w.gap(c.station);
    w.frames(1);
    EXPECT_LT(w.gap(c.station), before);
  }
}

TEST(camtransform, JumpsWhenSpeedTimesFrameTimeReachesOne) {
  for (float speed : {60.0f, 120.0f}) {
    GarageCamera w(speed);
    trucksCustom::interiorpos = true;
    w.frames(1);
    EXPECT_NEAR(w.gap(2), 0.0f, 1e-4f) << speed;
    float turn =
        glm::degrees(glm::angle(glm::inverse(w.stations[2]->rotation()) * w.cam->rotation()));
    // Opposite quaternions are the same rotation, so the angle may come out as 360 instead of 0;
    // (360 + 180) mod 360 - 180 folds it to 0.
    EXPECT_NEAR(std::fmod(turn + 180.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
  }
}

TEST(camtransform, RoutinesOfAnEarlierGlideCanCutANewOneShort) {
  GarageCamera w(0.5f);
  trucksCustom::grillpos = true;
  w.frames(150);  // the glide runs out after 2 s; its later routines are still waiting
  ASSERT_FALSE(trucksCustom::grillpos);
  trucksCustom::grillpos = true;
  // Half a second is too short for the second glide to reach its own two-second end.
  w.frames(30);
  EXPECT_FALSE(trucksCustom::grillpos) << "a routine from the first glide cleared it";
}

}  // namespace
