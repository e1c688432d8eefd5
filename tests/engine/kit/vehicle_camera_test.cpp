#include <gtest/gtest.h>

#include "engine/kit/rig_shape.h"
#include "engine/kit/vehicle_camera.h"
#include "tests/support/road_world.h"

using engine::CameraView;
using engine::Entity;
using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

struct CameraRig {
  engine::VehicleCamera* cam = nullptr;
  Entity* rig = nullptr;
  std::vector<CameraView> heard;
};

// A camera watching the test truck, recording every view change it announces.
struct WatchedRoad {
  CameraRig r;
  FixedControls src;
  RoadWorld w{false, 0.0f, [this](engine::Scene& sc) {
                r.rig = &sc.create("DrvCamera");
                r.cam = &r.rig->add<engine::VehicleCamera>();
              }};
  WatchedRoad() {
    r.cam->target = w.truck->entity();
    r.cam->on_view_change = [this](CameraView v) { r.heard.push_back(v); };
    w.truck->set_source(&src);
  }
  glm::vec3 cam() { return r.rig->position(); }
  glm::vec3 truck() { return w.truck_entity().position(); }
  // Where the camera looks, as a unit vector.
  glm::vec3 looking() { return r.rig->forward(); }
};

}  // namespace

TEST(VehicleCamera, CyclesItsViewsInOrderAndCallsTheHookOnEachChange) {
  // A game subclass sees every change too.
  struct HoodAware : engine::VehicleCamera {
    int hood_shown = 0;
    void view_changed(CameraView v) override {
      hood_shown += v == CameraView::kHood ? 1 : 0;
      engine::VehicleCamera::view_changed(v);
    }
  };
  testing_support::TestWorld w;
  HoodAware* cam = nullptr;
  w.load([&](engine::Scene& sc) { cam = &sc.create("DrvCamera").add<HoodAware>(); });
  std::vector<CameraView> heard;
  cam->on_view_change = [&](CameraView v) { heard.push_back(v); };
  for (int i = 0; i < 7; ++i) cam->next_view();
  EXPECT_EQ(heard,
            (std::vector<CameraView>{CameraView::kHood, CameraView::kWheel, CameraView::kFixed,
                                     CameraView::kCinematic, CameraView::kTop,
                                     CameraView::kThirdPerson, CameraView::kHood}));
  EXPECT_EQ(cam->hood_shown, 2);
  w.frames(2);  // no target: nothing to watch, nothing goes wrong
  EXPECT_TRUE(w.log().lines().empty());
}

TEST(VehicleCamera, ThirdPersonTrailsAtItsDistanceAndHeightAndFollowsChanges) {
  WatchedRoad t;
  t.src.c.throttle = 0.6f;
  t.w.seconds(6);
  t.src.c = {};
  t.src.c.handbrake = true;  // stop (without backing up) and let the camera settle behind
  t.w.seconds(4);
  // Measured from the rig's rear (the chassis' back, 3.3 m behind the
  // origin) and its top (the cab's roof).
  engine::RigShape shape = engine::RigShape::of(t.w.truck_entity());
  float rear = shape.reach(t.truck(), -t.w.truck_entity().forward());
  EXPECT_NEAR(rear, 3.3f, 0.05f);
  EXPECT_NEAR(shape.top() - t.truck().y, 3.35f, 0.1f);
  glm::vec3 off = t.cam() - t.truck();
  EXPECT_NEAR(t.cam().y, shape.top() + 3.5f, 0.05f);
  EXPECT_NEAR(off.z, -(rear + 8.0f), 0.1f) << "behind the truck";
  EXPECT_GT(glm::dot(t.looking(), t.w.truck_entity().forward()), 0.9f) << "looking past it";
  EXPECT_LT(t.looking().y, 0.0f) << "down at the road ahead";

  t.r.cam->distance = 11.0f;  // what the level manager sets once hitched
  t.r.cam->height = 5.0f;
  t.w.seconds(3);
  off = t.cam() - t.truck();
  EXPECT_NEAR(t.cam().y, shape.top() + 5.0f, 0.05f);
  EXPECT_NEAR(off.z, -(rear + 11.0f), 0.1f);

  // Set down 200 m on (a restart, a scene putting it on its spot): watched
  // from behind on the next frame, no glide across the gap.
  t.w.truck_entity().set_position(t.truck() + glm::vec3(0, 0, 200));
  t.w.frames(1);
  off = t.cam() - t.truck();
  EXPECT_NEAR(off.z, -(rear + 11.0f), 0.5f);
}

TEST(VehicleCamera, EachViewPutsTheCameraWhereThatViewBelongs) {
  WatchedRoad t;
  t.w.settle();
  auto& truck = t.w.truck_entity();

  t.r.cam->set_view(CameraView::kHood);
  t.src.c.throttle = 0.5f;
  t.w.seconds(2);
  // The bare test truck's cab box holds the hood spot: the lens rises just clear of it.
  glm::vec3 ride = truck.to_local(t.cam());
  EXPECT_LT(glm::length(ride - t.r.cam->hood_offset), 2.0f);
  EXPECT_FALSE(engine::RigShape::of(truck).touches(t.cam(), t.r.cam->clearance - 0.01f));
  EXPECT_GT(glm::dot(t.looking(), truck.forward()), 0.9999f);
  t.w.seconds(1);
  EXPECT_NEAR(glm::length(truck.to_local(t.cam()) - ride), 0.0f, 1e-3f) << "riding with it";

  t.r.cam->set_view(CameraView::kTop);
  t.w.steps(1);
  EXPECT_NEAR(t.cam().y - t.truck().y, t.r.cam->top_height, 1e-3f);
  EXPECT_NEAR(t.looking().y, -1.0f, 1e-3f) << "straight down";

  t.r.cam->set_view(CameraView::kFixed);
  glm::vec3 spot = t.cam();
  t.w.seconds(2);
  EXPECT_NEAR(glm::length(t.cam() - spot), 0.0f, 1e-4f) << "stands still while the truck comes";
  glm::vec3 to_truck = glm::normalize(t.truck() + glm::vec3(0, 1.5f, 0) - t.cam());
  EXPECT_GT(glm::dot(t.looking(), to_truck), 0.999f) << "and watches it";

  t.r.cam->set_view(CameraView::kCinematic);
  t.w.seconds(3);
  glm::vec3 a = t.cam() - t.truck();
  t.w.seconds(2);
  glm::vec3 b = t.cam() - t.truck();
  EXPECT_NEAR(glm::length(glm::vec2(b.x, b.z)), t.r.cam->distance * 1.4f, 1.5f);
  EXPECT_GT(glm::length(glm::vec2(b.x, b.z) - glm::vec2(a.x, a.z)), 2.0f) << "circling";
  EXPECT_EQ(t.r.heard.size(), 4u);
}
