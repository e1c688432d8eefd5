#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/ui_world.h"

using testing_support::UiWorld;

namespace {

// A panel with a counter label, a button that counts, one hidden and one
// disabled button, and a cover lying over a fourth.
struct Fixture {
  UiWorld w;
  int clicks = 0;
  std::ostringstream out;

  Fixture() {
    w.load_ui([&](engine::Scene& sc, engine::Entity& root) {
      auto& go = UiWorld::box(sc, root, "Go", {100, 100}, {200, 100});
      go.add<engine::Image>();
      go.add<engine::Button>().on_click([&] {
        ++clicks;
        w.store->set_int("taps", clicks);
      });
      UiWorld::box(sc, root, "Count", {400, 100}, {200, 100}).add<engine::Label>("zero");
      auto& hidden = UiWorld::box(sc, root, "Hidden", {700, 100}, {100, 100});
      hidden.add<engine::Button>();
      hidden.set_shown(false);
      UiWorld::box(sc, root, "Off", {900, 100}, {100, 100})
          .add<engine::Button>()
          .set_interactable(false);
      UiWorld::box(sc, root, "Under", {1100, 100}, {100, 100}).add<engine::Button>();
      UiWorld::box(sc, root, "Cover", {1050, 50}, {300, 300}).add<engine::Image>();
    });
  }

  // Runs a script to its end (or failure), stepping frames as the app does.
  app::ScriptRunner::State play(const std::string& text, int max_frames = 2000) {
    std::string error;
    auto commands = app::parse_script(text, &error);
    EXPECT_TRUE(commands) << error;
    runner = std::make_unique<app::ScriptRunner>(*commands, out);
    for (int i = 0; i < max_frames; ++i) {
      if (runner->before_frame(w.rt) != app::ScriptRunner::State::Running) break;
      w.frames(1);
    }
    w.frames(2);
    return runner->state();
  }
  std::unique_ptr<app::ScriptRunner> runner;
};

}  // namespace

TEST(ScriptRunner, TapsLandAsTouchesAndPrintsReadTheGame) {
  Fixture f;
  auto state = f.play(
      "tap Go\nwait 0.5\ntap Go\nprint-key taps int\nprint-label Count\n"
      "print-shown Hidden\nprint-shown Go\nprint-shown Nobody\n");
  EXPECT_EQ(state, app::ScriptRunner::State::Done) << f.runner->failure();
  EXPECT_EQ(f.clicks, 2) << "one tap is exactly one click";
  EXPECT_EQ(f.out.str(), "taps = 2\nCount \"zero\"\nHidden hidden\nGo shown\nNobody missing\n");
}

TEST(ScriptRunner, TapsThatCannotLandFailClearly) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1\ntap Hidden\n", "script line 2: 'Hidden' is hidden"},  // after a second
      {"tap Off\n", "script line 1: 'Off' is disabled"},
      {"tap Nobody\n", "script line 1: no element named 'Nobody' in this scene"},
      {"tap Under\n", "script line 1: 'Under' is covered by 'Cover' at its centre"},
      {"wait-scene Elsewhere 0.5\n",
       "script line 1: scene 'Elsewhere' did not load within 0.500000 s (still on 'Fixture')"},
  };
  for (auto [text, message] : cases) {
    Fixture f;
    EXPECT_EQ(f.play(text), app::ScriptRunner::State::Failed) << text;
    EXPECT_EQ(f.runner->failure(), message);
    EXPECT_EQ(f.clicks, 0);
  }
}

namespace {

// Slides its element across the screen for its first frames, then stops.
class Slide : public engine::Behaviour {
 public:
  int frames = 20;
  void on_update() override {
    if (frames-- <= 0) return;
    auto* r = entity().get<engine::Rect>();
    r->set_anchored_position(r->anchored_position() + glm::vec2(150.0f, 0.0f));
  }
};

}  // namespace

// A press and a release on a moving element would land on different spots;
// the tap waits for it to hold still.
TEST(ScriptRunner, TapWaitsForAMovingElementToSettle) {
  Fixture f;
  auto& sc = f.w.rt.scene();
  auto& moving = UiWorld::box(sc, *f.w.root, "Moving", {0, 600}, {100, 100});
  moving.add<engine::Image>();
  int clicks = 0;
  moving.add<engine::Button>().on_click([&] { ++clicks; });
  moving.add<Slide>();
  EXPECT_EQ(f.play("tap Moving\n"), app::ScriptRunner::State::Done) << f.runner->failure();
  EXPECT_EQ(clicks, 1);
}
