#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/autopilot_drive.h"
#include "app/dump.h"
#include "app/headless.h"
#include "app/number_text.h"
#include "app/options.h"
#include "app/save_command.h"
#include "app/scene_error_screen.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/services.h"
#include "app/window_run.h"
#include "engine/runtime/regular_file.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "scenes/build/data_folder.h"
#include "scenes/scene_list.h"

namespace app {

namespace {

// Where the game opens: --scene, else the career's first screen, else the
// first scene of the list.
int first_scene(const engine::Runtime& rt, const Options& o, std::string* error) {
  std::string name = o.scene;
  if (name.empty() && o.career == "city") name = "Menu";
  if (name.empty() && o.career == "semi") name = "Splash";
  if (name.empty()) return rt.scene_list().empty() ? -1 : 0;
  int index = rt.scene_index(name);
  if (index < 0) {
    std::string known;
    for (auto& s : rt.scene_list()) known += (known.empty() ? "" : ", ") + s.name;
    *error = "no scene named " + shown(name) +
             " (this build has: " + (known.empty() ? std::string("none") : known) + ")";
  }
  return index;
}

}  // namespace

int run(int argc, char** argv) {
  // argv[0] is skipped, so argc must be at least 1 for the range to be valid.
  std::vector<std::string> args(argv + 1, argv + argc);
  return run(args);
}

// Reads and checks a play script before anything starts.
std::unique_ptr<ScriptRunner> load_script(const std::string& path, std::string* error) {
  // Bounded, and only a regular file: /dev/zero or a FIFO with no writer is refused at once.
  constexpr size_t kLargestScript = 16 * 1024 * 1024;
  std::string text;
  if (!engine::read_regular(path, kLargestScript, &text, error)) {
    *error = "cannot read script '" + path + "': " + *error;
    return nullptr;
  }
  std::string why;
  auto commands = parse_script(text, &why);
  if (!commands) {
    *error = path + ":" + why;
    return nullptr;
  }
  auto runner = std::make_unique<ScriptRunner>(std::move(*commands), std::cout);
  runner->drive_to = autopilot_drive_to;
  return runner;
}

int run(const std::vector<std::string>& args) { return run(args, scenes::scene_list()); }

int run(const std::vector<std::string>& args, engine::SceneList scenes) {
  auto started = std::chrono::steady_clock::now();
  std::string error;
  auto parsed = parse_options(args, &error);
  if (!parsed) {
    std::fprintf(stderr, "fifthwheel: %s\n%s", error.c_str(), usage().c_str());
    return 2;
  }
  Options o = *parsed;
  if (o.help) {
    std::printf("%s", help_text().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("%s", version_text().c_str());
    return 0;
  }

  if (!o.save_command.empty())
    return run_save_command(o.save_command,
                            o.save_path.empty() ? engine::Store::default_path() : o.save_path);

  // No game without its data: a missing folder is one line, never an empty scene.
  std::string data = scenes::find_data_folder(scenes::data_places(o.data_dir), &error);
  if (data.empty()) {
    std::fprintf(stderr, "fifthwheel: %s\n", error.c_str());
    return 2;
  }
  scenes::use_data_folder(data);

  std::unique_ptr<ScriptRunner> script;
  if (!o.script.empty() && !(script = load_script(o.script, &error))) {
    std::fprintf(stderr, "fifthwheel: %s\n", error.c_str());
    return 2;
  }

#ifdef __EMSCRIPTEN__
  // In a browser the frames go on after run() has returned: the game, and the
  // script it plays, live as long as the page.
  engine::Runtime& rt = *new engine::Runtime(std::move(scenes), o.seed_given ? o.seed : 1);
  ScriptRunner* runner = script.release();
#else
  engine::Runtime rt(std::move(scenes), o.seed_given ? o.seed : 1);
  ScriptRunner* runner = script.get();
#endif
  rt.log().set_echo(o.log);
  int start = first_scene(rt, o, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "fifthwheel: %s\n", error.c_str());
    return 2;
  }
  if (int status = install_services(rt, o, &error); status != 0) {
    std::fprintf(stderr, "fifthwheel: %s\n", error.c_str());
    return status;
  }
  auto error_screen = std::make_unique<SceneErrorScreen>();
  rt.add_system(*error_screen);
  rt.own(std::move(error_screen));
  rt.on_scene_failed = [](const engine::Runtime::BuildFailure& failure) {
    std::fprintf(stderr, "fifthwheel: scene '%s' cannot be built: %s\n", failure.scene.c_str(),
                 failure.what.c_str());
  };
  rt.on_scene_loaded = [](const std::string& name) {
    std::printf("scene %s\n", name.c_str());
    std::fflush(stdout);
  };
  if (start < 0) {
    std::fprintf(stderr, "fifthwheel: this build has no scenes yet\n");
    return 1;
  }
  rt.load_scene(start);
  // A screenshot needs the renderer, so it never runs headless.
  int status = o.headless && o.screenshot.empty() ? run_headless(rt, o, runner)
                                                  : run_window(rt, o, runner, started);
  // Progress the disk never took is lost with the game: say so, and a headless run fails.
  auto& store = rt.service<engine::Store>();
  if (store.unsaved_progress()) {
    std::fprintf(stderr, "fifthwheel: save: quitting with progress that is not saved in %s (%s)\n",
                 store.path().c_str(), store.last_error().c_str());
    if (o.headless && o.screenshot.empty() && status == 0) status = 1;
  }
  if (o.dump && rt.has_scene()) std::printf("%s", dump_scene(rt.scene()).c_str());
  return status;
}

}  // namespace app
