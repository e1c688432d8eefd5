#include <gtest/gtest.h>

#include "game/career/destroycube.h"
#include "tests/support/physics_world.h"

using engine::BoxCollider;
using engine::Entity;

// A box dropped into a Destroycube volume stops colliding: it falls on through
// the floor it would have landed on. A body whose boxes are on its children
// has no box of its own, so it keeps them and lands.
TEST(Destroycube, SwitchesOffTheBoxColliderOfWhateverEntersIt) {
  testing_support::PhysicsWorld w;
  Entity *loose = nullptr, *held = nullptr;
  w.load([&](engine::Scene& sc) {
    sc.create("Floor").add<BoxCollider>(glm::vec3(50, 1, 50), glm::vec3(0, -0.5f, 0));
    Entity& volume = sc.create("Volume");
    volume.set_local_position({0, 3, 0});
    volume.add<BoxCollider>(glm::vec3(20, 2, 20), glm::vec3(0.0f), true);
    volume.add<game::Destroycube>();
    loose = &sc.create("Loose");
    loose->set_local_position({-3, 6, 0});
    loose->add<engine::Body>(10.0f);
    loose->add<BoxCollider>(glm::vec3(1.0f));
    held = &sc.create("Held");
    held->set_local_position({3, 6, 0});
    held->add<engine::Body>(10.0f);
    sc.create("Part", held).add<BoxCollider>(glm::vec3(1.0f));
  });
  w.seconds(3);
  EXPECT_FALSE(loose->get<BoxCollider>()->enabled());
  EXPECT_LT(loose->position().y, -5.0f) << "nothing stops it any more";
  EXPECT_TRUE(held->find_child("Part")->get<BoxCollider>()->enabled());
  EXPECT_NEAR(held->position().y, 0.5f, 0.1f) << "landed on the floor";
}
