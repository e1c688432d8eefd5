/*
 * Runs a day and night controller frame by frame in a small scene and checks how the time of day
 * drives the sun, the sky and the ambient light. The Day fixture builds the scene with a sun of
 * intensity 2 and two skies. Most tests run one frame first, so that the controller sets itself up
 * and holds, then call run_from to put the time at a chosen point and let it go. They count frames
 * of 1/60 s, in which the time moves by 1/7200 of a day and a fade by 1/6000.
 */
#include "game/ambience/day_night_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/light.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

// The base and the members are initialised before the constructor body, so both skies exist when
// load hands them to the controller. Tests compare these same pointers to tell which sky is drawn.
struct Day : SceneWorld {
  engine::Entity* sun_entity = nullptr;
  engine::Light* sun = nullptr;
  game::DayNightController* day = nullptr;
  engine::SkyPtr day_sky = engine::SkyMaterial::day();
  engine::SkyPtr night_sky = engine::SkyMaterial::night();

  explicit Day(float start_time = 0.0f) {
    load([&](engine::Scene& sc) {
      sun_entity = &sc.create("Sun");
      sun = &sun_entity->add<engine::Light>();
      sun->set_intensity(2.0f);
      day = &sc.create("day").add<game::DayNightController>();
      day->sun = *sun;
      day->sky = {day_sky, night_sky};
      day->currentTimeOfDay = start_time;
      render.set_sky(day_sky);
    });
  }
  // Lets the day run from t, as Staycall would but without moving the time.
  void run_from(float t) {
    day->currentTimeOfDay = t;
    day->stayDay = false;
  }
  float t() const { return day->currentTimeOfDay; }
};

TEST(DayNightController, StartsHeldWithTheSkySetUp) {
  Day w(0.1f);
  w.frames(1);
  EXPECT_TRUE(w.day->stayDay);
  EXPECT_EQ(w.day->sunInitialIntensity, 2.0f);
  EXPECT_FLOAT_EQ(w.day_sky->exposure(), 1.5f);
  EXPECT_FLOAT_EQ(w.day_sky->atmosphere_thickness(), 1.0f);
  w.frames(600);
  EXPECT_EQ(w.t(), 0.1f) << "outside the hold window nothing lets it go by itself";
  w.day->Staycall();
  EXPECT_FALSE(w.day->stayDay);
  EXPECT_FLOAT_EQ(w.t(), 0.36f);
}

TEST(DayNightController, ThirtySixSecondsToTheHoldThenASkipTo036) {
  Day w;
  w.frames(1);
  w.run_from(0.0f);
  int frames = 0;
  // The cap ends the loop if the hold never comes; the frame count then fails the check below
  // instead of the test hanging.
  while (!w.day->stayDay && frames < 10000) {
    w.frames(1);
    ++frames;
  }
  // 1/120 of a day per second: 0.3 after 36 s (2160 frames), give or take one.
  EXPECT_NEAR(frames, 2160, 2);
  float held = w.t();
  EXPECT_GE(held, 0.3f);
  // 2.5 s is 150 frames: 148 stop just short of the release, and 4 more pass it.
  w.frames(148);
  EXPECT_EQ(w.t(), held) << "held for 2.5 s";
  w.frames(4);
  EXPECT_GE(w.t(), 0.36f);
  // Every held frame scheduled a release; for 2.5 s more they keep putting it back.
  for (int i = 0; i < 140; ++i) {
    w.frames(1);
    ASSERT_LE(w.t(), 0.36f + 1.0f / 7200 + 1e-6f) << i;
  }
  // 292 frames have run since the hold began and the last release falls near frame 300, so about
  // 190 of these 200 move the time freely, well over the 100 steps asked for.
  w.frames(200);
  EXPECT_GT(w.t(), 0.36f + 100.0f / 7200);
}

TEST(DayNightController, StartingInsideTheWindowHoldsForTwoAndAHalfSeconds) {
  Day w(0.32f);
  w.frames(149);
  EXPECT_EQ(w.t(), 0.32f);
  w.frames(2);
  EXPECT_FLOAT_EQ(w.t(), 0.36f);
}

TEST(DayNightController, SunTurnsAndFadesThroughTheDay) {
  struct Case {
    float t, intensity;
  };
  for (Case c : std::initializer_list<Case>{
           {0.2f, 0}, {0.24f, 1}, {0.26f, 2}, {0.5f, 2}, {0.74f, 1}, {0.76f, 0}}) {
    Day w;
    w.frames(1);
    w.run_from(c.t);
    w.frames(1);
    EXPECT_NEAR(w.sun->intensity(), c.intensity, 1e-3f) << c.t;
    // The pitch goes once round in a day: at 0.5 it is 0.5 * 360 - 90 = 90 degrees. The absolute
    // dot product below accepts q and -q, which are the same rotation.
    glm::quat want = glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(c.t * 360 - 90), glm::vec3(1, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(w.sun_entity->local_rotation(), want)), 1.0f, 1e-5f) << c.t;
  }
}

TEST(DayNightController, NightLeavesTheSunAndFadesSkyAndAmbient) {
  Day w;
  // Read before the first frame, as the base that the faded ambient is measured against.
  glm::vec4 scene_ambient = w.render.ambient();
  w.frames(1);
  // This frame must not fade anything yet: one extra step of 1/6000 would break the 1e-4
  // tolerances below.
  w.run_from(0.77f);
  w.frames(1);
  glm::quat last_day = w.sun_entity->local_rotation();
  float intensity = w.sun->intensity();
  w.run_from(0.8f);
  w.frames(60);  // one second: 0.01 off each
  EXPECT_EQ(w.sun_entity->local_rotation(), last_day);
  EXPECT_EQ(w.sun->intensity(), intensity);
  EXPECT_NEAR(w.day->changeskycolor, 0.99f, 1e-4f);
  // Exposure was 1.5 after set-up, so 0.99 means the fade writes its own value, counted down from
  // 1, and does not scale the 1.5.
  EXPECT_NEAR(w.day_sky->exposure(), 0.99f, 1e-4f);
  EXPECT_NEAR(w.day_sky->atmosphere_thickness(), 0.99f, 1e-4f);
  // The fade works on the scene's own ambient: nightfall only darkens it.
  EXPECT_NEAR(w.render.ambient().r, scene_ambient.r * 0.99f, 1e-4f);
  EXPECT_NEAR(w.render.ambient().b, scene_ambient.b * 0.99f, 1e-4f);
  EXPECT_EQ(w.render.ambient().a, 1.0f);
  EXPECT_EQ(w.render.sky_ptr(), w.day_sky) << "the night sky waits for 0.95";

  w.run_from(0.96f);
  w.frames(60);
  EXPECT_EQ(w.render.sky_ptr(), w.night_sky);
  EXPECT_NEAR(w.night_sky->exposure(), 0.01f, 1e-4f);

  // The fades stop just past their bounds.
  w.day->r = w.day->g = w.day->b = 0.2f;
  w.day->changeskycolor = 0.1f;
  w.day->changeskyexp = 0.6f;
  w.frames(2);
  // Two frames run but r drops by one step only: it still moves at 0.2 and no longer once below
  // it.
  EXPECT_NEAR(w.day->r, 0.2f - 1.0f / 6000, 1e-6f);
  EXPECT_EQ(w.day->changeskycolor, 0.1f);
  EXPECT_EQ(w.day->changeskyexp, 0.6f);
}

TEST(DayNightController, DawnBringsBackTheDaySkyAndTheLight) {
  Day w;
  w.frames(1);
  // A half-faded night set by hand, so that a fall (exposure, 0.6 to 0.59) and a rise (light, 0.5
  // to 0.51) can both be seen.
  w.render.set_sky(w.night_sky);
  w.day->r = w.day->g = w.day->b = 0.5f;
  w.day->changeskycolor = 0.5f;
  w.day->changeskyexp = 0.6f;
  glm::vec4 scene_ambient = w.render.ambient();
  w.run_from(0.13f);
  w.frames(60);
  EXPECT_NEAR(w.day->changeskyexp, 0.59f, 1e-4f);
  EXPECT_NEAR(w.night_sky->exposure(), 0.59f, 1e-4f);
  EXPECT_EQ(w.render.ambient(), scene_ambient) << "only the fade windows touch the ambient";
  w.run_from(0.17f);
  w.frames(60);
  EXPECT_EQ(w.render.sky_ptr(), w.day_sky);
  // The colour fields are factors on the scene's ambient. Reaching 0.51 from 0.5 takes exactly
  // these 60 frames, so the frames at 0.13 left them alone.
  EXPECT_NEAR(w.render.ambient().g, scene_ambient.g * 0.51f, 1e-4f);
  EXPECT_NEAR(w.day->changeskycolor, 0.51f, 1e-4f);
  EXPECT_NEAR(w.day_sky->atmosphere_thickness(), 0.51f, 1e-4f);
}

TEST(DayNightController, MultiplierZeroFreezesTheTimeButNotTheFades) {
  Day w;
  w.frames(1);
  w.run_from(0.9f);
  w.day->timeMultiplier = 0.0f;
  w.frames(60);
  EXPECT_EQ(w.t(), 0.9f);
  EXPECT_NEAR(w.day->changeskycolor, 0.99f, 1e-4f);
}

TEST(DayNightController, DegenerateSettingsStayFinite) {
  // A day of no length and fades with no divisor, running and paused.
  for (double scale : {1.0, 0.0}) {
    Day w;
    w.frames(1);
    w.day->secondsInFullDay = 0;
    w.day->speed = 0;
    w.day->speed1 = 0;
    // At scale 0 the frame time is 0, so an unguarded division would give 0/0, a NaN, where the
    // running case would give infinity.
    w.rt.clock().set_time_scale(scale);
    for (float t : {0.2f, 0.5f, 0.9f, 0.97f}) {
      w.run_from(t);
      w.frames(3);
      EXPECT_EQ(w.t(), t);
      glm::vec4 a = w.render.ambient();
      EXPECT_TRUE(std::isfinite(a.r) && std::isfinite(w.day->changeskycolor) &&
                  std::isfinite(w.day->changeskyexp));
      glm::quat q = w.sun_entity->local_rotation();
      EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x));
    }
  }
}

TEST(DayNightController, WithoutASunTheDayStepFailsAndTheTimeStays) {
  Day w;
  w.frames(1);
  w.day->sun = nullptr;
  w.run_from(0.5f);
  w.frames(3);
  // The failing step ends before the time is moved, and logs one line per frame.
  EXPECT_EQ(w.t(), 0.5f);
  EXPECT_EQ(w.log().lines().size(), 3u);
}

}  // namespace

// The morning button at night: the day's sky and the scene's own light come
// back at once, and the day runs on from 0.36.
TEST(DayNightController, MorningBringsBackTheDayAtOnce) {
  Day w;
  glm::vec4 scene_ambient = w.render.ambient();
  w.frames(1);
  w.run_from(0.97f);
  w.frames(120);
  ASSERT_EQ(w.render.sky_ptr(), w.night_sky);
  ASSERT_LT(w.render.ambient().r, scene_ambient.r);
  // No frame runs between this call and the checks after it, so Morning itself has to restore sky,
  // ambient and exposure.
  w.day->Morning();
  EXPECT_EQ(w.render.sky_ptr(), w.day_sky);
  EXPECT_EQ(w.render.ambient(), scene_ambient);
  EXPECT_FLOAT_EQ(w.day_sky->exposure(), 1.5f);
  EXPECT_FALSE(w.day->stayDay);
  EXPECT_FLOAT_EQ(w.t(), 0.36f);
  w.frames(10);
  EXPECT_EQ(w.render.sky_ptr(), w.day_sky);
  EXPECT_GT(w.sun->intensity(), 0.0f);
}
