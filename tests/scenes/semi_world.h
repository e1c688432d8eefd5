#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/class_values.h"
#include "scenes/scene_list.h"
#include "tests/support/test_world.h"

namespace testing_support {

// The game's real scene list, headless, on a fresh in-memory save and with
// the class-wide values of a program that has just started.
class SemiWorld : public TestWorld {
 public:
  static constexpr int kPerSecond = 60;

  SemiWorld() : TestWorld(scenes::scene_list()) { game::reset_class_values(); }
  ~SemiWorld() { game::reset_class_values(); }

  void open(const std::string& scene) { rt.load_scene(scene); }
  std::string scene() const { return rt.has_scene() ? rt.scene().name() : std::string(); }
  void seconds(double s) { frames(static_cast<int>(s * kPerSecond + 0.5)); }

  // Any entity of the loaded scene by name; a test failure when there is none.
  engine::Entity& get(const std::string& name) {
    engine::Entity* e = rt.has_scene() ? rt.scene().find_any(name) : nullptr;
    if (!e) throw std::runtime_error("no entity '" + name + "' in scene " + scene());
    return *e;
  }
  template <class T>
  T& get(const std::string& name) {
    T* c = get(name).get<T>();
    if (!c) throw std::runtime_error("'" + name + "' has no such component");
    return *c;
  }
  bool shown(const std::string& name) { return get(name).shown(); }
  std::string text(const std::string& name) { return get<engine::Label>(name).text; }

  // A finger down and up on the middle of an element, as a player taps it:
  // the press on one frame, the release (and the click) on the next.
  void tap(const std::string& name) {
    glm::vec2 p = get<engine::Rect>(name).screen_center();
    tap_at(p);
  }
  void tap_at(glm::vec2 p) {
    auto& input = rt.service<engine::Input>();
    input.touch_begin(1, p);
    input.touch_end(1, p);
    frames(2);
  }
  // What a tap at the middle of the element would reach.
  engine::Entity* hit(const std::string& name) {
    return rt.service<engine::Canvas>().hit_test(get<engine::Rect>(name).screen_center());
  }

  // How many of the curtain's panels are up.
  int curtain_panels_shown() {
    int n = 0;
    for (const char* name : {"Loading1", "Loading2", "Loading3"})
      if (shown(name)) ++n;
    return n;
  }
};

}  // namespace testing_support
