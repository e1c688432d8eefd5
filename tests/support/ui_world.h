#pragma once
#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/rect.h"
#include "tests/support/test_world.h"

namespace testing_support {

// A test world with input and a canvas (1920×1080 unless resized), and a
// scene holding one canvas root. Until the screen is resized one canvas unit
// is one pixel.
class UiWorld : public TestWorld {
 public:
  engine::Input& input = rt.service<engine::Input>();
  engine::Canvas& canvas = rt.service<engine::Canvas>();
  engine::Entity* root = nullptr;

  engine::Scene& load_ui(std::function<void(engine::Scene&, engine::Entity& root)> build) {
    return load([this, build](engine::Scene& sc) {
      root = &engine::CanvasRoot::create(sc, "Canvas");
      build(sc, *root);
    });
  }

  // An element whose bottom-left corner sits at `corner` of its parent.
  static engine::Entity& box(engine::Scene& sc, engine::Entity& parent, std::string name,
                             glm::vec2 corner, glm::vec2 size) {
    engine::Entity& e = sc.create(std::move(name), &parent);
    e.add<engine::Rect>().place({0, 0}, corner, size);
    return e;
  }

  // A finger down and up between two frames: seen over two frames.
  void tap(glm::vec2 p, int id = 1) {
    input.touch_begin(id, p);
    input.touch_end(id, p);
    frames(2);
  }
  // A finger pressed at `from`, moved in `steps` frames to `to`, then lifted.
  void drag(glm::vec2 from, glm::vec2 to, int steps, int id = 1) {
    input.touch_begin(id, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      input.touch_move(id, from + (to - from) * (float(i) / float(steps)));
      frames(1);
    }
    input.touch_end(id);
    frames(1);
  }
};

}  // namespace testing_support
