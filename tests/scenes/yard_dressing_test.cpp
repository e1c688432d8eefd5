/*
 * Builds a small yard scene, has dress_yard fill it, and checks how the dressing behaves as frames
 * pass. Each test makes its own Yard, so no state carries over. The handles dress_yard returns in
 * d let a test press buttons and read scripts directly, while the base world steps frames at 1/60
 * second and feeds in touches.
 */
#include "scenes/gameplay/yard_dressing.h"

#include <gtest/gtest.h>

#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "game/ambience/day_night_controller.h"
#include "game/ambience/fps_boost.h"
#include "game/ambience/rotate.h"
#include "game/ambience/wheel_rotator.h"
#include "game/cameras/billboard.h"
#include "game/cameras/gr_cam_rotate.h"
#include "game/cameras/orbit_camera_script.h"
#include "scenes/build/truck_builder.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Yard : SceneWorld {
  engine::Entity *truck = nullptr, *rig = nullptr, *hud = nullptr, *trailer_spot = nullptr;
  scenes::YardDressing d;
  // The builder lambda fills the pointer members and d while the scene loads, so tests can use
  // them before stepping a frame.
  Yard() {
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      engine::Entity& sun = sc.create("Sun");
      auto& light = sun.add<engine::Light>();
      light.set_intensity(1.2f);
      truck = &scenes::TruckBuilder::truck(sc, "Truck", {0, 0, 0}).entity();
      rig = &sc.create("CameraRig");
      rig->add<engine::VehicleCamera>().target = *truck;
      engine::Entity& cam = sc.create("Main Camera", rig);
      cam.set_tag("MainCamera");
      cam.add<engine::Camera>();
      hud = &box(sc, root, "DrivingHud", {0, 0}, {1920, 1080});
      trailer_spot = &sc.create("TrailerSpot");
      // The spot lies at height 0, so the sign test can read the sign's height above it straight
      // from y.
      trailer_spot->set_position({20, 0, 30});
      engine::Entity& gate = sc.create("Gatehouse");
      gate.set_position({-30, 4, 10});
      d = scenes::dress_yard(sc, {&light, truck, rig, hud, {trailer_spot}, &gate});
    });
  }
  float t() const { return d.day->currentTimeOfDay; }
};

TEST(YardDressing, TheLevelOpensOnAHeldMorningThatRunsOnAfterTwoAndAHalfSeconds) {
  Yard w;
  // 100 frames are about 1.67 seconds, still inside the hold; the next 60 bring it to about 2.67,
  // past the two and a half.
  w.frames(100);
  EXPECT_EQ(w.t(), scenes::kYardStartTime);
  w.frames(60);
  EXPECT_GE(w.t(), 0.36f);
  EXPECT_EQ(w.device.target_frame_rate(), 60);
}

TEST(YardDressing, TheMorningButtonLetsAHeldDayGo) {
  Yard w;
  w.frames(1);
  w.d.day->currentTimeOfDay = 0.1f;  // held, and outside the window that lets itself go
  ASSERT_TRUE(w.d.morning->click());
  EXPECT_FALSE(w.d.day->stayDay);
  EXPECT_FLOAT_EQ(w.t(), 0.36f);
}

TEST(YardDressing, PausingHidesTheFrameRateKeeperSoThePauseHolds) {
  Yard w;
  w.frames(1);
  w.hud->set_shown(false);
  w.rt.clock().set_time_scale(0);
  w.frames(120);
  EXPECT_EQ(w.rt.clock().time_scale(), 0.0f);
  w.hud->set_shown(true);
  w.rt.clock().set_time_scale(0.5);
  // 50 frames last about 0.83 seconds of unscaled time, enough to climb from 0.5 to exactly 1.
  w.frames(50);
  EXPECT_EQ(w.rt.clock().time_scale(), 1.0f) << "slow motion eases back while driving";
}

TEST(YardDressing, LevelSignsStandOverTheirSpotsFacingTheCamera) {
  Yard w;
  w.frames(3);
  ASSERT_EQ(w.d.signs.size(), 1u);
  engine::Entity& sign = w.d.signs[0]->entity();
  EXPECT_NEAR(sign.position().y, 6.0f, 1e-4f);
  glm::vec3 away = sign.position() - w.rig->position();
  // Dropping the height leaves only the heading to compare: the sign's forward points away from
  // the camera, and it stays upright instead of tilting.
  away.y = 0;
  EXPECT_NEAR(glm::dot(sign.forward(), glm::normalize(away)), 1.0f, 1e-4f);
  EXPECT_NEAR(sign.up().y, 1.0f, 1e-5f);
}

TEST(YardDressing, TheViewButtonHandsTheCameraRigToTheOrbitViewAndBack) {
  Yard w;
  w.frames(5);
  auto* follow = w.rig->get<engine::VehicleCamera>();
  EXPECT_FALSE(w.d.orbit->enabled());
  ASSERT_TRUE(w.d.orbit_button->click());
  EXPECT_TRUE(w.d.orbit->enabled());
  EXPECT_FALSE(follow->enabled());
  // The orbit view needs a frame to place the rig it has just taken over.
  w.frames(1);
  // Behind the truck, which faces +Z.
  EXPECT_LT(w.rig->position().z, -10.0f);
  // A drag in the upper screen turns it; one over the pedals does not.
  w.drag({960, 900}, {1060, 900}, 4);
  EXPECT_GT(w.d.orbit->targetRotationX, 50.0f);
  float turned = w.d.orbit->targetRotationX;
  // Screen y grows upwards, so y = 100 is near the bottom. The target may still fall afterwards,
  // hence "no greater" and not "equal".
  w.drag({960, 100}, {1260, 100}, 4);
  EXPECT_LE(w.d.orbit->targetRotationX, turned);
  ASSERT_TRUE(w.d.orbit_button->click());
  EXPECT_FALSE(w.d.orbit->enabled());
  EXPECT_TRUE(follow->enabled());
}

TEST(YardDressing, PropsTurnAndTheTruckHasItsBlobShadow) {
  Yard w;
  glm::quat fan = w.d.fan->entity().local_rotation();
  glm::quat cctv = w.d.security_camera->entity().local_rotation();
  glm::quat beacon = w.d.beacon->entity().local_rotation();
  w.frames(10);
  EXPECT_NE(w.d.fan->entity().local_rotation(), fan);
  EXPECT_NE(w.d.security_camera->entity().local_rotation(), cctv);
  EXPECT_NE(w.d.beacon->entity().local_rotation(), beacon);
  ASSERT_NE(w.d.blob_shadow, nullptr);
  EXPECT_EQ(w.d.blob_shadow->parent(), w.truck);
  // The message is evaluated only on failure, when the log has a first line to show.
  EXPECT_TRUE(w.log().lines().empty()) << w.log().lines().front();
}

}  // namespace
