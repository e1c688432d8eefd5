#pragma once
#include <functional>
#include <string>

#include "engine/engine_services.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"

namespace testing_support {

// A fresh runtime with every engine service, an in-memory store, a fixed frame time and a seeded
// random, for tests.
// load() builds a small fixture scene and takes it in, as a scene load does.
class TestWorld {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit TestWorld(engine::SceneList scenes = {}, uint64_t seed = 7)
      : rt(std::move(scenes), seed) {
    auto s = engine::Store::in_memory();
    store = s.get();
    rt.add_system(*s);
    rt.own(std::move(s));
    engine::install_engine_services(rt);
  }

  engine::Scene& load(std::function<void(engine::Scene&)> build,
                      const std::string& name = "Fixture") {
    rt.add_scene({name, std::move(build)});
    rt.load_scene(static_cast<int>(rt.scene_list().size()) - 1);
    return rt.scene();
  }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) rt.step(dt);
  }
  const engine::Log& log() { return rt.log(); }

  engine::Runtime rt;
  engine::Store* store = nullptr;  // in memory, owned by rt
};

}  // namespace testing_support
