#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/app.h"
#include "app/scene_error_screen.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/label.h"
#include "scenes/scene_list.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kWhy = "levels.json: level 2: spots[0].position: needs 3 numbers, not 2";

// A fixture scene list: a scene that builds and one whose builder throws, as
// a scene does when its data is broken; and each of the game's scenes built
// whole before its builder throws, so that everything a real scene makes
// (bodies, sounds, interface) is undone cleanly.
engine::SceneList fixture_scenes() {
  engine::SceneList list = {
      {"Fine", [](engine::Scene& s) { s.create("Ground"); }},
      {"Broken", [](engine::Scene&) { throw std::runtime_error(kWhy); }},
  };
  for (auto& real : scenes::scene_list()) {
    list.push_back({"Broken" + real.name, [build = real.build](engine::Scene& s) {
                      build(s);
                      throw std::runtime_error(kWhy);
                    }});
  }
  return list;
}

// Every kind of run that nobody watches says why on stderr and fails; a
// screenshot shows the error screen and fails too.
TEST(SceneFailure, UnbuildableSceneIsReportedAndFailsTheRun) {
  struct Case {
    std::string name;
    std::string scene;
    std::vector<std::string> args;
    std::string script;  // written to a file and passed with --script
  };
  std::vector<Case> cases = {
      {"headless, frames", "Broken", {"--headless", "--frames", "30"}, ""},
      {"headless, no limit", "Broken", {"--headless"}, ""},
      {"headless, scripted", "Broken", {"--headless"}, "wait 5\nprint-shown Ground\n"},
      {"screenshot", "Broken", {"--screenshot", "shot.png"}, ""},
  };
  for (auto& real : scenes::scene_list())
    cases.push_back({"built, then thrown: " + real.name,
                     "Broken" + real.name,
                     {"--headless", "--frames", "30"},
                     ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    std::vector<std::string> args = {"--save", dir.file("save.db"), "--scene", c.scene};
    for (const auto& a : c.args) args.push_back(a == "shot.png" ? dir.file(a) : a);
    if (!c.script.empty()) {
      testing_support::write_file(dir.file("play.txt"), c.script);
      args.insert(args.end(), {"--script", dir.file("play.txt")});
    }
    const std::string err_file = dir.file("err.txt");
    // In a child: a window run opens SDL, which a test process should not keep.
    testing_support::ChildProcess child([&](testing_support::ChildProcess&) {
      if (!std::freopen(err_file.c_str(), "w", stderr)) return 3;
      if (!std::freopen("/dev/null", "w", stdout)) return 3;
      int status = app::run(args, fixture_scenes());
      std::fflush(stderr);
      return status;
    });
    EXPECT_EQ(child.wait(), 1);
    std::string err = testing_support::read_file(err_file);
    EXPECT_EQ(err, "fifthwheel: scene '" + c.scene + "' cannot be built: " + kWhy + "\n");
    if (c.name == "screenshot") {
      EXPECT_TRUE(std::filesystem::exists(dir.file("shot.png")));
    }
  }
}

// The screen a player gets instead of an empty world names the reason, in
// lines that fit it, and Esc quits.
TEST(SceneFailure, ErrorScreenShowsTheReasonAndEscQuits) {
  engine::Runtime rt(fixture_scenes());
  engine::Input input;
  rt.provide(input);
  rt.add_system(input);
  app::SceneErrorScreen screen;
  rt.add_system(screen);
  rt.load_scene("Fine");
  rt.step(1.0 / 60);
  EXPECT_EQ(rt.scene().find_any(app::SceneErrorScreen::kName), nullptr);

  rt.load_scene("Broken");
  rt.step(1.0 / 60);
  engine::Entity* text = rt.scene().find_any("SceneErrorText");
  ASSERT_NE(text, nullptr);
  std::string shown = text->get<engine::Label>()->text;
  EXPECT_EQ(shown, app::wrapped("'Broken': " + std::string(kWhy), 52));
  for (size_t start = 0, end; start < shown.size(); start = end + 1) {
    end = shown.find('\n', start);
    if (end == std::string::npos) end = shown.size();
    EXPECT_LE(end - start, 52u) << shown;
  }
  EXPECT_FALSE(rt.quit_requested());
  input.press_key(engine::Key::Escape);
  rt.step(1.0 / 60);
  EXPECT_TRUE(rt.quit_requested());

  EXPECT_EQ(app::wrapped("a bb ccc", 4), "a bb\nccc");
  EXPECT_EQ(app::wrapped(std::string(10, 'x'), 4), "xxxx\nxxxx\nxx");
}

}  // namespace
