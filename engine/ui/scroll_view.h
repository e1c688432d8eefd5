#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/runtime/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace engine {

class Rect;
class ScrollBar;

// A viewport onto larger content. Positions are normalized per axis: 0 shows
// the left (or bottom) end of the content, 1 the right (or top) end. An axis
// on which the content fits inside the viewport reads 0 and does not move.
//
// Dragging moves the content with the pointer on the axes switched on, and a
// flick keeps it gliding for a moment (on real time, so it works while the
// game is paused). Setting a position works on either axis whatever the flags:
// they only say what a drag may do.
class ScrollView : public Control {
 public:
  void set_content(Rect& r) { content_ = Ref<Rect>(r); }
  Rect* content() const { return content_.get(); }
  // The visible area, the view's own rectangle unless set; it clips the content.
  void set_viewport(Rect& r);
  Rect* viewport() const;

  glm::vec2 content_size() const;   // in the content's own units
  glm::vec2 viewport_size() const;  // in the viewport's own units

  float horizontal_position() const { return position(0); }
  float vertical_position() const { return position(1); }
  void set_horizontal_position(float p) { set_position(0, p); }
  void set_vertical_position(float p) { set_position(1, p); }
  glm::vec2 normalized_position() const { return {position(0), position(1)}; }
  void set_normalized_position(glm::vec2 p);
  // The content is larger than the viewport along that axis (0 across, 1 up).
  bool scrolls(int axis) const;

  // Linked bars follow the view and move it when they are moved.
  void set_horizontal_bar(ScrollBar& bar) { link(0, bar); }
  void set_vertical_bar(ScrollBar& bar) { link(1, bar); }
  ScrollBar* horizontal_bar() const;
  ScrollBar* vertical_bar() const;

  bool dragging() const { return dragging_; }
  glm::vec2 velocity() const { return velocity_; }  // screen pixels per second
  // The velocity the last drag ended with.
  glm::vec2 release_velocity() const { return release_velocity_; }
  // Ends any glide.
  void stop() { velocity_ = glm::vec2(0.0f); }

  int on_change(std::function<void(glm::vec2)> fn, const Component* owner = nullptr) {
    return changes_.add(std::move(fn), owner);
  }

  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // Share of its speed a glide keeps after one second.
  float deceleration = 0.05f;

  bool takes_drags() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_update() override;
  std::string describe() const override;

 protected:
  void on_created() override;
  // A view hidden mid-drag never hears that drag's release; start afresh.
  void on_hidden() override;

 private:
  struct Extent {
    float start = 0;  // how far the viewport's start lies past the content's start, pixels
    float room = 0;   // how much larger the content is, pixels
  };
  bool extent(int axis, Extent& out) const;
  float position(int axis) const;
  // Returns true when the content moved.
  bool put(int axis, float p);
  void set_position(int axis, float p);
  // Moves the content by a screen offset on the axes allowed; false on an axis
  // that met an end.
  glm::bvec2 move_by(glm::vec2 delta, glm::bvec2 axes);
  void link(int axis, ScrollBar& bar);
  void sync_bars();
  void changed();

  Ref<Rect> content_;
  Ref<Rect> viewport_;
  Ref<ScrollBar> bars_[2];
  int bar_listener_[2] = {0, 0};
  bool syncing_ = false;
  bool dragging_ = false;
  bool moved_ = false;
  int drag_pointer_ = 0;
  bool has_pointer_ = false;
  glm::vec2 velocity_{0.0f};
  glm::vec2 release_velocity_{0.0f};
  Handlers<glm::vec2> changes_;
};

}  // namespace engine
