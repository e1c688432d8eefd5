#include <gtest/gtest.h>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/scene.h"
#include "tests/support/physics_world.h"

using engine::Entity;
using testing_support::PhysicsWorld;

namespace {

// A script that only counts its frames.
struct Ticker : engine::Behaviour {
  int* ticks = nullptr;
  void on_update() override { ++*ticks; }
};

// Thirty layouts of ten boxes, each box a collider with a script, as a city
// builds every mission's layout and shows one.
struct Layouts {
  static constexpr int kLayouts = 30, kBoxes = 10;
  PhysicsWorld w;
  std::vector<Entity*> roots;
  int ticks = 0;
  Layouts() {
    w.load([&](engine::Scene& sc) {
      for (int l = 0; l < kLayouts; ++l) {
        Entity& root = sc.create("Layout" + std::to_string(l));
        root.set_local_position({40.0f * static_cast<float>(l), 0, 0});
        root.set_shown(l == 3);
        for (int b = 0; b < kBoxes; ++b) {
          Entity& box = sc.create("Box" + std::to_string(l) + "_" + std::to_string(b), &root);
          box.set_local_position({0, 0.5f, 3.0f * static_cast<float>(b)});
          box.add<engine::BoxCollider>();
          box.add<Ticker>().ticks = &ticks;
        }
        roots.push_back(&root);
      }
    });
    w.steps(1);
  }
  // One frame: the entities it reached and the scripts it ran.
  std::pair<size_t, int> frame() {
    ticks = 0;
    w.steps(1);
    return {w.rt.scene().visited(), ticks};
  }
};

}  // namespace

// Hidden layouts cost nothing a frame: the frame reaches the shown layout's
// boxes only (physics placing their colliders; their still root is not even
// read), runs only its scripts, and holds only its colliders, whichever
// layout is shown. Moving the layout reaches its root too, once.
TEST(HiddenLayouts, AFrameReachesOnlyTheShownLayout) {
  Layouts s;
  const size_t shown = Layouts::kBoxes;
  for (int pass = 0; pass < 3; ++pass) {
    auto [visited, ticks] = s.frame();
    EXPECT_EQ(visited, shown);
    EXPECT_EQ(ticks, Layouts::kBoxes);
    EXPECT_EQ(s.w.physics.collider_count(), static_cast<size_t>(Layouts::kBoxes));
  }
  s.roots[3]->set_shown(false);
  s.roots[17]->set_shown(true);
  s.w.steps(1);
  auto [visited, ticks] = s.frame();
  EXPECT_EQ(visited, shown);
  EXPECT_EQ(ticks, Layouts::kBoxes);
  EXPECT_EQ(s.w.physics.collider_count(), static_cast<size_t>(Layouts::kBoxes));
  // The colliders are where the shown layout stands, and follow it when it moves.
  auto hit = s.w.physics.ray_cast({680, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name(), "Box17_0");
  s.roots[17]->set_local_position(s.roots[17]->local_position() + glm::vec3(100, 0, 0));
  EXPECT_EQ(s.frame().first, shown + 1) << "the moved root and its boxes";
  EXPECT_EQ(s.frame().first, shown) << "still again";
  EXPECT_FALSE(s.w.physics.ray_cast({680, 5, 0}, {0, -1, 0}, 10));
  hit = s.w.physics.ray_cast({780, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name(), "Box17_0");
}
