#pragma once
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"
#include "engine/ui/handlers.h"

namespace engine {

class ScrollView;

// Pages a scroll view between the children of its content, one page each.
// go_to(i) glides to page i over glide_seconds of real time (so menus page
// while the game is paused); a drag and release settles on the nearest page,
// or on the next one in the drag's direction after a quick flick. A page's
// place is where its centre meets the viewport's centre, as near as the ends
// of the content allow. The list scrolls along the view's horizontal axis if
// that is switched on, otherwise along its vertical one.
class ScrollSnap : public Behaviour {
 public:
  // The scroll view on this entity, unless another is set.
  void set_view(ScrollView& v) { view_ = Ref<ScrollView>(v); }
  ScrollView* view() const;

  // Pages outside the list go to its first or last page.
  void go_to(int page, bool instant = false);
  int page() const { return page_; }
  int page_count() const;
  bool gliding() const { return gliding_; }
  // The normalized scroll position that shows page i.
  float page_position(int page) const;

  int on_page_change(std::function<void(int)> fn, const Component* owner = nullptr) {
    return page_changes_.add(std::move(fn), owner);
  }

  float glide_seconds = 0.25f;
  // Canvas units per second; a release faster than this pages on.
  float flick_speed = 800.0f;

  void on_update() override;
  std::string describe() const override { return "page " + std::to_string(page_); }

 private:
  int axis() const;
  float position() const;
  void put(float p);
  int nearest_page() const;
  int flicked_page(float speed) const;
  void set_page(int page);

  Ref<ScrollView> view_;
  int page_ = 0;
  bool gliding_ = false;
  float from_ = 0.0f;
  float to_ = 0.0f;
  float elapsed_ = 0.0f;
  bool was_dragging_ = false;
  int drag_start_page_ = 0;
  Handlers<int> page_changes_;
};

}  // namespace engine
