/*
 * Checks the life of entities and scenes as scripts meet it: the order of hooks, lookup by name
 * and tag, destruction, faults inside hooks and scene loading. A builder lambda fills the scene
 * and hands pointers out to the test, which then changes state and steps frames. Where a call
 * stands relative to frames() matters: a destroy waits for the end of a frame, while a plain load
 * waits only when it is called inside one.
 */
#include <gtest/gtest.h>

#include "engine/runtime/list.h"
#include "tests/support/test_world.h"

using testing_support::TestWorld;

namespace {

// Writes each hook it receives into a shared journal.
struct Journal : engine::Behaviour {
  // Set by the builder after add() returns, which is early enough because the created and shown
  // hooks run later in the load. note() writes through it without a null check.
  std::vector<std::string>* out = nullptr;
  void note(const std::string& h) { out->push_back(entity().name() + ":" + h); }
  void on_created() override { note("created"); }
  void on_shown() override { note("shown"); }
  void on_start() override { note("start"); }
  void on_update() override { note("update"); }
  void on_late_update() override { note("late"); }
  void on_hidden() override { note("hidden"); }
  void on_destroyed() override { note("destroyed"); }
};

int count(const std::vector<std::string>& j, const std::string& s) {
  return static_cast<int>(std::count(j.begin(), j.end(), s));
}

}  // namespace

TEST(Scene, FirstFrameHookRunsOnceBeforeFirstUpdateAlsoForLaterShownEntities) {
  std::vector<std::string> j;  // outlives the world: unloading writes to it
  TestWorld w;
  engine::Entity* late = nullptr;
  w.load([&](engine::Scene& sc) {
    sc.create("a").add<Journal>().out = &j;
    late = &sc.create("b");
    late->add<Journal>().out = &j;
    late->set_shown(false);
  });
  // The exact match also shows that start waits for the first frame and that b, hidden by its
  // builder, received nothing.
  EXPECT_EQ(j, (std::vector<std::string>{"a:created", "a:shown"}));
  w.frames(2);
  EXPECT_EQ(count(j, "a:start"), 1);
  EXPECT_EQ(count(j, "a:update"), 2);
  EXPECT_LT(std::find(j.begin(), j.end(), "a:start"), std::find(j.begin(), j.end(), "a:update"));
  EXPECT_EQ(count(j, "b:created"), 0) << "a hidden entity is not created yet";

  j.clear();
  late->set_shown(true);
  w.frames(1);
  // Hiding and showing between two frames brings a second shown, but created and start belong to
  // the first showing. With one update in each of the two frames, the counts below are 1, 2, 1 and
  // 2.
  late->set_shown(false);
  late->set_shown(true);
  w.frames(1);
  EXPECT_EQ(count(j, "b:created"), 1);
  EXPECT_EQ(count(j, "b:shown"), 2);
  EXPECT_EQ(count(j, "b:start"), 1);
  EXPECT_EQ(count(j, "b:update"), 2);
  EXPECT_LT(std::find(j.begin(), j.end(), "b:start"), std::find(j.begin(), j.end(), "b:update"));
}

TEST(Scene, FindSeesShownOnlyAndDestroyIsDeferredToFrameEnd) {
  std::vector<std::string> j;  // outlives the world: unloading writes to it
  TestWorld w;
  engine::Entity *panel = nullptr, *child = nullptr;
  w.load([&](engine::Scene& sc) {
    panel = &sc.create("Panel");
    panel->set_tag("Finish");
    child = &sc.create("Label", panel);
    child->add<Journal>().out = &j;
  });
  auto& sc = w.rt.scene();
  EXPECT_EQ(sc.find("Label"), child);
  EXPECT_EQ(sc.find_tag("Finish"), panel);
  // Only the parent's own flag changes. The child keeps its flag, and shown() takes the parent
  // into account.
  panel->set_shown(false);
  EXPECT_FALSE(child->shown()) << "hidden through its parent";
  EXPECT_TRUE(child->shown_self());
  EXPECT_EQ(sc.find("Label"), nullptr);
  EXPECT_EQ(sc.find_tag("Finish"), nullptr);
  EXPECT_EQ(sc.find_any("Label"), child);
  panel->set_shown(true);

  engine::Ref<engine::Entity> ref(child);
  engine::Ref<Journal> script(child->get<Journal>());
  // Called between frames, so the entity stays until the end of the next one.
  panel->destroy();
  EXPECT_TRUE(ref.alive()) << "still there until the end of the frame";
  w.frames(1);
  EXPECT_FALSE(ref.alive());
  EXPECT_FALSE(script);
  // Going through a dead Ref throws instead of reaching the destroyed script.
  EXPECT_THROW(script->note("x"), engine::MissingReference);
  EXPECT_EQ(count(j, "Label:hidden"), 2) << "once when its panel was hidden, once when destroyed";
  EXPECT_EQ(count(j, "Label:destroyed"), 1);
}

TEST(Scene, FaultEndsTheHookAtThatStepAndTheNextFrameRunsNormally) {
  struct Handler : engine::Behaviour {
    engine::List<engine::Ref<engine::Entity>> Panels;
    engine::Ref<engine::Entity> Missing;
    int steps = 0, updates = 0;
    int which = 0;
    void on_update() override {
      ++updates;
      // The fault comes in the second of three updates, leaving one normal update before it and
      // one after.
      if (updates != 2) return;
      steps = 1;
      if (which == 0) Panels[4]->set_shown(false);  // only two panels
      if (which == 1) Missing->set_shown(false);    // never set in the scene
      steps = 2;
    }
  };
  for (int which : {0, 1}) {
    TestWorld w;
    Handler* h = nullptr;
    w.load([&](engine::Scene& sc) {
      h = &sc.create("hud").add<Handler>();
      h->which = which;
      h->Panels = {sc.create("p0"), sc.create("p1")};
    });
    w.frames(3);
    EXPECT_EQ(h->steps, 1) << "the steps before the fault stay done, the rest do not run";
    EXPECT_EQ(h->updates, 3) << "the next frame runs normally";
    ASSERT_EQ(w.log().lines().size(), 1u);
    // The log line names the script type, the hook and the entity, then the reason.
    EXPECT_NE(w.log().lines()[0].find("Handler.update on 'hud'"), std::string::npos);
    EXPECT_NE(w.log().lines()[0].find(which == 0 ? "index 4 out of range" : "missing reference"),
              std::string::npos);
  }
}

TEST(Scene, LoadingBuildsAtFrameEndAndBackgroundLoadsReportProgress) {
  std::vector<std::string> built;
  engine::SceneList list{{"A", [&](engine::Scene&) { built.push_back("A"); }},
                         {"B", [&](engine::Scene&) { built.push_back("B"); }}};
  TestWorld w(list);
  w.rt.load_scene("A");
  EXPECT_EQ(built.size(), 1u) << "outside a frame a load happens at once";

  struct Loader : engine::Behaviour {
    std::shared_ptr<engine::SceneLoad> op;
    std::vector<float>* seen = nullptr;
    bool sync = false;
    void on_update() override {
      // Index 1 is "B" in the scene list. The running scene must stay "A" until this hook and its
      // frame are over.
      if (sync) {
        load_scene(1);
        EXPECT_EQ(scene().name(), "A") << "not before the end of the frame";
        sync = false;
        return;
      }
      // Keeping the handle makes this one request; later updates only read its progress.
      if (!op) op = load_scene_background("B");
      seen->push_back(op->progress());
    }
  };
  auto& sc = w.rt.scene();
  std::vector<float> seen;
  auto& l = sc.create("loader").add<Loader>();
  l.seen = &seen;
  l.sync = true;
  w.frames(1);  // taken in, then loads "B" at the end of the frame
  EXPECT_EQ(w.rt.scene().name(), "B");
  w.rt.load_scene("A");
  // The first loader went away with its scene, so the rebuilt "A" needs a new one.
  auto& l2 = w.rt.scene().create("loader").add<Loader>();
  l2.seen = &seen;
  w.frames(6);
  EXPECT_EQ(w.rt.scene().name(), "B");
  // Only three of the six frames add a value, because the loader is gone once "B" takes over. Its
  // last reading is therefore 0.9 and not 1.
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.45f, 0.9f}));
  // One build for each load: direct, from the hook, direct again, then in the background.
  EXPECT_EQ(built, (std::vector<std::string>{"A", "B", "A", "B"}));
  // Outside a frame no hook is there to end, so an unknown name or an index past the two scenes
  // throws to the caller.
  EXPECT_THROW(w.rt.load_scene("Nowhere"), engine::Fault);
  EXPECT_THROW(w.rt.load_scene(9), engine::IndexFault);
}
