#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/city_drive.h"
#include "bench/stress_scene.h"
#include "engine/device/device.h"
#include "engine/engine_services.h"
#include "engine/kit/vehicle.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/window/game_window.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

namespace {

using Clock = std::chrono::steady_clock;

// Resident megabytes of the software GL driver's own code (LLVM and the
// rasterizer): part of this machine's peak, but not of a phone's, whose GPU
// driver lives outside the game.
double driver_code_mb() {
  std::ifstream f("/proc/self/smaps");
  std::string line;
  bool driver = false;
  long kb = 0;
  while (std::getline(f, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
        line.find('-') < 17 && line.find(':') > 17)
      driver =
          line.find("libLLVM") != std::string::npos || line.find("_dri.so") != std::string::npos;
    else if (driver && line.rfind("Rss:", 0) == 0)
      kb += std::stol(line.substr(4));
  }
  return static_cast<double>(kb) / 1024.0;
}

// Processor time of the whole process (the game and the software driver's
// threads), in ms: steadier than wall time on a busy machine.
double cpu_ms() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(use.ru_utime) + ms(use.ru_stime);
}

// Resident megabytes now (the peak says nothing about growth).
double rss_mb() {
  std::ifstream f("/proc/self/statm");
  long pages = 0, resident = 0;
  f >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Megabytes the allocator hands out now (the game's and the drivers' heap),
// or -1 where the C library does not say.
double heap_mb() {
#if defined(__GLIBC__)
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
#else
  return -1;
#endif
}

// The peak the busiest scene must stay under, in MB: drawn with the software
// driver at 1280×720, or headless. None for other scenes.
double budget_mb(const std::string& scene, bool headless) {
  if (scene != "city") return 0;
  return headless ? 40 : 150;
}

// FW_BENCH_FRAMES frames are timed (600 by default); a long run shows growth.
int bench_frames() {
  const char* n = std::getenv("FW_BENCH_FRAMES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 600;
}

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Frames of the busiest scene at 1280×720, drawn offscreen: the game's scene
// named by FW_BENCH_SCENE, else the built-in stress scene. Reports the median
// and 99th-percentile frame time (a frame: the game's step with its drawing,
// finished on the GPU), the time from nothing to the first drawn frame
// (window, renderer, pictures, font, scene), and the process's peak memory.
// Run it alone (--benchmark_filter=BusiestScene) for a true peak.
// FW_BENCH_QUALITY sets the quality level, held over the scene's own start-up
// choice and over the renderer's ceiling (default: what the game picks on this
// renderer and memory); FW_BENCH_PNG writes the last frame to a file, to see
// what was measured. FW_BENCH_PORTRAIT draws at 720×1280, as an upright
// scene ("trafficmode1") is played. FW_BENCH_HEADLESS runs the same frames
// with no window and nothing drawn, as `--headless` does: the game's own memory.
void BM_BusiestSceneFrame(benchmark::State& state) {
  Clock::time_point start = Clock::now();
  engine::SceneList list = scenes::scene_list();
  list.push_back({"Stress", build_stress_scene});
  engine::Runtime rt(std::move(list), 1);
  auto store = engine::Store::in_memory();
  rt.add_system(*store);
  rt.own(std::move(store));
  const char* upright = std::getenv("FW_BENCH_PORTRAIT");
  const int width = upright && *upright ? 720 : 1280, height = upright && *upright ? 1280 : 720;
  engine::install_engine_services(rt, width, height);

  const char* headless_asked = std::getenv("FW_BENCH_HEADLESS");
  const bool headless = headless_asked && *headless_asked;
  engine::WindowSettings ws;
  ws.offscreen = true;
  ws.width = width;
  ws.height = height;
  std::string error;
  std::unique_ptr<engine::GameWindow> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  if (!headless) {
    window = engine::GameWindow::open(ws, &error);
    renderer = window ? engine::GlRenderer::make(window->es(), &error) : nullptr;
    if (!renderer) {
      state.SkipWithError(error.c_str());
      return;
    }
    rt.add_system(*renderer);
    renderer->set_frame_size({width, height});
  }
  const char* wanted = std::getenv("FW_BENCH_SCENE");
  int index = rt.scene_index(wanted && *wanted ? wanted : "Stress");
  if (index < 0) {
    state.SkipWithError("no such scene");
    return;
  }
  const char* quality = std::getenv("FW_BENCH_QUALITY");
  const std::string scene_name = wanted && *wanted ? wanted : "Stress";
  // The traffic mode at its busiest level (the last), the city on its first mission.
  struct ClassValues {
    ClassValues() { game::reset_class_values(); }
    ~ClassValues() { game::reset_class_values(); }
  } class_values;
  game::MenuScene::trafiiclevel = 9;
  game::MenuScene::LevelNo = 0;
  rt.load_scene(index);
  rt.step(1.0 / 60.0);
  if (renderer) engine::gl().Finish();
  double first = ms_since(start);
  // After the scene's start-up, which picks its own level.
  if (quality && *quality && renderer) {
    renderer->set_quality_ceiling(engine::Device::kHighestQuality);
    rt.service<engine::Device>().set_quality(std::atoi(quality));
  }
  // In "GamePlay" the truck drives round the district's main roads with the
  // camera behind it, so the frames show a moving world, not a parked truck.
  double km_h = 0;
  engine::Vehicle* truck = nullptr;
  if (engine::Entity* e = rt.scene().find_any("SemiTruck")) truck = e->get<engine::Vehicle>();
  if (truck) {
    truck->autopilot().follow({{-60, 0, 5}, {-195, 0, 2}, {-198, 0, 175}, {-5, 0, 178}, {-3, 0, 5}},
                              true);
    truck->engage_autopilot(true);
    for (int i = 0; i < 240; ++i) rt.step(1.0 / 60.0);
  }
  // In "city" the first mission is played by autopilot: engine on, the
  // trailer hitched, then round the avenues among the traffic.
  if (scene_name == "city") {
    if (std::string error = bench::drive_city_mission(rt, 0); !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    if (engine::Entity* e = rt.scene().find_any("Truck1")) truck = e->get<engine::Vehicle>();
    for (int i = 0; i < 240; ++i) rt.step(1.0 / 60.0);
  }
  // A few frames to settle (first uploads, glyphs) before timing.
  for (int i = 0; i < 10; ++i) rt.step(1.0 / 60.0);

  std::vector<double> times;
  times.reserve(static_cast<size_t>(state.max_iterations));
  const double cpu_start = cpu_ms();
  const double rss_start = rss_mb();
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    rt.step(1.0 / 60.0);
    if (renderer) {
      renderer->present(window->drawable_size());
      engine::gl().Finish();
    }
    times.push_back(ms_since(t));
  }
  const double cpu_per_frame = (cpu_ms() - cpu_start) / static_cast<double>(times.size());
  if (truck) km_h = truck->speed_kmh();
  if (const char* png = std::getenv("FW_BENCH_PNG"); png && renderer) renderer->write_png(png);
  std::sort(times.begin(), times.end());
  auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * times.size()))]; };
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["cpu_ms_per_frame"] = cpu_per_frame;
  state.counters["first_frame_ms"] = first;
  state.counters["rss_start_mb"] = rss_start;
  state.counters["rss_end_mb"] = rss_mb();
  const double peak = static_cast<double>(use.ru_maxrss) / 1024.0;
  state.counters["peak_mb"] = peak;
  state.counters["heap_mb"] = heap_mb();
  state.counters["quality"] = rt.service<engine::Device>().quality();
  if (truck) state.counters["km/h"] = km_h;
  std::string budget;
  if (double b = budget_mb(scene_name, !renderer); b > 0) {
    state.counters["budget_mb"] = b;
    char line[96];
    std::snprintf(line, sizeof line, ", peak %.1f MB %s the %.0f MB budget", peak,
                  peak < b ? "within" : "OVER", b);
    budget = line;
  }
  if (!renderer) {
    state.SetLabel(scene_name + ", headless" + budget);
    return;
  }
  state.counters["gl_driver_code_mb"] = driver_code_mb();
  state.counters["meshes"] = static_cast<double>(renderer->stats().meshes_drawn);
  state.counters["quality_drawn"] =
      std::min(rt.service<engine::Device>().quality(), renderer->quality_ceiling());
  state.counters["draw_calls"] =
      static_cast<double>(renderer->stats().scene_draw_calls + renderer->stats().ui_draw_calls);
  state.SetLabel(scene_name + (upright && *upright ? " upright" : "") + budget + ", " +
                 window->gl_description());
  rt.remove_system(*renderer);
}
BENCHMARK(BM_BusiestSceneFrame)->Iterations(bench_frames())->Unit(benchmark::kMillisecond);

}  // namespace
