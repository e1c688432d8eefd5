#include "game/ui/swipe.h"

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "game/core/required.h"
#include "game/shared/smoothing.h"
#include "game/ui/swipe_bands.h"

namespace game {

namespace {

// Scales are eased in the two screen axes only. The depth scale is left as it
// is: setting it to 0 would make the element's transform impossible to invert,
// and anything placed inside it by world position would land nowhere.
void ease_scale(engine::Entity& e, float to, float f) {
  glm::vec2 s = approach(glm::vec2(e.local_scale()), glm::vec2(to), f);
  e.set_local_scale({s.x, s.y, e.local_scale().z});
}

}  // namespace

engine::ScrollBar& swipe::bar() const { return required<engine::ScrollBar>(*scrollbar); }

bool swipe::holds(int i, float value) const {
  return swipe_bands::in_band(pos[i], swipe_bands::spacing(pos.count()), value);
}

void swipe::on_update() {
  int n = static_cast<int>(entity().child_count());
  swipe_bands::fill_positions(pos.items(), n);

  if (runIt) {
    jump_step();
    time += dt();
    if (time > kJumpSeconds) {
      runIt = false;
      time = 0.0f;
    }
  }

  if (input().pointer_held()) {
    scroll_pos = bar().value();
  } else {
    for (int i = 0; i < n; ++i)
      if (holds(i, scroll_pos)) bar().set_value(approach(bar().value(), pos[i], kSnap));
  }

  for (int i = 0; i < n; ++i)
    if (holds(i, scroll_pos)) highlight(i);
}

void swipe::jump_step() {
  for (int i = 0; i < pos.count(); ++i)
    if (holds(i, scroll_pos))
      bar().set_value(approach(bar().value(), pos[btnNumber], clamp01(dt())));
  takeTheBtn->entity().set_name(".");
}

void swipe::highlight(int selected) {
  log().write("Current Selected Level" + std::to_string(selected));
  engine::Entity& images = *imageContent;
  ease_scale(entity().child(selected), 1.0f, kSnap);
  engine::Entity& mark = images.child(selected);
  ease_scale(mark, 1.2f, kSnap);
  required<engine::Image>(mark).colour = colors[1];
  for (int j = 0; j < pos.count(); ++j) {
    if (j == selected) continue;
    engine::Entity& other = images.child(j);
    required<engine::Image>(other).colour = colors[0];
    ease_scale(other, 0.8f, kSnap);
    ease_scale(entity().child(j), 0.8f, kSnap);
  }
}

void swipe::WhichBtnClicked(engine::Button& btn) {
  btn.entity().set_name("clicked");
  engine::Entity* parent = btn.entity().parent();
  if (!parent) return;
  // The item is found by its place among its siblings; with two marked
  // "clicked" the later one wins.
  for (int k = 0; k < static_cast<int>(parent->child_count()); ++k) {
    if (parent->child(k).name() != "clicked") continue;
    takeTheBtn = btn;
    btnNumber = k;
    time = 0.0f;
    scroll_pos = pos[k];
    runIt = true;
  }
}

}  // namespace game
