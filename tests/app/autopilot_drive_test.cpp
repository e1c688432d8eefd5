#include <gtest/gtest.h>

#include "app/autopilot_drive.h"
#include "tests/support/road_world.h"

using engine::Entity;

// drive-to: the truck tagged "Player" drives itself to the target, and the
// driver has it back once there; a target that is hidden on the way (a guide
// of a phase that ended) also ends the drive.
TEST(AutopilotDrive, TakesThePlayersTruckToTheTargetAndHandsItBack) {
  Entity *depot = nullptr, *guide = nullptr, *other = nullptr;
  testing_support::RoadWorld w(false, 0.0f, [&](engine::Scene& sc) {
    depot = &sc.create("Depot");
    depot->set_local_position({0, 0, 80});
    guide = &sc.create("Guide");
    guide->set_local_position({0, 0, 300});
    other = &scenes::TruckBuilder::truck(sc, "Other truck", {20, 0, 0}).entity();
  });
  w.truck_entity().set_tag("Player");
  w.settle();
  int frames = 0;
  bool first = true;
  while (!app::autopilot_drive_to(w.rt, "Depot", first) && frames < 50 * 60) {
    first = false;
    w.steps(1);
    ++frames;
  }
  glm::vec3 d = w.truck_entity().position() - depot->position();
  EXPECT_LT(glm::length(glm::vec2(d.x, d.z)), 4.0f);
  EXPECT_FALSE(w.truck->autopilot_engaged()) << "the driver has it back";
  EXPECT_LT(glm::length(other->position() - glm::vec3(20, 0, 0)), 0.5f) << "the other truck stayed";

  ASSERT_FALSE(app::autopilot_drive_to(w.rt, "Guide", true));
  w.steps(30);
  EXPECT_TRUE(w.truck->autopilot_engaged());
  guide->set_shown(false);
  EXPECT_TRUE(app::autopilot_drive_to(w.rt, "Guide", false));
  EXPECT_FALSE(w.truck->autopilot_engaged());
  EXPECT_FALSE(app::autopilot_drive_to(w.rt, "Nowhere", true)) << "the runner's limit reports it";
}
