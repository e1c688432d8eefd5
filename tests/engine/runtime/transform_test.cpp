#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/scene.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::EntityId;
using testing_support::TestWorld;

namespace {

// A root with an arm and a part on the arm, and a loose entity beside them.
struct Rig {
  TestWorld w;
  Entity *root = nullptr, *arm = nullptr, *part = nullptr, *loose = nullptr;
  Rig() {
    w.load([&](engine::Scene& sc) {
      root = &sc.create("Root");
      arm = &sc.create("Arm", root);
      part = &sc.create("Part", arm);
      loose = &sc.create("Loose");
      root->set_local_position({10, 0, 0});
      arm->set_local_position({0, 2, 0});
      arm->set_local_euler({0, 90, 0});
      part->set_local_position({0, 0, 1});
      loose->set_local_position({-5, 0, 0});
    });
    w.frames(1);
    for (Entity* e : {part, loose}) (void)e->world_matrix();
  }
  engine::Scene& scene() { return w.rt.scene(); }
  std::vector<std::uint64_t> stamps() {
    return {root->world_stamp(), arm->world_stamp(), part->world_stamp(), loose->world_stamp()};
  }
  // How many entities reading `e`'s world transform reaches.
  size_t reached_by_reading(const Entity& e) {
    scene().start_visits();
    (void)e.world_matrix();
    return scene().visited();
  }
  std::vector<EntityId> moved() {
    std::vector<EntityId> out;
    EXPECT_TRUE(scene().take_moved(out));
    return out;
  }
};

void expect_near(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

// A still entity's world transform is read from its cache without a look at
// its parents; a change anywhere above it is seen, and only what is under the
// change is worked out again (its stamp moves on, the others' stay).
TEST(Transforms, AStillEntityIsReadAloneAndAMoveReachesOnlyWhatIsUnderIt) {
  Rig r;
  expect_near(r.part->position(), {11, 2, 0});  // the arm turned a quarter: +Z became +X
  auto before = r.stamps();
  EXPECT_EQ(r.stamps(), before) << "reading changes nothing";
  EXPECT_EQ(r.reached_by_reading(*r.part), 1u) << "a still part is read alone";

  struct Case {
    const char* what;
    std::function<void(Rig&)> change;
    std::vector<bool> moves;  // root, arm, part, loose
    glm::vec3 part_at;
    size_t reached;  // by reading the part (the walk up counts the first still one)
  };
  const Case cases[] = {
      {"the root moves",
       [](Rig& x) {
         x.root->set_local_position({20, 0, 0});
       },
       {true, true, true, false},
       {21, 2, 0},
       3},
      {"the arm turns back",
       [](Rig& x) {
         x.arm->set_local_euler({0, 0, 0});
       },
       {false, true, true, false},
       {20, 2, 1},
       3},
      {"the part grows: its place stays",
       [](Rig& x) {
         x.part->set_local_scale({2, 2, 2});
       },
       {false, false, true, false},
       {20, 2, 1},
       2},
      {"the root is set where it is",
       [](Rig& x) {
         x.root->set_local_position({20, 0, 0});
       },
       {false, false, false, false},
       {20, 2, 1},
       1},
      {"the arm goes to the loose one, where it was",
       [](Rig& x) { x.arm->set_parent(x.loose); },
       {false, true, true, false},
       {20, 2, 1},
       3},
      {"the loose one moves the arm along",
       [](Rig& x) {
         x.loose->set_position({0, 0, 0});
       },
       {false, true, true, true},
       {25, 2, 1},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    before = r.stamps();
    c.change(r);
    EXPECT_EQ(r.reached_by_reading(*r.part), c.reached);
    auto after = r.stamps();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i] != before[i], c.moves[i]) << i;
    expect_near(r.part->position(), c.part_at);
  }
}

// The scene names each moved subtree's top once it is taken: a move under an
// entity already moved is not named again, a change of parent always is, and
// an entity moved while nobody read it is named once however often it moves.
TEST(Transforms, TheSceneNamesTheTopsOfWhatMoved) {
  Rig r;
  std::vector<EntityId> out;
  EXPECT_FALSE(r.scene().take_moved(out)) << "not kept until someone takes it";
  EXPECT_TRUE(r.moved().empty());

  r.root->set_local_position({1, 0, 0});
  r.part->set_local_position({0, 0, 2});  // under the moved root: moved already
  r.loose->set_local_position({0, 0, 9});
  r.loose->set_local_position({0, 0, 8});
  EXPECT_EQ(r.moved(), (std::vector<EntityId>{r.root->id(), r.loose->id()}));

  (void)r.root->world_matrix();
  r.part->set_local_position({0, 0, 3});  // its arm was not read: still moved
  r.arm->set_parent(r.loose);
  EXPECT_EQ(r.moved(), (std::vector<EntityId>{r.arm->id()}));

  (void)r.part->world_matrix();
  r.part->set_local_position({0, 0, 4});
  EXPECT_EQ(r.moved(), (std::vector<EntityId>{r.part->id()}));
  EXPECT_TRUE(r.moved().empty());
}
