#pragma once
#include <string>

#include "engine/runtime/component.h"

namespace engine {

class Canvas;
class Entity;
class Scene;

// The top of an interface tree drawn over the screen. The canvas sizes it to
// the screen in canvas units and scales it to pixels, so its world space is
// screen pixels. Roots with a higher order lie over lower ones; equal orders
// go by when they were made. Keep a root at the top of the scene tree.
class CanvasRoot : public Component {
 public:
  explicit CanvasRoot(int order = 0) : order_(order) {}

  // Makes an entity with a Rect and a CanvasRoot, laid out at once.
  static Entity& create(Scene& scene, std::string name, int order = 0);

  int order() const { return order_; }
  void set_order(int order);
  // Fits the root to the canvas's screen.
  void fit(const Canvas& canvas);

  void on_created() override;
  void on_destroyed() override;

 private:
  int order_ = 0;
};

}  // namespace engine
