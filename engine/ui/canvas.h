#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/runtime/entity_id.h"
#include "engine/runtime/system.h"
#include "engine/ui/draw_item.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Entity;
class Runtime;

// The screen-space interface: screen size and orientation, the scale from the
// reference layout, the canvas roots of the loaded scene, and pointer routing.
//
// Layouts are made for 1920×1080 (landscape) or 1080×1920 (portrait). By
// default the canvas scales so the whole reference area fits the screen:
// scale = min(width / ref width, height / ref height). A wider phone then gets
// extra room at the sides, a squarer tablet extra room above and below, and
// nothing laid out for the reference is ever cut off. Orientation follows the
// screen: portrait when it is taller than wide.
//
// At the start of each frame, after input, the pointer is routed: presses,
// drags and releases go to the scripts of the element under the pointer and of
// its parents (see PointerRouter), and a press and release on one reacting
// button click it.
class Canvas : public System {
 public:
  enum class Orientation { Landscape, Portrait };
  enum class ScaleMode { Fit, MatchWidth, MatchHeight };
  static constexpr glm::vec2 kLandscapeReference{1920.0f, 1080.0f};

  // Makes one, hands it to the runtime as a service and a system (after the
  // input, if that is installed first; it applies the input itself either way).
  static Canvas& install(Runtime& rt);

  void set_screen_size(glm::vec2 pixels);
  glm::vec2 screen_size() const { return screen_; }
  Orientation orientation() const;
  glm::vec2 reference_size() const;
  void set_scale_mode(ScaleMode m);
  ScaleMode scale_mode() const { return mode_; }
  // Screen pixels per canvas unit.
  float scale() const;
  // The screen in canvas units.
  glm::vec2 canvas_size() const { return screen_ / scale(); }

  // Roots of the loaded scene, in draw order (the last on top).
  void add_root(Entity& root);
  void remove_root(Entity& root);
  void sort_roots();
  std::vector<Entity*> roots() const;

  // The element the pointer would reach at a screen point, or null.
  Entity* hit_test(glm::vec2 screen_point) const;
  // Every shown element in draw order, resolved for drawing.
  void walk(const std::function<void(const DrawItem&)>& fn) const;
  std::vector<DrawItem> draw_list() const;

  const PointerRouter& router() const { return router_; }

  void frame_begin(Runtime& rt) override;
  void scene_unloading(Runtime& rt) override;

 private:
  void refit();
  struct RootSlot {
    EntityId id;
    int order;
    uint64_t seq;
  };
  glm::vec2 screen_{1920.0f, 1080.0f};
  ScaleMode mode_ = ScaleMode::Fit;
  std::vector<RootSlot> roots_;
  uint64_t seq_ = 0;
  PointerRouter router_;
};

}  // namespace engine
