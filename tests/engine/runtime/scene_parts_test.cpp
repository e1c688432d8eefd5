#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"

namespace {

using Journal = std::vector<std::string>;

struct Drawn : engine::System {
  Journal* lines = nullptr;
  void render(engine::Runtime&) override { lines->push_back("render"); }
};

struct Hooks : engine::Behaviour {
  Journal* lines = nullptr;
  std::string next;  // asked for on the first update
  void on_start() override { lines->push_back(entity().name() + " start"); }
  void on_update() override {
    lines->push_back(entity().name() + " update");
    if (!next.empty()) load_scene(next);
    next.clear();
  }
};

struct World {
  Journal lines;
  Drawn drawn;
  bool broken = false;  // the last part throws
  engine::Runtime rt{{
      {"Start",
       [this](engine::Scene& s) {
         auto& h = s.create("Old").add<Hooks>();
         h.lines = &lines;
         h.next = "Parts";
       }},
      {"Parts",
       [this](engine::Scene& s) {
         lines.push_back("part 0");
         s.create("First").add<Hooks>().lines = &lines;
         s.build_later([this](engine::Scene& sc) {
           lines.push_back("part 1");
           sc.create("Second");
         });
         s.build_later([this](engine::Scene& sc) {
           lines.push_back("part 2");
           sc.create("Third");
           if (broken) throw std::runtime_error("no third part");
         });
       }},
  }};
  World() {
    drawn.lines = &lines;
    rt.add_system(drawn);
  }
  // One frame; what it wrote.
  Journal frame() {
    lines.clear();
    rt.step(1.0 / 60);
    return lines;
  }
};

// The old scene ends with the frame that asks; the new one is built a part a
// frame, and those frames run no hook and draw nothing; the frame that takes
// the last part plays the whole scene.
TEST(SceneParts, OneAFrameThenTheSceneStartsWhole) {
  World w;
  w.rt.load_scene("Start");
  EXPECT_EQ(w.frame(), (Journal{"Old start", "Old update", "render"}));
  EXPECT_TRUE(w.rt.building());
  EXPECT_EQ(w.frame(), (Journal{"part 0"}));
  EXPECT_TRUE(w.rt.building());
  EXPECT_EQ(w.frame(), (Journal{"part 1"}));
  EXPECT_TRUE(w.rt.building());
  EXPECT_EQ(w.frame(), (Journal{"part 2", "First start", "First update", "render"}));
  EXPECT_FALSE(w.rt.building());
  EXPECT_EQ(w.rt.scene().name(), "Parts");
  for (const char* name : {"First", "Second", "Third"})
    EXPECT_NE(w.rt.scene().find(name), nullptr) << name;
}

// Asked for between frames, and loaded outside a frame, the scene is whole at once.
TEST(SceneParts, AskedForBetweenFramesTheSceneIsBuiltWhole) {
  World w;
  w.rt.load_scene("Start");
  w.frame();
  w.frame();  // part 0
  EXPECT_TRUE(w.rt.building());
  EXPECT_NE(w.rt.scene().find("Third"), nullptr);
  EXPECT_FALSE(w.rt.building());
  EXPECT_EQ(w.frame(), (Journal{"First start", "First update", "render"}));

  w.lines.clear();
  w.rt.load_scene("Parts");
  EXPECT_EQ(w.lines, (Journal{"part 0", "part 1", "part 2"}));
  EXPECT_FALSE(w.rt.building());
}

// A part that throws keeps nothing of the earlier parts: the scene is empty
// and says why, and plays on.
TEST(SceneParts, AFaultInALaterPartKeepsNothingBuilt) {
  World w;
  w.broken = true;
  std::vector<std::string> told;
  w.rt.on_scene_failed = [&](const engine::Runtime::BuildFailure& f) { told.push_back(f.what); };
  w.rt.load_scene("Start");
  for (int f = 0; f < 4; ++f) w.frame();
  EXPECT_FALSE(w.rt.building());
  ASSERT_TRUE(w.rt.build_failure());
  EXPECT_EQ(w.rt.build_failure()->scene, "Parts");
  EXPECT_EQ(told, std::vector<std::string>{"no third part"});
  EXPECT_TRUE(w.rt.scene().entities().empty());
  EXPECT_EQ(w.frame(), (Journal{"render"}));
}

}  // namespace
