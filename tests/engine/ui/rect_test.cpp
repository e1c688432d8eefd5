#include <gtest/gtest.h>

#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Rect;
using engine::Scene;
using testing_support::UiWorld;

namespace {

void expect_rect(const engine::ScreenRect& r, glm::vec2 min, glm::vec2 max, const char* what) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3) << what;
  EXPECT_NEAR(r.min.y, min.y, 1e-3) << what;
  EXPECT_NEAR(r.max.x, max.x, 1e-3) << what;
  EXPECT_NEAR(r.max.y, max.y, 1e-3) << what;
}

}  // namespace

TEST(Rect, AnchorsPivotAndSizeResolveThroughTheParents) {
  UiWorld w;
  Rect *panel = nullptr, *stretched = nullptr, *corner = nullptr, *pivoted = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& p = sc.create("Panel", &root);
    panel = &p.add<Rect>();
    panel->place({0.5f, 0.5f}, {100, 0}, {800, 400});  // centred, 100 to the right
    stretched = &sc.create("Fill", &p).add<Rect>();
    stretched->fill_parent(20);
    corner = &sc.create("Corner", &p).add<Rect>();
    corner->place({0, 1}, {10, -10}, {50, 50});  // top left, pivot there too
    pivoted = &sc.create("Pivoted", &p).add<Rect>();
    pivoted->set_anchors({1, 0}, {1, 0});
    pivoted->set_pivot({1, 0});
    pivoted->set_size({60, 30});
    pivoted->set_anchored_position({0, 0});
  });
  expect_rect(panel->screen_rect(), {660, 340}, {1460, 740}, "panel");
  expect_rect(stretched->screen_rect(), {680, 360}, {1440, 720}, "fill");
  EXPECT_EQ(stretched->size(), glm::vec2(760, 360));
  expect_rect(corner->screen_rect(), {670, 680}, {720, 730}, "corner");
  expect_rect(pivoted->screen_rect(), {1400, 340}, {1460, 370}, "pivot at its bottom right");

  // A stretched element's size follows its parent; the other children keep
  // their anchored positions.
  panel->set_size({1000, 600});
  EXPECT_EQ(stretched->size(), glm::vec2(960, 560));
  EXPECT_EQ(corner->anchored_position(), glm::vec2(10, -10));
  expect_rect(corner->screen_rect(), {570, 780}, {620, 830}, "corner after resize");

  // Scaling a parent scales what is inside it.
  panel->entity().set_local_scale(glm::vec3(0.5f, 0.5f, 1.0f));
  expect_rect(panel->screen_rect(), {810, 390}, {1310, 690}, "scaled panel");
  expect_rect(stretched->screen_rect(), {820, 400}, {1300, 680}, "scaled fill");
}

TEST(Rect, TransformAndAnchoredPositionAreOneAndWorldSpaceIsScreenPixels) {
  UiWorld w;
  w.canvas.set_screen_size({1280, 720});  // scale 2/3
  Rect *image = nullptr, *content = nullptr, *item = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    image = &sc.create("Selected", &root).add<Rect>();
    image->place({0, 0}, {0, 0}, {90, 90});
    content = &sc.create("Content", &root).add<Rect>();
    content->place({0, 0}, {100, 100}, {1200, 200});
    item = &sc.create("Item", &content->entity()).add<Rect>();
    item->place({0, 0}, {300, 0}, {100, 100});
  });
  // A script places an image at the middle of the screen through its transform.
  image->set_world_position({640, 360, 0});
  EXPECT_NEAR(image->screen_rect().min.x, 640, 1e-3);
  EXPECT_NEAR(image->anchored_position().x, 960, 1e-2) << "canvas units from its anchor";
  image->entity().set_local_position(image->entity().local_position() + glm::vec3(30, 0, 0));
  EXPECT_NEAR(image->anchored_position().x, 990, 1e-2);

  // An item's place in the content's space, as list-centring scripts read it.
  glm::vec3 local = content->entity().to_local(item->world_position());
  EXPECT_NEAR(local.x, 300, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);

  // Turning the screen keeps it on its anchor, not on its old pixel.
  w.canvas.set_screen_size({720, 1280});
  EXPECT_NEAR(image->anchored_position().x, 990, 1e-2);
  EXPECT_NEAR(image->screen_rect().min.x, 990 * (720.0f / 1080.0f), 1e-2);
}
