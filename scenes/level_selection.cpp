#include "scenes/level_selection.h"

#include <string>

#include "engine/kit/scroll_snap.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/career/level_selection.h"
#include "game/core/keys.h"
#include "scenes/build/back_key.h"
#include "scenes/build/menu_stage.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

namespace {

constexpr int kLevels = 10;
constexpr glm::vec2 kButton{360.0f, 480.0f};
constexpr float kGap = 60.0f;
constexpr float kViewHeight = 560.0f;
// The list stands between the side arrows, which keep this much of each side.
constexpr float kArrowRoom = 190.0f;

}  // namespace

void build_level_selection(engine::Scene& scene) {
  scene.runtime().prepare_scene("GamePlay");  // where the list leads
  UiBuilder ui(scene);
  MenuSound sound = build_menu_sound(scene, kLevelListTrack);
  ui.set_click_sound(sound.effects);

  engine::Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");
  engine::Entity& screen = ui.screen(canvas, "LevelScreen");
  ui.backdrop(screen, "", {0.06f, 0.09f, 0.15f, 1.0f});
  {
    // A glow rising from the bottom edge, however tall the screen.
    engine::Entity& glow = ui.band(screen, "Glow", 200, 400);
    auto& r = *glow.get<engine::Rect>();
    r.set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    r.set_size_offset({0.0f, 400.0f});
    r.set_anchored_position({0.0f, 200.0f});
    glow.add<engine::Image>("gradient").colour = {0.2f, 0.45f, 0.8f, 0.3f};
  }
  ui.text(screen, "Heading", "SELECT LEVEL", ref(960, 975), {1000, 110}, 84, look::kText);
  ui.text(screen, "Hint", "Finish a level to open the next one", ref(960, 880), {1200, 60}, 38,
          look::kMuted);
  auto& back = ui.icon_button(screen, "BackButton", "arrow_left", ref(100, 985), 120, look::kPlain);
  back.on_click([&scene] { scene.runtime().load_scene("MainMenu"); });

  // The list: a viewport between the side arrows, as wide as the screen
  // allows in either orientation; the cards start at its left end, so the
  // first screen is full of them, and a later level pages to the middle.
  engine::Entity& list = scene.create("LevelList", &screen);
  {
    auto& r = list.add<engine::Rect>();
    r.set_anchors({0.0f, 0.5f}, {1.0f, 0.5f});
    r.set_size_offset({-2.0f * kArrowRoom, kViewHeight});
    r.set_anchored_position({0.0f, -40.0f});
    r.clips_children = true;
  }
  list.add<engine::Image>("").colour = {0, 0, 0, 0};  // takes the drags between the buttons
  auto& view = list.add<engine::ScrollView>();
  view.vertical = false;
  // Room after the last card for it to come to the middle of a landscape
  // screen, so every later level has a place of its own to page to.
  float pad = kGap;
  float tail = (1920.0f - 2.0f * kArrowRoom - kButton.x) * 0.5f;
  float width = pad + tail + kLevels * kButton.x + (kLevels - 1) * kGap;
  engine::Entity& content = scene.create("Content", &list);
  content.add<engine::Rect>().place({0.0f, 0.5f}, {0.0f, 0.0f}, {width, kViewHeight});
  view.set_content(*content.get<engine::Rect>());

  auto& levels = list.add<game::Level_Selection>();
  for (int i = 0; i < kLevels; ++i) {
    float x = pad + i * (kButton.x + kGap) + kButton.x * 0.5f - width * 0.5f;
    engine::Entity& item = ui.node(content, "Level" + std::to_string(i + 1), {x, 0}, kButton);
    item.add<engine::Image>("level_locked");
    auto& button = item.add<engine::Button>();
    ui.text(item, "Caption", "LEVEL", {0, 150}, {300, 60}, 42);
    ui.text(item, "Number", std::to_string(i + 1), {0, -10}, {300, 200}, 150);
    auto& lock = ui.picture(item, "Lock", "lock", {0, -175}, {80, 80});
    lock.catches_pointer = false;
    levels.lockMarks.push_back(engine::Ref<engine::Entity>(lock.entity()));
    button.on_click_with([&levels](int level) { levels.SemiTruckDriving(level); }, i, &levels);
  }
  auto& snap = list.add<engine::ScrollSnap>();

  ui.icon_button(screen, "PreviousButton", "arrow_left", ref(95, 500), 120, look::kPanelLight)
      .on_click([&snap] { snap.go_to(snap.page() - 1); }, &snap);
  ui.icon_button(screen, "NextButton", "arrow_right", ref(1825, 500), 120, look::kPanelLight)
      .on_click([&snap] { snap.go_to(snap.page() + 1); }, &snap);

  // Shown from the press of a level until "GamePlay" takes over.
  engine::Entity& top = engine::CanvasRoot::create(scene, "LoadingCanvas", 100);
  engine::Entity& loading = ui.screen(top, "Loading", false);
  ui.backdrop(loading, "", {0.1f, 0.12f, 0.16f, 1.0f});
  ui.picture(loading, "Art", "loading", ref(960, 620), {1280, 720});
  ui.text(loading, "Title", "LOADING LEVEL...", ref(960, 170), {1200, 100}, 72, look::kAccent);

  auto& back_key = scene.create("BackKey").add<BackKey>();
  back_key.buttons.push_back(engine::Ref<engine::Button>(back));
  back_key.blockers.push_back(engine::Ref<engine::Entity>(loading));

  levels.levelsPref = std::string(game::keys::kSemiLevelsDone);
  levels.completed.push_back("level_done");
  levels.activeImg.push_back("level_current");
  levels.lockImg.push_back("level_locked");
  levels.content = engine::Ref<engine::Entity>(content);
  levels.snapScroll = engine::Ref<engine::ScrollSnap>(snap);
  levels.Loading = engine::Ref<engine::Entity>(loading);
}

}  // namespace scenes
