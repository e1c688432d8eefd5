#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "tests/scenes/semi_world.h"

namespace testing_support {

// Every button on show can be reached where it stands: on the screen and not
// covered by another element. Returns how many were checked.
inline int expect_every_button_reachable(SemiWorld& w, const std::string& state) {
  auto& canvas = w.rt.service<engine::Canvas>();
  glm::vec2 screen = canvas.screen_size();
  int checked = 0;
  for (const auto& e : w.rt.scene().entities()) {
    if (!e->shown() || !e->get<engine::Button>()) continue;
    glm::vec2 c = e->get<engine::Rect>()->screen_center();
    SCOPED_TRACE(state + ": " + e->name());
    EXPECT_TRUE(c.x > 0 && c.y > 0 && c.x < screen.x && c.y < screen.y) << "off the screen";
    engine::Entity* hit = canvas.hit_test(c);
    bool reaches = false;
    for (engine::Entity* h = hit; h; h = h->parent()) reaches = reaches || h == e.get();
    EXPECT_TRUE(reaches) << "covered by " << (hit ? hit->name() : std::string("nothing"));
    ++checked;
  }
  return checked;
}

}  // namespace testing_support
