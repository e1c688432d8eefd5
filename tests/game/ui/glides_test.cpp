/*
 * Builds small scenes, runs them frame by frame and checks where UI scripts leave scroll views,
 * images and cards. Each test wires its script inside the load callback and advances time with
 * `frames`, then compares positions with hand-worked numbers. The gliding scripts place or wait
 * first, move by a fraction or a capped step per frame once started, and clear `isScrolling` on
 * arrival. The last test sends screen points into the world and back through the camera.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "game/ui/auto_center_image.h"
#include "game/ui/auto_scroll_panel.h"
#include "game/ui/center_selected_image.h"
#include "game/ui/screen_point.h"
#include "game/ui/scroll_and_reposition_image.h"
#include "game/ui/scroll_to_center.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

// A 500×300 view holding content of the given size, with a horizontal bar.
struct ListView {
  // These stay null until `build` runs inside the load callback. They only point at parts of the
  // scene, so they must not outlive the world that loaded it.
  engine::ScrollView* view = nullptr;
  engine::Rect* content = nullptr;
  engine::ScrollBar* bar = nullptr;
  // The content is a child of the view, while the bar sits beside the view under the root. Linking
  // the bar through `set_horizontal_bar` is what lets a test move the bar and then read the result
  // from the view.
  void build(engine::Scene& sc, engine::Entity& root, glm::vec2 content_size) {
    engine::Entity& v = SceneWorld::box(sc, root, "List", {0, 0}, {500, 300});
    v.add<engine::Image>();
    view = &v.add<engine::ScrollView>();
    content = SceneWorld::box(sc, v, "Content", {0, 0}, content_size).get<engine::Rect>();
    view->set_content(*content);
    bar = &SceneWorld::box(sc, root, "Bar", {0, 400}, {500, 20}).add<engine::ScrollBar>();
    view->set_horizontal_bar(*bar);
  }
};

TEST(AutoScrollPanel, GlidesTheBarAtACappedSpeedThenStops) {
  struct Case {
    float speed;
    double dt;
    std::vector<float> values;
  };
  // One frame may move the bar by at most speed × dt. At speed 1 and 0.25 s that is 0.25, so four
  // frames reach 1; at speed 100 and 0.01 s the step is already the full range.
  for (const Case& c : std::vector<Case>{
           {100, 0.01, {1}},  // the defaults arrive in one frame from 0.01 s on
           {100, 1.0 / 60, {1}},
           {1, 0.25, {0.25f, 0.5f, 0.75f, 1}},
       }) {
    SceneWorld w;
    ListView l;
    game::AutoScrollPanel* s = nullptr;
    w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
      l.build(sc, root, {2000, 300});
      s = &sc.create("auto").add<game::AutoScrollPanel>();
      s->scrollRect = *l.view;
      s->scrollSpeed = c.speed;
    });
    w.frames(3, c.dt);
    EXPECT_EQ(l.bar->value(), 0.0f) << "waits to be started";
    s->StartAutoScroll();
    for (float v : c.values) {
      // Checked before each frame, so the script must still be running on the frame that arrives,
      // and must have stopped right after it.
      EXPECT_TRUE(s->isScrolling);
      w.frames(1, c.dt);
      EXPECT_NEAR(l.bar->value(), v, 1e-5f);
    }
    EXPECT_FALSE(s->isScrolling);
    EXPECT_NEAR(l.view->horizontal_position(), 1.0f, 1e-5f) << "the bar moves the list";
  }
}

TEST(ScrollToCenter, JumpsBothAxesToTheItemsShareOfTheRoom) {
  struct Case {
    bool horizontal, vertical;
    glm::vec2 content;
    glm::vec2 item_at;  // in the content
    float p;
  };
  // The expected share is the item's offset over content size minus view size, limited to 0 ... 1.
  // The vertical case gives 300 / (900 - 300) = 0.5, and 3000 / 1500 = 2 becomes 1. Content 400
  // wide in a 500 view leaves nothing to divide by, so the answer is 0.
  for (const Case& c : std::vector<Case>{
           {true, true, {2000, 300}, {750, 0}, 0.5f},  // 750 of 1500 to scroll
           {true, false, {2000, 300}, {3000, 0}, 1},   // kept in 0 ... 1
           {false, true, {500, 900}, {0, 300}, 0.5f},  // vertical only: same to both
           {true, true, {400, 300}, {200, 0}, 0},      // no room to scroll: the start
           {false, false, {2000, 300}, {750, 0}, 0},
       }) {
    SceneWorld w;
    ListView l;
    game::ScrollToCenter* s = nullptr;
    w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
      l.build(sc, root, c.content);
      l.view->horizontal = c.horizontal;
      l.view->vertical = c.vertical;
      engine::Entity& item = SceneWorld::box(sc, l.content->entity(), "Item", c.item_at, {10, 10});
      // A corner pivot keeps the item's own 10×10 size out of the sum, so 750 of 1500 is exactly
      // one half.
      item.get<engine::Rect>()->set_pivot({0, 0});
      s = &sc.create("centre").add<game::ScrollToCenter>();
      s->scrollRect = *l.view;
      s->targetItem = *item.get<engine::Rect>();
    });
    EXPECT_NEAR(s->CalculateNormalizedPosition(), c.p, 1e-5f) << c.content.x << " " << c.item_at.x;
    s->ScrollToSelectedItem();
    // The view itself keeps an axis that does not scroll at 0.
    if (c.content.x > 500) {
      EXPECT_NEAR(l.view->horizontal_position(), c.p, 1e-5f);
    }
    if (c.content.y > 300) {
      EXPECT_NEAR(l.view->vertical_position(), c.p, 1e-5f);
    }
  }
}

TEST(ScrollToCenter, DoesNothingWithoutItsReferences) {
  SceneWorld w;
  ListView l;
  game::ScrollToCenter* s = nullptr;
  w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
    l.build(sc, root, {2000, 300});
    s = &sc.create("centre").add<game::ScrollToCenter>();
    s->scrollRect = *l.view;
  });
  // Starting away from 0 matters: a script that wrote a default 0 for the missing target would
  // otherwise pass unnoticed.
  l.view->set_horizontal_position(0.3f);
  s->ScrollToSelectedItem();
  EXPECT_NEAR(l.view->horizontal_position(), 0.3f, 1e-5f);
}

TEST(ScrollAndRepositionImage, PlacesAtStartAndGlidesToANewAnchor) {
  SceneWorld w;
  engine::Rect *panel = nullptr, *frame = nullptr;
  game::ScrollAndRepositionImage* s = nullptr;
  w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
    panel = SceneWorld::box(sc, root, "Panel", {0, 0}, {1000, 400}).get<engine::Rect>();
    frame = SceneWorld::box(sc, panel->entity(), "Frame", {0, 0}, {100, 100}).get<engine::Rect>();
    s = &sc.create("glide").add<game::ScrollAndRepositionImage>();
    s->panelRect = *panel;
    s->imageRect = *frame;
    s->selectedCenterAnchor = {0.25f, 0.5f};
  });
  // The first frame puts the image at anchor × panel size, 0.25 × 1000 and 0.5 × 400, with no
  // glide. Only a later `ScrollToSelectedCenter` call moves it gradually.
  w.frames(1);
  EXPECT_EQ(frame->anchored_position(), glm::vec2(250, 200)) << "at once";
  s->selectedCenterAnchor = {0.75f, 0.5f};
  s->ScrollToSelectedCenter();
  EXPECT_EQ(s->targetPosition, glm::vec2(750, 200));
  w.frames(1);
  // Rate 5 over a 1/60 s frame closes 5/60 of the gap, so x goes from 250 to about 291.67.
  EXPECT_NEAR(frame->anchored_position().x, 250 + 500 * (5.0f / 60), 1e-3f);
  // Each frame leaves 11/12 of the gap. The 500 units shrink below 0.01 after about 125 frames, so
  // 300 leaves ample room for the glide to end.
  w.frames(300);
  EXPECT_FALSE(s->isScrolling);
  EXPECT_LT(glm::distance(frame->anchored_position(), s->targetPosition), 0.01f);
}

TEST(CenterSelectedImage, PutsTheImageAtTheScreenCentre) {
  SceneWorld w;
  engine::Entity* img = nullptr;
  w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
    // The panel is offset from the screen's corner, so a script that centred the image within its
    // parent would miss (960, 540).
    engine::Entity& panel = SceneWorld::box(sc, root, "Panel", {100, 50}, {800, 600});
    img = &SceneWorld::box(sc, panel, "Selected", {10, 10}, {100, 100});
    // With the pivot in the middle, the entity's position and the image's centre are the same
    // point, which the last check relies on.
    img->get<engine::Rect>()->set_pivot({0.5f, 0.5f});
    sc.create("centre").add<game::CenterSelectedImage>().selectedImage = img->add<engine::Image>();
  });
  w.frames(1);
  EXPECT_NEAR(img->get<engine::Rect>()->screen_center().x, 960.0f, 1e-3f);
  EXPECT_NEAR(img->get<engine::Rect>()->screen_center().y, 540.0f, 1e-3f);
  EXPECT_EQ(img->position(), glm::vec3(960, 540, 0));
}

TEST(CenterSelectedImage, AndAutoCenterImageSayWhatIsMissing) {
  SceneWorld w;
  w.load([&](engine::Scene& sc) {
    sc.create("a").add<game::CenterSelectedImage>();
    game::AutoCenterImage& c = sc.create("b").add<game::AutoCenterImage>();
    c.ScrollToCenter();
  });
  w.frames(3);
  // The whole log is compared, so three frames and the early `ScrollToCenter` call must leave just
  // one line per script.
  EXPECT_EQ(w.log().lines(), (std::vector<std::string>{"Selected Image is not assigned!",
                                                       "Image to center is not assigned!"}));
}

TEST(AutoCenterImage, PlacesTenOutAtTheScreenCentreAndGlidesBack) {
  SceneWorld w;
  engine::Entity *cam = nullptr, *card = nullptr;
  game::AutoCenterImage* s = nullptr;
  w.load([&](engine::Scene& sc) {
    cam = &sc.create("Main Camera");
    cam->set_tag("MainCamera");
    cam->set_position({1, 2, 3});
    cam->set_euler({0, 90, 0});  // looking along +X
    cam->add<engine::Camera>();
    card = &sc.create("card");
    s = &sc.create("centre").add<game::AutoCenterImage>();
    s->imageToCenter = *card;
  });
  w.frames(1);
  // The camera stands at (1, 2, 3) and looks along +X, so ten units ahead is (11, 2, 3).
  EXPECT_NEAR(glm::distance(card->position(), glm::vec3(11, 2, 3)), 0.0f, 1e-3f);
  // Moving the card to the origin makes the gap equal to the target itself, so one step lands on
  // target × 5/60.
  card->set_position({0, 0, 0});
  s->ScrollToCenter();
  w.frames(1);
  glm::vec3 want = s->targetPosition * (5.0f / 60);
  EXPECT_NEAR(glm::distance(card->position(), want), 0.0f, 1e-4f);
  w.frames(300);
  EXPECT_FALSE(s->isScrolling);
}

TEST(ScreenPoint, IsTheInverseOfTheCamerasProjection) {
  SceneWorld w;
  engine::Camera* cam = nullptr;
  w.load([&](engine::Scene& sc) {
    engine::Entity& e = sc.create("cam");
    e.set_position({3, 1, -2});
    e.set_euler({20, 40, 0});
    cam = &e.add<engine::Camera>();
    // The camera draws to the right half of the 1920×1080 screen, x from 960 to 1920. All three
    // points lie in it, and (1440, 540) is its centre. A conversion that ignored the viewport
    // would not bring them back.
    cam->viewport = {0.5f, 0, 0.5f, 1};
  });
  glm::vec2 screen{1920, 1080};
  for (glm::vec2 p : {glm::vec2(1440, 540), glm::vec2(1000, 100), glm::vec2(1900, 1000)}) {
    glm::vec3 world = game::screen_to_world(*cam, p, 10.0f, screen);
    glm::vec3 back = cam->world_to_screen(world, screen);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    // The z that comes back is the depth in front of the camera, the 10 that was passed in.
    EXPECT_NEAR(back.z, 10.0f, 1e-3f);
  }
}

}  // namespace
