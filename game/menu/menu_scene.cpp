/*
 * Drives the main menu by showing and hiding entries of Panels, whose fixed indices are shared by
 * the start code, the buttons and the intro. On start, saved flags and flags set before the scene
 * was loaded decide what opens; after that the buttons move from panel to panel. Level tiles write
 * LevelNo or trafiiclevel for the driving scenes to use.
 */
#include "game/menu/menu_scene.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/progress.h"
#include "game/shared/saved_coins.h"

namespace game {

namespace {
// The scene the Insert key opens, by its place in the build.
constexpr int kInsertScene = 2;
}  // namespace

// Later blocks override earlier ones, so their order decides what stays on: the reset hides the
// coin bar that the play block showed, and a mission exit shows it again.
void MenuScene::on_start() {
  report_odd_coins(store(), log());
  ShowCoins();
  device().set_orientation(engine::Orientation::landscape_left);
  clock().set_time_scale(1);
  device().set_keep_awake(true);
  if (store().get_int(keys::kPlayPressed) == 1) {
    // Straight to the main menu, in the hall with its trucks and the coins on show.
    Panels[1]->set_shown(true);
    Panels[12]->set_shown(false);
    coinbar->set_shown(true);
  }
  if (store().get_int(keys::kPrivacyAccepted) == 1) Panels[12]->set_shown(false);
  // reset() sets this just before loading the scene anew, so that the settings panel comes back;
  // clearing it keeps the next start ordinary.
  if (resetall) {
    MainCam->set_shown(true);
    Panels[4]->set_shown(true);
    store().set_int(keys::kMenuStart, 0);
    Menuscene->set_shown(false);
    coinbar->set_shown(false);  // as the settings panel has it
    resetall = false;
  }
  if (MissionExit::main) {
    coinbar->set_shown(true);
    Panels[1]->set_shown(true);
    MainCam->set_shown(true);
    MissionExit::main = false;
  }
  GraphicsDefaults();
  LevelMarks();
}

void MenuScene::on_update() {
  ShowCoins();
  // Runs each frame, so the shadow buttons need only change shadowNumber.
  ApplyShadow();
  if (input().key_down(engine::Key::Insert)) load_scene(kInsertScene);
}

void MenuScene::ShowCoins() { TotalCoins->text = std::to_string(store().get_int(keys::kCoins)); }

// Mission k has entry k - 1 and traffic level k entry kCityMissions + k - 1: with 30 missions,
// traffic level 1 is entry 30. A mark other than 1 leaves that level's lock marks as they were.
void MenuScene::LevelMarks() {
  for (int k = 1; k <= kCityMissions; ++k) {
    int mark = store().get_int(keys::city_level(k));
    if (mark != 0 && mark != 1)
      log().write(keys::city_level(k) + ": " + std::to_string(mark) +
                  " is not a level mark; mission " + std::to_string(k) + " shown not reached");
    if (mark != 1) continue;
    // Levels 20 and 30 keep their lock mark; only the second mark goes.
    if (k != 20 && k != 30) levellock[k - 1]->set_shown(false);
    selectimg[k - 1]->set_shown(false);
  }
  // The traffic mode's marks follow the missions' in the same lists.
  for (int k = 1; k <= kTrafficLevels; ++k) {
    if (store().get_int(keys::traffic_level(k)) != 1) continue;
    levellock[kCityMissions + k - 1]->set_shown(false);
    selectimg[kCityMissions + k - 1]->set_shown(false);
  }
  // These are set both ways, unlike the marks above, which are only hidden.
  for (int k = 1; k <= kCityMissions; ++k) closedmark[k - 1]->set_shown(!mission_open(store(), k));
  for (int k = 1; k <= kTrafficLevels; ++k)
    closedmark[kCityMissions + k - 1]->set_shown(!traffic_level_open(store(), k));
}

// LevelName counts from 0 and missions from 1, so tile 4 needs mission 5 open and otherwise names
// mission 4 as the one to finish. An open tile stores the choice before the panels move on.
bool MenuScene::MissionTile(int LevelName) {
  if (!mission_open(store(), LevelName + 1)) {
    lockedText->text = "Finish mission " + std::to_string(LevelName) + " first.";
    lockedMsg->set_shown(true);
    return false;
  }
  LevelFunction(LevelName);
  selectlvl();
  return true;
}

// Counts from 0 like MissionTile, but an open tile starts the delayed scene load instead of
// opening another panel.
bool MenuScene::TrafficTile(int Lvl) {
  if (!traffic_level_open(store(), Lvl + 1)) {
    lockedText->text = "Finish traffic level " + std::to_string(Lvl) + " first.";
    lockedMsg->set_shown(true);
    return false;
  }
  Levelselection(Lvl);
  return true;
}

void MenuScene::lockedok() { lockedMsg->set_shown(false); }

void MenuScene::ButtonFunction(const std::string& name) {
  // Every name is tested in turn, as the buttons pass them.
  if (name == "skip") {
    SkipBtn->set_shown(false);
    Startscene->set_shown(false);
    cams[0]->set_shown(true);
    cams[1]->set_shown(true);
    MainCam->set_shown(true);
    Panels[0]->set_shown(false);
    // The profile panel is offered once: the first skip opens it in place of the main menu and
    // saves that it was offered.
    if (store().get_int(keys::kProfileOffered) != 0) {
      Panels[1]->set_shown(true);
    } else {
      Panels[6]->set_shown(true);
      store().set_int(keys::kProfileOffered, 1);
    }
    coinbar->set_shown(true);
    // Without this the intro's remaining steps would still switch cameras and panels after the
    // skip.
    stop_routine(intro_);
  }
  if (name == "play") {
    Panels[9]->set_shown(true);
    Panels[1]->set_shown(false);
    coinbar->set_shown(true);
    storescene->set_shown(true);
    Menuscene->set_shown(false);
    store().set_int(keys::kPlayPressed, 1);
  }
  if (name == "LEVELBACK") {
    Panels[9]->set_shown(true);
    Panels[2]->set_shown(false);
    storescene->set_shown(true);
    Menuscene->set_shown(false);
    coinbar->set_shown(true);
  }
  if (name == "profileback") {
    Panels[1]->set_shown(true);
    Panels[6]->set_shown(false);
  }
  if (name == "profile") {
    Panels[1]->set_shown(false);
    Panels[6]->set_shown(true);
  }
  if (name == "settings") {
    Panels[4]->set_shown(true);
    Panels[1]->set_shown(false);
    coinbar->set_shown(false);
  }
  if (name == "settingback") {
    Panels[1]->set_shown(true);
    Panels[4]->set_shown(false);
    coinbar->set_shown(true);
  }
  if (name == "jobback") {
    Panels[2]->set_shown(true);
    Panels[8]->set_shown(false);
  }
  if (name == "storeback") {
    Panels[1]->set_shown(true);
    Panels[9]->set_shown(false);
    storescene->set_shown(false);
    // Back in the main menu the hall has its trucks again.
    Menuscene->set_shown(true);
    coinbar->set_shown(true);
  }
  MusicButton(name);
  if (name == "rate") device().open_link(RateLink);
  if (name == "pp") device().open_link(PrivacyLink);
  if (name == "AD") device().open_link(AdLink);
  if (name == "more") device().open_link(MoreLink);
}

// The acceptance is saved so that later starts hide the notice, and the handle is kept so that
// skip can stop the intro.
void MenuScene::privacy() {
  store().set_int(keys::kPrivacyAccepted, 1);
  Panels[12]->set_shown(false);
  intro_ = start_routine(camcall());
}

// The waits add up: the skip button comes at 3 seconds, panel 0 at 13, the second camera at 15 and
// the main menu at about 20. Panel 0 is up while the cameras change.
engine::Routine MenuScene::camcall() {
  cams[0]->set_shown(true);
  co_await engine::wait(3);
  SkipBtn->set_shown(true);
  co_await engine::wait(10);
  Panels[0]->set_shown(true);
  co_await engine::wait(2);
  cams[0]->set_shown(false);
  cams[1]->set_shown(true);
  co_await engine::wait(5);
  Panels[0]->set_shown(false);
  co_await engine::wait(0.1);
  SkipBtn->set_shown(false);
  Panels[1]->set_shown(true);
  cams[1]->set_shown(false);
  MainCam->set_shown(true);
  if (store().get_int(keys::kProfileOffered) == 0) {
    Panels[6]->set_shown(true);
    store().set_int(keys::kProfileOffered, 1);
  }
  coinbar->set_shown(true);
}

void MenuScene::LevelFunction(int LevelName) { LevelNo = LevelName; }

// The level is stored first, so the choice is in place when Delay loads the driving scene.
void MenuScene::Levelselection(int Lvl) {
  trafiiclevel = Lvl;
  start_routine(Delay());
}

engine::Routine MenuScene::Delay() {
  device().set_orientation(engine::Orientation::portrait);
  co_await engine::wait(4);
  load_scene("trafficmode1");
}

void MenuScene::Traffic() {
  Panels[11]->set_shown(true);
  start_routine(Wait());
}

engine::Routine MenuScene::Wait() {
  // The list turns to portrait a frame after it opens.
  co_await engine::next_frame();
  // Both panels are up for that one frame, so the screen is not left without either.
  Panels[10]->set_shown(false);
  device().set_orientation(engine::Orientation::portrait);
}

void MenuScene::Trafficback() {
  Panels[11]->set_shown(false);
  Panels[10]->set_shown(true);
  device().set_orientation(engine::Orientation::landscape_left);
}

void MenuScene::reset() {
  resetall = true;
  load_scene("Menu");
}

void MenuScene::selectlvl() {
  Panels[8]->set_shown(true);
  Panels[2]->set_shown(false);
}

void MenuScene::selectjob() {
  Panels[3]->set_shown(true);
  Panels[8]->set_shown(false);
}

// Panel 10 takes over from the store; Traffic() leads on from it to panel 11, and Trafficback()
// returns to it.
void MenuScene::selectstore() {
  Panels[10]->set_shown(true);
  Panels[9]->set_shown(false);
  storescene->set_shown(false);
  Menuscene->set_shown(false);
  coinbar->set_shown(false);
}

// Asks before quitting: yes() quits, while no() hides panel 5 and brings panel 1 back.
void MenuScene::Exit() {
  Panels[1]->set_shown(false);
  Panels[5]->set_shown(true);
}

void MenuScene::yes() { device().quit(); }

void MenuScene::no() {
  Panels[1]->set_shown(true);
  Panels[5]->set_shown(false);
}

void MenuScene::Open_URL(const std::string& link) { device().open_link(link); }
void MenuScene::Adds(const std::string& url) { device().open_link(url); }

}  // namespace game
