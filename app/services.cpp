/*
 * Opens the save store, routes its failure reports to a notice, and registers both with the
 * runtime around the engine's own services. If the store cannot be opened, it returns before the
 * runtime is touched.
 */
#include "app/services.h"

#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "app/save_notice.h"
#include "engine/device/device.h"
#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"

namespace app {

int install_services(engine::Runtime& rt, const Options& options, std::string* error) {
  std::string path = options.save_path.empty() ? engine::Store::default_path() : options.save_path;
  std::string message;
  engine::Store::Refused refused;
  auto store = engine::Store::open(path, &message, &refused);
  if (!store) {
    *error = message;
    return refused == engine::Store::Refused::NotAFile ? 2 : 1;
  }
  // Shared with the store's handler, which may still report from the store's last commit.
  auto notice = std::make_shared<SaveNotice>(std::cerr);
  // An opened store can still bring a message: a failed save goes to the notice, other text just
  // to stderr.
  if (store->save_failed()) {
    notice->report(message);
  } else if (!message.empty()) {
    std::fprintf(stderr, "fifthwheel: %s\n", message.c_str());
  }
  store->set_problem_handler([notice](const std::string& line) { notice->report(line); });
  // Must precede the move below, which gives the pointer away.
  rt.add_system(*store);
  rt.own(std::move(store));
  engine::install_engine_services(rt);
  rt.add_system(*notice);
  if (options.memory_mb > 0) rt.service<engine::Device>().set_memory_override(options.memory_mb);
  return 0;
}

}  // namespace app
