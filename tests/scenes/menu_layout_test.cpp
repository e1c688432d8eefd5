#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "tests/scenes/reachable.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

bool inside(const engine::Entity* e, const engine::Entity* of) {
  for (; e; e = e->parent())
    if (e == of) return true;
  return false;
}

// The coin bar stays clear of every picture, panel and button on show but
// the screen-wide ones behind it.
void expect_coin_bar_clear(SemiWorld& w, const std::string& state) {
  engine::Entity& bar = w.get("coinbar");
  if (!bar.shown()) return;
  auto& canvas = w.rt.service<engine::Canvas>();
  glm::vec2 screen = canvas.screen_size();
  engine::ScreenRect mine = bar.get<engine::Rect>()->screen_rect();
  for (const auto& e : w.rt.scene().entities()) {
    if (!e->shown() || inside(e.get(), &bar) || inside(&bar, e.get())) continue;
    if (!e->get<engine::Button>() && !e->get<engine::Image>()) continue;
    auto* r = e->get<engine::Rect>();
    if (!r) continue;
    engine::ScreenRect other = r->screen_rect();
    if (other.width() >= screen.x * 0.6f || other.height() >= screen.y * 0.9f) continue;
    EXPECT_TRUE(mine.intersect(other).empty()) << state << ": the coin bar overlaps " << e->name();
  }
}

// Every panel of the garage menu a player walks through, on a landscape and
// a portrait screen: its buttons in reach and the coin bar over none of them.
TEST(MenuLayout, EveryPanelFitsBothOrientations) {
  // A first launch: the notice, the intro skipped, the profile it offers.
  const char* const walk[][2] = {
      {nullptr, "privacy notice"},
      {"AcceptButton", nullptr},
      {"SkipBtn", "profile"},
      {"ProfileBackButton", "main menu"},
      {"SettingsButton", "settings"},
      {"SettingsBackButton", nullptr},
      {"HelpButton", "help"},
      {"HelpBackButton", nullptr},
      {"ExitButton", "exit"},
      {"ExitNo", nullptr},
      {"PlayButton", "store"},
      {"StoreRightButton", "store, a truck for sale"},
      {"PaintShopButton", "paint shop"},
      {"PaintCloseButton", nullptr},
      {"StoreLeftButton", nullptr},
      {"SelectTruckButton", "modes"},
      {"CareerModeButton", "missions"},
      {"Mission1", "job list"},
      {"AcceptJobButton", "briefing"},
  };
  for (glm::vec2 size : {glm::vec2(1920, 1080), glm::vec2(1080, 1920)}) {
    std::string o = size.x > size.y ? "landscape" : "portrait";
    SemiWorld w;
    w.store->set_int("coins", 2000000000);
    w.open("Menu");
    w.frames(1);
    w.rt.service<engine::Canvas>().set_screen_size(size);
    w.frames(2);
    for (const auto& step : walk) {
      if (step[0]) w.tap(step[0]);
      if (step[0] && std::string(step[0]) == "AcceptButton") w.seconds(3.5);  // the skip control
      if (!step[1]) continue;
      std::string state = o + ", " + step[1];
      EXPECT_GT(testing_support::expect_every_button_reachable(w, state), 0) << state;
      for (const char* with_coins : {"profile", "main menu", "store"}) {
        if (std::string(step[1]) == with_coins) {
          EXPECT_TRUE(w.shown("coinbar")) << state;
        }
      }
      expect_coin_bar_clear(w, state);
    }
  }
}

}  // namespace
