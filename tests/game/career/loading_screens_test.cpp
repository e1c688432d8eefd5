/*
 * Checks the screens shown around a scene load: a randomly picked panel, a bar that follows a
 * background load, and panels that load a scene some time after being shown. Waits are counted in
 * frames and tested on both sides of their end, one frame short and then on the frame itself.
 * Tests that really load must call add_target first, and they tell by the running scene's name,
 * "Fixture" or "Target", whether the load has happened.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/career/loading.h"
#include "game/career/loading4sec.h"
#include "game/career/loading_bar_script.h"
#include "game/career/loading_curtain.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::TestWorld;

namespace {

// Frames in one second of test time, so 3 * kSecond - 1 is frame 179, the last one before a
// three-second wait ends.
constexpr int kSecond = 60;

// A scene to load, so the loads have somewhere to go.
void add_target(TestWorld& w) {
  w.rt.add_scene({"Target", [](Scene& sc) { sc.create("Arrived"); }});
}

// Returns a copy, so the name stays usable after the scene it came from is replaced.
std::string scene_of(TestWorld& w) { return w.rt.scene().name(); }

}  // namespace

TEST(LoadingCurtain, ShowsExactlyOnePanelEachEquallyLikely) {
  constexpr int kPanels = 3, kRuns = 3000;
  int picked[kPanels] = {};
  TestWorld w;
  game::LoadingCurtain* curtain = nullptr;
  std::vector<Entity*> panels;
  w.load([&](Scene& sc) {
    curtain = &sc.create("Screen").add<game::LoadingCurtain>();
    for (int i = 0; i < kPanels; ++i) {
      panels.push_back(&sc.create("Panel" + std::to_string(i)));
      curtain->Loadings.push_back(engine::Ref<Entity>(panels.back()));
    }
  });
  for (int run = 0; run < kRuns; ++run) {
    // No frame runs between calls, so each call must itself put away the panel of the call before,
    // or two would be up.
    curtain->ShowRandomLoadingPanel();
    int up = 0;
    for (int i = 0; i < kPanels; ++i)
      if (panels[i]->shown()) ++up, ++picked[i];
    ASSERT_EQ(up, 1);
  }
  // 3000 runs over 3 panels give 1000 each, and the tolerance is 200. A fair pick strays by about
  // 26, so 800 to 1200 leaves ample room for chance.
  for (int n : picked) EXPECT_NEAR(n, kRuns / kPanels, kRuns / kPanels / 5);

  // With one panel, that one; then the curtain lifts after 3 s.
  curtain->Loadings.clear();
  curtain->Loadings.push_back(engine::Ref<Entity>(panels[1]));
  curtain->StartLoadingProcess();
  EXPECT_TRUE(panels[1]->shown());
  w.frames(3 * kSecond - 1);
  EXPECT_TRUE(panels[1]->shown());
  w.frames(1);
  EXPECT_FALSE(panels[1]->shown());
}

TEST(LoadingBar, WaitsFourSecondsThenFollowsTheLoad) {
  TestWorld w;
  add_target(w);
  game::loadingbarscript* bar = nullptr;
  Entity* panel = nullptr;
  w.load([&](Scene& sc) {
    bar = &sc.create("Loader").add<game::loadingbarscript>();
    panel = &sc.create("LoadingPanel");
    panel->set_shown(false);
    auto& text = sc.create("Percent", panel).add<engine::Label>("Loading");
    auto& slider = sc.create("Bar", panel).add<engine::Slider>();
    // No progress step gives 0.25, so finding it later shows that the wait left the bar alone.
    slider.set_value(0.25f);
    bar->loadingPanel = engine::Ref<Entity>(panel);
    bar->loadingText = engine::Ref<engine::Label>(text);
    bar->loadingBar = engine::Ref<engine::Slider>(slider);
  });
  auto& text = *w.rt.scene().find_any("Percent")->get<engine::Label>();
  auto& slider = *w.rt.scene().find_any("Bar")->get<engine::Slider>();
  bar->LoadLevel("Target");
  EXPECT_TRUE(panel->shown());
  w.frames(4 * kSecond - 1);
  EXPECT_EQ(text.text, "Loading") << "as the scene set it, before any progress";
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);

  // The background load reports 0, then 0.45, then 0.9, then takes over. What
  // each frame draws is read where it is drawn, before a scene swap.
  struct Drawn : engine::System {
    engine::Label* text;
    engine::Slider* slider;
    std::vector<std::pair<std::string, float>> seen;
    // The label and slider belong to the Fixture scene, so the name check also keeps these
    // pointers from being read once Target runs.
    void render(engine::Runtime& rt) override {
      if (rt.scene().name() == "Fixture") seen.push_back({text->text, slider->value()});
    }
  } drawn;
  drawn.text = &text;
  drawn.slider = &slider;
  w.rt.add_system(drawn);
  w.frames(10);
  // Taken out ahead of the assertions, because a failed ASSERT leaves the test at once and drawn
  // is a local the runtime would still point to.
  w.rt.remove_system(drawn);
  ASSERT_EQ(scene_of(w), "Target");
  auto& seen = drawn.seen;
  // The bar shows progress divided by 0.9: 0.45 / 0.9 = 0.5 gives "50%", and 0.9 itself fills the
  // bar.
  std::vector<std::pair<std::string, float>> expected = {
      {"0%", 0.0f}, {"50%", 0.5f}, {"100%", 1.0f}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, expected[i].first);
    EXPECT_NEAR(seen[i].second, expected[i].second, 1e-6);
  }
  EXPECT_TRUE(w.log().contains("loading Target: progress 0.45"));
}

TEST(LoadingBar, PercentKeepsItsFractionalDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0%"}, {0.5f, "50%"}, {1.0f / 3.0f, "33.33%"}, {0.125f, "12.5%"}, {1.0f, "100%"}};
  for (auto [value, text] : cases) EXPECT_EQ(game::loadingbarscript::percent_text(value), text);
}

TEST(LoadingPanels, ShownPanelsLoadAfterTheirWaitEvenFromAPausedGame) {
  struct Case {
    const char* what;
    bool four_seconds;
    bool turns_landscape;
  };
  for (Case c : {Case{"loading", false, true}, Case{"loading4sec", true, false}}) {
    SCOPED_TRACE(c.what);
    TestWorld w;
    add_target(w);
    auto& device = w.rt.service<engine::Device>();
    device.set_orientation(engine::Orientation::portrait);
    Entity* panel = nullptr;
    w.load([&](Scene& sc) {
      panel = &sc.create("LoadingPanel");
      panel->set_shown(false);
      if (c.four_seconds)
        panel->add<game::loading4sec>().sceneName = "Target";
      else
        panel->add<game::loading>().sceneName = "Target";
    });
    int wait = (c.four_seconds ? 4 : 6) * kSecond;
    w.rt.clock().set_time_scale(0);  // paused
    w.frames(10);
    // The two checks below run before any further frame, so the time scale and the orientation
    // must change within this very call.
    panel->set_shown(true);
    EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 1.0f);
    EXPECT_EQ(device.orientation(), c.turns_landscape ? engine::Orientation::landscape_left
                                                      : engine::Orientation::portrait);
    // Hidden during the wait: no load; shown again: a new full wait.
    w.frames(wait - 10);
    // Had the first wait gone on while hidden, it would end in the next 30 frames: for loading,
    // 350 + 30 = 380, past its 360.
    panel->set_shown(false);
    w.frames(30);
    EXPECT_EQ(scene_of(w), "Fixture");
    panel->set_shown(true);
    w.frames(wait - 1);
    EXPECT_EQ(scene_of(w), "Fixture");
    w.frames(1);
    EXPECT_EQ(scene_of(w), "Target");
  }
}
