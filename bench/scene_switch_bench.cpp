#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "bench/scene_switch_tour.h"
#include "engine/audio/audio.h"
#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

extern char** environ;  // handed on to the tour's copy

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// The frame that switches from the garage menu to the city and the one that
// comes back, in a fresh runtime each time, so the city's first opening pays
// for what it needs (its textures, its music) and the way back leaves while
// the city's tracks are still being made. Reported as each switch frame's
// time against a plain frame of the scene: the switch should add only a few
// milliseconds, and never wait on the music's worker.
void BM_SwitchMenuCityMenuWhileComposing(benchmark::State& state) {
  double to_city = 0, to_menu = 0, plain = 0;
  size_t composing = 0;
  int runs = 0;
  // The whole iteration is timed; what counts are the switch frames' own times.
  for (auto _ : state) {
    game::reset_class_values();
    engine::Runtime rt{scenes::scene_list()};
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    rt.load_scene("Menu");
    for (int f = 0; f < 60; ++f) rt.step(kFrame);  // a second in the garage
    auto timed = [&](auto&& what) {
      auto t = Clock::now();
      what();
      return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    to_city += timed([&] {
      rt.load_scene("city");
      rt.step(kFrame);
    });
    plain += timed([&] { rt.step(kFrame); });
    composing += rt.service<engine::Audio>().clips().queued();
    to_menu += timed([&] {
      rt.load_scene("Menu");
      rt.step(kFrame);
    });
    ++runs;
  }
  game::reset_class_values();
  state.counters["menu_to_city_ms"] = to_city / runs;
  state.counters["city_to_menu_ms"] = to_menu / runs;
  state.counters["city_frame_ms"] = plain / runs;
  state.counters["tracks_in_making"] = static_cast<double>(composing) / runs;
}
BENCHMARK(BM_SwitchMenuCityMenuWhileComposing)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every scene change a player can make, one line each, headless and drawn
// offscreen: what the change adds to the frame that asks for it, which ends
// the old scene (leave_ms); the longest of the frames that build the new
// scene in parts, which draw nothing (build_ms, and how many: build_frames);
// what it adds to the new scene's first frame, which builds a scene not made
// in parts, and to the worst of the frames after it (each over a plain frame
// of the new scene). worst_ms is the most it adds to any one frame (under
// 10 ms is the aim). Frames are paced at 1/60 s, 60 in each
// scene (FW_BENCH_FRAMES when fewer). A first opening counts only in a
// process that has painted and made nothing yet, so each tour is played by a
// fresh copy of this program and the lines report what it measured.
constexpr const char* kTourMode = "FW_SWITCH_TOUR";
constexpr const char* kTourOut = "FW_SWITCH_TOUR_OUT";

int tour_frames() {
  const char* n = std::getenv("FW_BENCH_FRAMES");
  int asked = n ? std::atoi(n) : 0;
  return asked > 0 ? std::min(asked, 60) : 60;
}

// In the copy: plays the tour and writes a line of numbers a switch.
void BM_SwitchTourHere(benchmark::State& state) {
  const bool drawn = std::string(std::getenv(kTourMode)) == "drawn";
  std::string error;
  std::vector<bench::SwitchCost> costs;
  for (auto _ : state) costs = bench::play_switch_tour(drawn, tour_frames(), &error);
  std::ofstream out(std::getenv(kTourOut));
  if (costs.empty()) out << "error " << error << "\n";
  for (const auto& c : costs)
    out << c.leave_ms << ' ' << c.build_ms << ' ' << c.build_frames << ' ' << c.first_extra_ms
        << ' ' << c.after_extra_ms << ' ' << c.plain_ms << ' ' << c.tracks_in_making << "\n";
}

struct TourResult {
  std::vector<bench::SwitchCost> costs;
  std::string error;
};

// Plays the tour once in a fresh copy of this program.
TourResult play_in_copy(const std::string& mode) {
  TourResult r;
  char path[] = "/tmp/fifthwheel-switch-tour-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) {
    r.error = "no temporary file for the tour";
    return r;
  }
  close(fd);
  std::vector<std::string> env_text = {std::string(kTourMode) + "=" + mode,
                                       std::string(kTourOut) + "=" + path};
  std::vector<char*> env;
  for (auto& e : env_text) env.push_back(e.data());
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  std::string exe = "/proc/self/exe", filter = "--benchmark_filter=^BM_SwitchTourHere/",
              quiet = "--benchmark_format=json";
  char* argv[] = {exe.data(), filter.data(), quiet.data(), nullptr};
  // The copy's own report is not wanted: only the file it writes.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, env.data()) != 0 ||
      waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    r.error = "the tour's copy of the benchmarks failed";
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(path);
  std::string line;
  while (r.error.empty() && std::getline(in, line)) {
    if (line.rfind("error ", 0) == 0) {
      r.error = line.substr(6);
      break;
    }
    std::istringstream words(line);
    bench::SwitchCost c;
    words >> c.leave_ms >> c.build_ms >> c.build_frames >> c.first_extra_ms >> c.after_extra_ms >>
        c.plain_ms >> c.tracks_in_making;
    r.costs.push_back(c);
  }
  unlink(path);
  if (r.error.empty() && r.costs.size() != bench::switch_tour().size())
    r.error = "the tour's copy reported " + std::to_string(r.costs.size()) + " switches";
  return r;
}

// The tour played FW_SWITCH_RUNS times (3 unless set, 1 in a quick run of
// a few frames), each line the median
// of its runs: one switch is one frame, and a busy machine makes single
// frames noisy.
const TourResult& tour(const std::string& mode) {
  static std::map<std::string, TourResult> played;
  if (auto it = played.find(mode); it != played.end()) return it->second;
  TourResult& r = played[mode];
  const char* asked = std::getenv("FW_SWITCH_RUNS");
  const int runs = asked && std::atoi(asked) > 0 ? std::atoi(asked) : tour_frames() < 60 ? 1 : 3;
  std::vector<TourResult> each;
  for (int i = 0; i < runs; ++i) {
    each.push_back(play_in_copy(mode));
    if (!each.back().error.empty()) {
      r.error = each.back().error;
      return r;
    }
  }
  auto median = [&](size_t line, double bench::SwitchCost::*field) {
    std::vector<double> v;
    for (const auto& t : each) v.push_back(t.costs[line].*field);
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  for (size_t line = 0; line < bench::switch_tour().size(); ++line) {
    bench::SwitchCost c;
    for (auto field : {&bench::SwitchCost::leave_ms, &bench::SwitchCost::build_ms,
                       &bench::SwitchCost::build_frames, &bench::SwitchCost::first_extra_ms,
                       &bench::SwitchCost::after_extra_ms, &bench::SwitchCost::plain_ms,
                       &bench::SwitchCost::tracks_in_making})
      c.*field = median(line, field);
    r.costs.push_back(c);
  }
  return r;
}

void BM_SceneSwitch(benchmark::State& state, std::string mode, size_t index) {
  const TourResult& r = tour(mode);
  for (auto _ : state) benchmark::DoNotOptimize(r.costs.data());
  if (!r.error.empty()) {
    state.SkipWithError(r.error.c_str());
    return;
  }
  const bench::SwitchCost& c = r.costs[index];
  state.counters["leave_ms"] = c.leave_ms;
  state.counters["build_ms"] = c.build_ms;
  state.counters["build_frames"] = c.build_frames;
  state.counters["first_frame_extra_ms"] = c.first_extra_ms;
  state.counters["next_frames_extra_ms"] = c.after_extra_ms;
  state.counters["plain_frame_ms"] = c.plain_ms;
  state.counters["worst_ms"] = c.worst_ms();
  state.counters["tracks_in_making"] = c.tracks_in_making;
}

[[maybe_unused]] const bool registered = [] {
  if (std::getenv(kTourMode) && std::getenv(kTourOut)) {
    benchmark::RegisterBenchmark("BM_SwitchTourHere", BM_SwitchTourHere)->Iterations(1);
    return true;
  }
  for (std::string mode : {"headless", "drawn"}) {
    const auto& steps = bench::switch_tour();
    for (size_t i = 0; i < steps.size(); ++i) {
      const auto& s = steps[i];
      std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
      std::string name = "BM_SceneSwitch/" + mode + "/" + number + ":" + s.from + "->" + s.to +
                         (s.first ? ",first" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_SceneSwitch, mode, i)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
