/*
 * Checks how an AI car gives way: it pauses its path follower and stops its wheels when the
 * player's truck enters the volume around it or touches it, and drives on 6.5 seconds after the
 * truck leaves. Road builds the scene and moves the truck relative to the car's current position,
 * so the distances hold even after the car has driven on.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/clip.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/path_follower.h"
#include "game/ambience/rotate.h"
#include "game/city/traffic_control.h"
#include "tests/support/physics_world.h"

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using testing_support::PhysicsWorld;

namespace {

// An AI car on a long straight path with five spinning wheels and a yield
// volume around it, and the player's truck off to the side.
struct Road {
  PhysicsWorld w;
  Entity* car = nullptr;
  Entity* truck = nullptr;
  engine::PathFollower* follower = nullptr;
  std::vector<game::Rotate*> wheels;

  // The car is kinematic, so the touch test passes true to make the truck the dynamic partner of
  // the contact. Gravity is off so that a dynamic truck does not fall away from the car.
  explicit Road(bool truck_is_dynamic) {
    w.load([&](engine::Scene& sc) {
      car = &sc.create("Car");
      car->add<Body>(1000.0f).set_kinematic(true);
      car->add<BoxCollider>(glm::vec3(2, 1.5f, 4));
      car->add<BoxCollider>(glm::vec3(6, 2, 10), glm::vec3(0.0f), true);
      car->add<engine::SoundSource>();
      follower = &car->add<engine::PathFollower>();
      follower->speed = 5.0f;
      follower->loop = false;
      engine::List<engine::Ref<Entity>> path;
      // At speed 5 the end is 200 seconds away, so no test here reaches it.
      for (float z : {0.0f, 1000.0f}) {
        Entity& m = sc.create("P");
        m.set_local_position({0, 0, z});
        path.push_back(&m);
      }
      follower->set_path(path);
      auto& tc = car->add<game::TrafficControl>();
      tc.Collect =
          std::make_shared<engine::Clip>("collect", 8000, 1, std::vector<float>(800, 0.1f));
      // One more wheel than the script stops: it halts the first four, and the fifth shows where
      // that limit lies.
      for (int i = 0; i < 5; ++i) {
        Entity& wheel = sc.create("Wheel" + std::to_string(i), car);
        wheels.push_back(&wheel.add<game::Rotate>());
        tc.Wheels.push_back(&wheel);
      }
      truck = &sc.create("Truck");
      truck->set_tag("Player");
      truck->set_local_position({40, 0, 0});
      if (truck_is_dynamic)
        truck->add<Body>(500.0f).set_use_gravity(false);
      else
        truck->add<Body>(500.0f).set_kinematic(true);
      truck->add<BoxCollider>(glm::vec3(1.0f));
    });
    w.steps(2);
  }
  // Next to the car: in its volume, clear of its body.
  void truck_near() { place(car->position() + glm::vec3(2.5f, 0, 0)); }
  // The half widths of the bodies add up to 1 + 0.5 = 1.5, so an offset of 1.2 overlaps them,
  // while the 2.5 used by truck_near leaves a gap but is still inside the volume.
  void truck_touching() { place(car->position() + glm::vec3(1.2f, 0, 0)); }
  void truck_away() { place(car->position() + glm::vec3(40, 0, 0)); }
  // A dynamic truck may have been pushed by an earlier contact. Clearing its velocity keeps it
  // from drifting off the spot it is put on.
  void place(glm::vec3 p) {
    truck->set_position(p);
    if (auto* b = truck->get<Body>(); !b->kinematic()) b->set_velocity(glm::vec3(0.0f));
    w.steps(1);
  }
  int spinning() const {
    int n = 0;
    for (auto* r : wheels) n += r->enabled();
    return n;
  }
};

}  // namespace

TEST(TrafficControl, StopsForTheTruckInItsVolumeAndDrivesOn6Point5SecondsAfterItLeaves) {
  Road r(false);
  r.truck_near();
  EXPECT_TRUE(r.follower->paused());
  EXPECT_TRUE(r.w.log().contains("ok"));
  EXPECT_EQ(r.spinning(), 1) << "wheels 0 to 3 stop; a fifth is not in the list it stops";
  EXPECT_TRUE(r.w.rt.service<engine::Audio>().is_playing("collect"));
  glm::vec3 held = r.car->position();
  r.truck_away();
  // Brackets the 6.5 second wait: still paused at 6.4, driving again at 6.6.
  r.w.seconds(6.4);
  EXPECT_TRUE(r.follower->paused());
  EXPECT_EQ(r.car->position(), held);
  r.w.seconds(0.2);
  EXPECT_FALSE(r.follower->paused());
  EXPECT_EQ(r.spinning(), 5);
  r.w.seconds(1);
  EXPECT_GT(r.car->position().z, held.z + 4.0f);
}

TEST(TrafficControl, EveryExitWaitsOnItsOwnEvenIfTheTruckCameBack) {
  Road r(false);
  r.truck_near();
  r.truck_away();  // first exit at t0
  r.w.seconds(3);
  r.truck_near();  // back again: stopped again
  r.w.seconds(1);
  // The second exit starts a wait of its own, which would end at about t0 + 10.5. Coming back
  // cancels neither wait, so the one from t0 is what restarts the car below.
  r.truck_away();    // second exit at t0 + 4
  r.truck_near();    // and back in for good
  r.w.seconds(2.6);  // t0 + 6.6: the first wait ends
  EXPECT_FALSE(r.follower->paused()) << "resumed although the truck is in its volume";
}

TEST(TrafficControl, ATouchStopsItAndItsEndRestartsEveryWheel) {
  Road r(true);
  // Switched off beforehand because stopping leaves this wheel alone: with it off the count can
  // drop to 0, and its spinning again later proves that the end of a touch enables the whole list,
  // not just the four that were stopped.
  r.wheels[4]->set_enabled(false);
  r.truck_touching();
  EXPECT_TRUE(r.follower->paused());
  EXPECT_LE(r.spinning(), 0);
  r.truck_away();
  r.w.seconds(6.6);
  EXPECT_FALSE(r.follower->paused());
  EXPECT_EQ(r.spinning(), 5) << "after a touch every wheel in the list spins again";
  r.car->get<game::TrafficControl>()->Stoping();
  EXPECT_EQ(r.spinning(), 1);
}
