#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

struct Box {
  glm::vec2 lo{1e9f}, hi{-1e9f};
};

// Where a display model lands on the 1920×1080 screen: the corners of every
// mesh it is made of, seen through the main camera.
Box on_screen(SemiWorld& w, const std::string& model) {
  auto& camera = w.get<engine::Camera>("Main Camera");
  engine::Entity& root = w.get(model);
  bool was = root.shown_self();
  root.set_shown(true);
  std::vector<engine::MeshRenderer*> meshes;
  root.collect_in_children(meshes);
  Box b;
  for (auto* m : meshes) {
    glm::mat4 world = m->entity().world_matrix();
    for (int i = 0; i < 8; ++i) {
      glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      glm::vec3 p = camera.world_to_screen(glm::vec3(world * glm::vec4(corner, 1)), {1920, 1080});
      b.lo = glm::min(b.lo, glm::vec2(p));
      b.hi = glm::max(b.hi, glm::vec2(p));
    }
  }
  root.set_shown(was);
  return b;
}

}  // namespace

TEST(ShowroomLayout, EveryModelSitsInTheOpenAreaClearOfTheBarsAndArrows) {
  SemiWorld w;
  w.open("MainMenu");
  w.frames(1);
  // The showroom's top strip and bottom bar leave y 440 ... 940 open; the
  // browse arrows stand at either side of the truck, the hood right of them.
  auto edge = [&](const char* name, bool right) {
    engine::ScreenRect r = w.get<engine::Rect>(name).screen_rect();
    return right ? r.max.x : r.min.x;
  };
  float left_arrow = edge("LeftButton", true), right_arrow = edge("RightButton", false);
  float right_arrow_end = edge("RightButton", true);
  for (int i = 1; i <= 4; ++i) {
    for (const char* kind : {"Truck", "Hood"}) {
      std::string name = kind + std::to_string(i);
      SCOPED_TRACE(name);
      Box b = on_screen(w, name);
      EXPECT_GE(b.lo.y, 440.0f);
      EXPECT_LE(b.hi.y, 940.0f);
      if (std::string(kind) == "Truck") {
        EXPECT_GE(b.lo.x, left_arrow);
        EXPECT_LE(b.hi.x, right_arrow);
        EXPECT_GT(b.hi.x - b.lo.x, 450.0f) << "big enough to see what one buys";
      } else {
        EXPECT_GE(b.lo.x, right_arrow_end);
        EXPECT_LE(b.hi.x, 1920.0f);
      }
    }
  }
}
