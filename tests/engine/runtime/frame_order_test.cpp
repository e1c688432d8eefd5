#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::TestWorld;
using Journal = std::vector<std::string>;

namespace {

// The systems' own points of the frame.
struct FrameJournal : engine::System {
  Journal* lines;
  void frame_begin(engine::Runtime&) override { lines->push_back("input"); }
  void fixed_step(engine::Runtime&, double) override { lines->push_back("fixed step"); }
  void animate(engine::Runtime&) override { lines->push_back("animation"); }
  void render(engine::Runtime&) override { lines->push_back("render"); }
  void frame_end(engine::Runtime&) override { lines->push_back("frame end"); }
};

// A script with every per-frame hook. Its update destroys Doomed and its late
// update asks for the next scene: both wait for the end of the frame.
struct EveryHook : engine::Behaviour {
  Journal* lines;
  void on_shown() override { start_routine(Resume()); }  // outside the frame: waits for it
  void on_start() override {
    lines->push_back(input().key_down(engine::Key::Space) ? "first frame (Space down)"
                                                          : "first frame (no input)");
  }
  void on_update() override {
    lines->push_back("update");
    find("Doomed")->destroy();
  }
  void on_late_update() override {
    lines->push_back("late update");
    load_scene("Next");
  }
  void on_destroyed() override { lines->push_back("old scene ends"); }
  engine::Routine Resume() {
    co_await engine::next_frame();
    lines->push_back("routine");
  }
};

struct Volume : engine::Behaviour {
  Journal* lines;
  void on_trigger_enter(Entity&) override { lines->push_back("trigger enter"); }
  void on_trigger_stay(Entity&) override { lines->push_back("trigger stay"); }
};

struct Doomed : engine::Behaviour {
  Journal* lines;
  void on_destroyed() override { lines->push_back("destroyed"); }
};

// The numbered steps written above the frame loop.
std::string frame_comment() {
  std::ifstream in(FW_SOURCE_DIR "/engine/runtime/runtime.cpp");
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("// One frame, in this order:") == 0) inside = true;
    if (!inside) continue;
    if (line.rfind("//", 0) != 0) break;
    block += line + "\n";
  }
  return block;
}

}  // namespace

// One frame of 0.05 s (two fixed steps), from the input fed before it to the
// scene it leaves at its end, in the order the comment above the frame loop
// gives; the next frame begins by building the scene it asked for.
TEST(FrameOrder, OneWholeFrameRunsInTheWrittenOrder) {
  Journal lines;
  TestWorld w;
  FrameJournal systems;
  systems.lines = &lines;
  // Written after input is gathered, and before physics so that each step is
  // written before the contacts it delivers.
  auto& physics = w.rt.service<engine::Physics>();
  w.rt.remove_system(physics);
  w.rt.add_system(systems);
  w.rt.add_system(physics);
  w.rt.add_scene({"Next", [&](Scene& sc) {
                    lines.push_back("scene load");
                    sc.create("Arrived");
                  }});
  w.load([&](Scene& sc) {
    sc.create("Script").add<EveryHook>().lines = &lines;
    Entity& volume = sc.create("Volume");
    volume.add<engine::BoxCollider>(glm::vec3(4.0f)).set_trigger(true);
    volume.add<Volume>().lines = &lines;
    Entity& mover = sc.create("Mover");  // inside the volume from the start
    mover.add<engine::Body>(1000.0f).set_kinematic(true);
    mover.add<engine::BoxCollider>(glm::vec3(1.0f));
    sc.create("Doomed").add<Doomed>().lines = &lines;
  });
  w.rt.service<engine::Input>().press_key(engine::Key::Space);
  ASSERT_TRUE(lines.empty());

  w.rt.step(0.05);

  const Journal expected = {
      "input",                     // systems gather input
      "first frame (Space down)",  // first-frame hooks, seeing this frame's input
      "fixed step",                // fixed physics steps of 0.02 s ...
      "trigger enter",             // ... each step's contacts delivered after it
      "fixed step",
      "trigger stay",
      "update",       // every-frame hooks
      "routine",      // routines whose wait is over
      "animation",    // controllers and clip players pose their entities
      "late update",  // late-frame hooks
      "render",
      "destroyed",       // deferred destruction (asked for in update) ...
      "old scene ends",  // ... then the pending scene load (asked for in late update)
      "frame end",       // systems close the frame
  };
  EXPECT_EQ(lines, expected);

  // The scene asked for is built as the next frame begins, before its input.
  lines.clear();
  w.rt.step(0.05);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "scene load");
  EXPECT_EQ(lines[1], "input");
  EXPECT_EQ(w.rt.scene().name(), "Next");
  EXPECT_NE(w.rt.scene().find("Arrived"), nullptr);

  // The comment names the same steps in the same order.
  std::string comment = frame_comment();
  ASSERT_FALSE(comment.empty()) << "no comment above the frame loop in engine/runtime/runtime.cpp";
  size_t at = 0;
  for (const char* step :
       {"gather input", "first-frame hooks", "fixed physics steps", "contacts delivered after each",
        "every-frame hooks", "routines", "animation", "late-frame hooks", "render",
        "deferred destruction", "scene load", "close the frame"}) {
    size_t found = comment.find(step, at);
    EXPECT_NE(found, std::string::npos) << "'" << step << "' missing or out of order in:\n"
                                        << comment;
    if (found != std::string::npos) at = found;
  }
}
