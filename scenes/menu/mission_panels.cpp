/*
 * Builds the screens that lead from the mission grid to the city scene: level panel, job list, job
 * panel and a loading panel on a canvas of its own. They share one BriefLabels object. The
 * builders add their labels to it, and a click on a mission tile writes that mission's briefing
 * into all of them before or after telling the menu which tile it was. Start merely shows the
 * loading panel. The pointers returned let the caller wire up the panels and the two profile
 * holders.
 */
#include "scenes/menu/mission_panels.h"

#include <algorithm>
#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "game/career/loading.h"
#include "game/menu/menu_scene.h"
#include "scenes/menu/menu_ui.h"
#include "scenes/menu/mission_briefs.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Label;
using engine::ref_to;

// Drawn over every other canvas of the scene.
constexpr int kLoadingOrder = 100;

// The labels that tell the chosen mission, on the job list and the job panel.
struct BriefLabels {
  // Each list holds one label per place that shows the text. They are refs, so show() can skip a
  // label that no longer exists.
  std::vector<engine::Ref<Label>> title, route, trailer, stops, reward, tip;
  // Takes the 0-based mission and writes the title 1-based: mission 4 reads "MISSION 5". An index
  // out of range throws from mission_brief() before a label is touched.
  void show(int mission) const {
    MissionBrief b = mission_brief(mission);
    auto put = [](const std::vector<engine::Ref<Label>>& labels, const std::string& text) {
      for (auto& l : labels)
        if (auto* p = l.get()) p->text = text;
    };
    put(title, "MISSION " + std::to_string(mission + 1));
    put(route, brief_route(b));
    put(trailer, brief_load(b));
    put(stops, brief_stops(b));
    put(reward, std::to_string(b.reward));
    put(tip, b.tip);
  }
};

// Lays out one briefing card with empty labels and registers them in `labels`, where show() fills
// them. `prefix` keeps the label names of the two cards apart. `top` is the title's height and the
// rows hang below it: with top 190 the stops are centred at -180 and, being 110 high, end at -235,
// just above the Start button's upper edge at -245.
void brief_card(UiBuilder& ui, Entity& box, const std::string& prefix, BriefLabels& labels,
                float top) {
  labels.title.push_back(
      ref_to(ui.text(box, prefix + "MissionTitle", "", {0, top}, {900, 80}, 56, look::kAccent)));
  ui.picture(box, "RouteIcon", "marker", {-380, top - 110}, {70, 70});
  labels.route.push_back(ref_to(ui.text(box, prefix + "Route", "", {40, top - 110}, {760, 70}, 40,
                                        look::kText, engine::TextAlign::Left)));
  ui.picture(box, "TrailerIcon", "trailer", {-380, top - 200}, {70, 70});
  labels.trailer.push_back(ref_to(ui.text(box, prefix + "Trailer", "", {40, top - 200}, {760, 70},
                                          40, look::kText, engine::TextAlign::Left)));
  ui.picture(box, "RewardIcon", "coin", {-380, top - 290}, {70, 70});
  labels.reward.push_back(ref_to(ui.text(box, prefix + "Reward", "", {40, top - 290}, {760, 70}, 48,
                                         look::kGold, engine::TextAlign::Left)));
  // The places, then each stop on the way, two to a line (for a parking task, how to park).
  labels.stops.push_back(ref_to(ui.text(box, prefix + "Stops", "", {0, top - 370}, {860, 110}, 26,
                                        look::kText, engine::TextAlign::Left)));
}

}  // namespace

Entity& locked_mark(UiBuilder& ui, Entity& tile, glm::vec2 size, int level, const char* kind) {
  // A shade over the tile, the lock in its corner, and across its foot (over
  // what the tile says below its number) which level opens it.
  Entity& mark = ui.node(tile, "Locked", {0, 0}, size);
  auto& shade = mark.add<engine::Image>("button");
  shade.colour = {0.05f, 0.06f, 0.1f, 0.55f};
  // The shade, the lock and the strip all let the pointer through, so a tap on a locked tile still
  // reaches the tile's own button.
  shade.catches_pointer = false;
  // Scaled to the tile's shorter side: a 160 x 150 tile gets a lock of 42. Its centre sits three
  // quarters of that, 31.5, in from both edges, which leaves a gap of 10.5.
  float lock = std::min(size.x, size.y) * 0.28f;
  ui.picture(mark, "Lock", "lock", {-size.x * 0.5f + lock * 0.75f, size.y * 0.5f - lock * 0.75f},
             {lock, lock}, look::kGold)
      .catches_pointer = false;
  // On a 160 x 150 tile the strip is 150 wide and 44 high, as 30% of the height would be 45. The
  // text size is then 26.4, under its cap of 30.
  glm::vec2 foot{size.x - 10, std::min(size.y * 0.3f, 44.0f)};
  auto& strip = ui.picture(mark, "Foot", "pill", {0, -size.y * 0.5f + foot.y * 0.5f + 5}, foot,
                           look::kPanelSolid);
  strip.catches_pointer = false;
  std::string after = std::string("AFTER ") + kind + std::to_string(level);
  ui.text(strip.entity(), "After", after, {0, 0}, foot, std::min(foot.y * 0.6f, 30.0f),
          look::kText);
  return mark;
}

MissionPanels build_mission_panels(MenuUi& m) {
  UiBuilder& ui = m.ui;
  game::MenuScene& menu = m.menu;
  // The click handlers outlive this function, so they capture this pointer; capturing `menu` by
  // value would copy the whole MenuScene.
  game::MenuScene* mp = &menu;
  MissionPanels out;
  // Shared by every tile's handler, which keeps it alive after this function returns. The cards
  // and the tip register their labels further down, after the handlers are made, and are still
  // reached because all hold the same object.
  auto labels = std::make_shared<BriefLabels>();

  // --- Level panel ---
  Entity& level = menu_panel(m, "LevelPanel", look::kShade);
  out.level = &level;
  heading(ui, level, "CAREER MISSIONS");
  menu_button(m, level, "LevelBackButton", "LEVELBACK", "", {0, 0}, {110, 110}, look::kPlain,
              "arrow_left");
  pin(*m.scene.find_any("LevelBackButton"), {0.0f, 1.0f}, {85, -75}, {110, 110});
  Entity& grid = ui.node(level, "Missions", {0, -50}, {kMiddle, 840});
  for (int i = 0; i < kCityMissions; ++i) {
    // Six to a row, filled left to right and downwards: mission 14 has i = 13, so column 1 and row
    // 2, which puts it at x = -258, y = 0.
    int col = i % 6, row = i / 6;
    glm::vec2 at{-430.0f + 172.0f * static_cast<float>(col),
                 330.0f - 165.0f * static_cast<float>(row)};
    auto& b =
        ui.button(grid, "Mission" + std::to_string(i + 1), "", at, {160, 150}, look::kPanelLight);
    ui.text(b.entity(), "Number", std::to_string(i + 1), {0, 15}, {150, 90}, 64, look::kText);
    ui.text(b.entity(), "Reward", std::to_string(mission_brief(i).reward), {0, -45}, {150, 40}, 28,
            look::kGold);
    // A gold star for a finished mission, under the empty one a new one wears.
    ui.picture(b.entity(), "Done", "star", {55, 50}, {46, 46}).catches_pointer = false;
    auto& badge = ui.picture(b.entity(), "NotDone", "star_empty", {55, 50}, {46, 46});
    badge.catches_pointer = false;
    auto& shade = ui.picture(b.entity(), "New", "", {0, 0}, {160, 150}, {0, 0, 0, 0.25f});
    shade.catches_pointer = false;
    // These three lists get one entry per tile in the same pass, so index i means the same mission
    // in each. Skipping a tile in one of them would shift its later marks.
    menu.levellock.push_back(ref_to(badge.entity()));
    menu.selectimg.push_back(ref_to(shade.entity()));
    menu.closedmark.push_back(ref_to(locked_mark(ui, b.entity(), {160, 150}, i, "")));
    // Two handlers share the click: this one fills the labels and the next passes the same 0-based
    // number to the menu.
    b.on_click([labels, i] { labels->show(i); });
    b.on_click_with([mp](int n) { mp->MissionTile(n); }, i, mp);
  }

  // --- Job panel: the briefing and the start ---
  Entity& job = menu_panel(m, "JobPanel", look::kShade);
  out.job = &job;
  heading(ui, job, "JOB BRIEFING");
  // Below the heading, clear of it.
  Entity& jbox = dialog(ui, job, "Dialog", {0, -70}, {kMiddle, 800});
  auto& picture = ui.picture(jbox, "JobProfileImage", "profile", {-380, 300}, {150, 150});
  out.job_picture = &picture.entity();
  auto& name = ui.text(jbox, "Jobnameholder", "", {60, 300}, {700, 80}, 48, look::kText,
                       engine::TextAlign::Left);
  out.job_name = &name.entity();
  brief_card(ui, jbox, "Briefing", *labels, 190);
  ui.button(jbox, "StartJobButton", "START", {0, -310}, {460, 130}, look::kGo, "play");

  // --- Job list ---
  Entity& list = menu_panel(m, "JobListPanel", look::kShade);
  out.job_list = &list;
  heading(ui, list, "JOB LIST");
  menu_button(m, list, "JobBackButton", "jobback", "", {0, 0}, {110, 110}, look::kPlain,
              "arrow_left");
  pin(*m.scene.find_any("JobBackButton"), {0.0f, 1.0f}, {85, -75}, {110, 110});
  Entity& lbox = dialog(ui, list, "Dialog", {0, -40}, {kMiddle, 700});
  brief_card(ui, lbox, "JobList", *labels, 250);
  ui.button(lbox, "AcceptJobButton", "ACCEPT JOB", {0, -260}, {460, 120}, look::kAccent, "check")
      .on_click([mp] { mp->selectjob(); }, mp);
  engine::Ref<Entity> job_ref(job), list_ref(list);
  // Going back swaps the two panels directly, without passing through the menu's ButtonFunction.
  back_button(ui, job, "BriefingBackButton").on_click([job_ref, list_ref] {
    job_ref->set_shown(false);
    list_ref->set_shown(true);
  });

  // --- The loading panel into the mission ---
  Entity& curtain = engine::CanvasRoot::create(m.scene, "MissionLoadingCanvas", kLoadingOrder);
  Entity& loading = ui.screen(curtain, "MissionLoading", false);
  out.loading = &loading;
  // While the panel is up, its backdrop takes the taps, so the menu underneath cannot be pressed
  // during loading.
  ui.backdrop(loading, "", {0.08f, 0.09f, 0.2f, 1.0f}).catches_pointer = true;
  ui.picture(loading, "Art", "loading_city", {0, 80}, {1040, 585});
  auto& title = ui.text(loading, "Title", "LOADING...", {0, 0}, {1000, 90}, 72, look::kAccent);
  pin(title.entity(), {0.5f, 0.0f}, {0, 200}, {1000, 90});
  auto& tip = ui.text(loading, "Tip", "Pay the toll and wait for the barrier to lift.", {0, 0},
                      {1000, 70}, 36);
  pin(tip.entity(), {0.5f, 0.0f}, {0, 110}, {1000, 70});
  // The label starts with a general tip, which stands until show() replaces it with the chosen
  // mission's own.
  labels->tip.push_back(ref_to(tip));
  loading.add<game::loading>().sceneName = "city";
  engine::Ref<Entity> loading_ref(loading);
  // This handler is added here because the loading panel did not exist when the Start button was
  // made. The lookup goes by name, so both spellings must stay the same.
  m.scene.find_any("StartJobButton")->get<engine::Button>()->on_click([loading_ref] {
    loading_ref->set_shown(true);
  });
  return out;
}

}  // namespace scenes
