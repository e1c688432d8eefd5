#include "bench/scene_switch_tour.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/engine_services.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "engine/window/game_window.h"
#include "game/class_values.h"
#include "scenes/scene_list.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

double SwitchCost::worst_ms() const {
  return std::max({leave_ms, build_ms, first_extra_ms, after_extra_ms});
}

const std::vector<SwitchStep>& switch_tour() {
  static const std::vector<SwitchStep> tour = [] {
    // The semi-truck career from its start-up screen, then the city career's
    // garage menu and every scene it leads to, twice each, and back.
    const char* scenes[] = {
        "Splash",       "MainMenu", "LevelSelection", "GamePlay",     "MainMenu", "GamePlay",
        "GamePlay",     "MainMenu", "Menu",           "city",         "Menu",     "city",
        "city",         "Menu",     "Garage",         "Menu",         "Garage",   "Menu",
        "trafficmode1", "Menu",     "trafficmode1",   "trafficmode1", "Menu",     "MainMenu"};
    std::vector<SwitchStep> out;
    std::set<std::string> opened = {scenes[0]};
    for (size_t i = 1; i < std::size(scenes); ++i) {
      bool first = opened.insert(scenes[i]).second;
      int stay = first && std::string(scenes[i]) == "city" ? 2 : 0;
      out.push_back({scenes[i - 1], scenes[i], first, stay});
    }
    return out;
  }();
  return tour;
}

std::vector<SwitchCost> play_switch_tour(bool drawn, int frames, std::string* error) {
  game::reset_class_values();
  engine::Runtime rt{scenes::scene_list()};
  auto store = engine::Store::in_memory();
  rt.add_system(*store);
  rt.own(std::move(store));
  const int width = 1280, height = 720;
  engine::install_engine_services(rt, width, height);
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  if (drawn) {
    engine::WindowSettings ws;
    ws.offscreen = true;
    ws.width = width;
    ws.height = height;
    window = engine::GameWindow::open(ws, error);
    renderer = window ? engine::GlRenderer::make(window->es(), error) : nullptr;
    if (!renderer) return {};
    rt.add_system(*renderer);
    renderer->set_frame_size({width, height});
  }
  // One frame as the window plays it: the step, drawn and finished, then a
  // wait for the rest of its 1/60 s, so workers get the time a player gives them.
  auto frame = [&] {
    Clock::time_point t = Clock::now();
    rt.step(kFrame);
    if (renderer) {
      renderer->present(window->drawable_size());
      engine::gl().Finish();
    }
    double ms = ms_since(t);
    std::this_thread::sleep_until(t + std::chrono::microseconds(16667));
    return ms;
  };
  // Asks for the change inside a frame, as a button or a script does, so the
  // old scene ends with that frame and the new one is built as the next begins;
  // and times the old scene's end, from the end of its last picture to the end
  // of the frame.
  struct Asker : engine::System {
    std::string next;
    Clock::time_point drawn;
    double leave_ms = -1;
    void frame_begin(engine::Runtime& r) override {
      if (!next.empty()) r.load_scene(next);
      next.clear();
    }
    void render(engine::Runtime&) override { drawn = Clock::now(); }
    void scene_unloading(engine::Runtime&) override { leave_ms = 0; }
    void frame_end(engine::Runtime&) override {
      if (leave_ms == 0) leave_ms = ms_since(drawn);
    }
  } asker;
  rt.add_system(asker);
  const int kAfter = std::min(8, std::max(1, frames - 1));
  std::vector<SwitchCost> out;
  rt.load_scene(switch_tour().front().from);
  for (int f = 0; f < frames; ++f) frame();
  for (const SwitchStep& step : switch_tour()) {
    if (rt.scene().name() != step.from) {
      *error =
          "the tour expected to be in '" + step.from + "' but is in '" + rt.scene().name() + "'";
      out.clear();
      break;
    }
    SwitchCost cost;
    cost.tracks_in_making = static_cast<double>(rt.service<engine::Audio>().clips().queued());
    asker.next = step.to;
    asker.leave_ms = -1;
    frame();
    cost.leave_ms = std::max(0.0, asker.leave_ms);
    // Frames that build a scene in parts draw nothing: all their time is the
    // change's. The first whole frame takes the last part (or the whole build).
    double first = frame();
    while (rt.building()) {
      cost.build_ms = std::max(cost.build_ms, first);
      ++cost.build_frames;
      first = frame();
    }
    const int stay = step.stay > 0 ? std::min(step.stay, frames) : frames;
    std::vector<double> after, plain;
    for (int f = 0; f < std::min(kAfter, stay - 1); ++f) after.push_back(frame());
    for (int f = kAfter + 1; f < stay; ++f) plain.push_back(frame());
    cost.plain_ms = median(plain.empty() ? after : plain);
    cost.first_extra_ms = std::max(0.0, first - cost.plain_ms);
    cost.after_extra_ms =
        after.empty()
            ? 0.0
            : std::max(0.0, *std::max_element(after.begin(), after.end()) - cost.plain_ms);
    out.push_back(cost);
  }
  rt.remove_system(asker);
  if (renderer) rt.remove_system(*renderer);
  game::reset_class_values();
  return out;
}

}  // namespace bench
