/*
 * Each LoadLevel call starts a routine that shows the panel, waits four seconds, then polls a
 * background load once a frame and gives the same 0 to 1 value to the bar and the text.
 */
#include "game/career/loading_bar_script.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

void loadingbarscript::LoadLevel(const std::string& levelName) {
  start_routine(LoadSceneAsync(levelName));
}

std::string loadingbarscript::percent_text(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value) * 100.0);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // 0.5 prints as "50.00", loses both zeros, then the point here, and ends as "50%".
  if (s.back() == '.') s.pop_back();
  return s + "%";
}

// The name is taken by value because the routine still needs it after LoadLevel has returned.
engine::Routine loadingbarscript::LoadSceneAsync(std::string levelName) {
  loadingPanel->set_shown(true);
  co_await engine::wait(4);
  auto load = load_scene_background(levelName);
  while (!load->done()) {
    log().write("loading " + levelName + ": progress " + std::to_string(load->progress()));
    // A background load stops at 0.9 until the scene is built; that counts as full.
    float value = std::clamp(load->progress() / 0.9f, 0.0f, 1.0f);
    loadingBar->set_value(value);
    loadingText->text = percent_text(value);
    co_await engine::next_frame();
  }
}

}  // namespace game
