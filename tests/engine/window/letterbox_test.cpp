#include "engine/window/letterbox.h"

#include <gtest/gtest.h>

#include "engine/window/event_feed.h"
#include "tests/support/ui_world.h"

namespace {

using engine::Letterbox;

SDL_Event finger_down(SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

}  // namespace

// A window keeps its size: a scene the other way up is drawn that way up in
// it, the window's shape turned, centred between bars.
TEST(Letterbox, ASceneTheOtherWayUpIsDrawnThatWayUpBetweenBars) {
  struct Case {
    glm::ivec2 window;
    bool upright;
    glm::ivec2 origin, size;
  };
  const Case cases[] = {
      {{1280, 720}, false, {0, 0}, {1280, 720}},    // landscape in landscape: all of it
      {{720, 1280}, true, {0, 0}, {720, 1280}},     // --portrait, an upright scene
      {{1280, 720}, true, {437, 0}, {405, 720}},    // upright in landscape: bars at the sides
      {{720, 1280}, false, {0, 437}, {720, 405}},   // landscape in an upright window
      {{1920, 1080}, true, {656, 0}, {607, 1080}},  // a bigger window, the same shape
      {{1000, 1000}, true, {0, 0}, {1000, 1000}},   // square: either way fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y) +
                 (c.upright ? " upright" : " landscape"));
    Letterbox box = Letterbox::fit(c.window, c.upright);
    EXPECT_EQ(box.origin, c.origin);
    EXPECT_EQ(box.size, c.size);
    EXPECT_EQ(box.size.y > box.size.x, c.upright && c.window.x != c.window.y);
  }
}

// A touch lands where the player sees it: the middle of the window is the
// middle of the upright screen; a bar is off its left edge.
TEST(Letterbox, TouchesLandInTheScreenInsideTheBars) {
  testing_support::UiWorld w;
  engine::EventFeed feed(w.input);
  Letterbox box = Letterbox::fit({1280, 720}, true);
  feed.set_geometry({1280, 720}, {1280, 720}, box.origin);
  feed.handle(finger_down(1, 0.5f, 0.5f));
  feed.handle(finger_down(2, 0.1f, 0.5f));
  w.frames(1);
  ASSERT_EQ(w.input.touches().size(), 2u);
  EXPECT_NEAR(w.input.touches()[0].position.x, box.size.x / 2.0f, 1.0f);
  EXPECT_NEAR(w.input.touches()[0].position.y, 360.0f, 1.0f);
  EXPECT_LT(w.input.touches()[1].position.x, 0.0f);
}
