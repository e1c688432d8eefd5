#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Button;
class ScrollBar;
}  // namespace engine

namespace game {

// A horizontal snap list. Its items are the children of its own object; a
// released list settles on the item whose band holds the position, which is
// enlarged along with its indicator image, and a tapped item is jumped to.
class swipe : public engine::Behaviour {
 public:
  engine::List<glm::vec4> colors;  // [0] other indicators, [1] the selected one
  engine::Ref<engine::Entity> scrollbar;
  engine::Ref<engine::Entity> imageContent;  // its children: one indicator per item
  float scroll_pos = 0.0f;
  engine::List<float> pos;
  bool runIt = false;
  float time = 0.0f;
  engine::Ref<engine::Button> takeTheBtn;
  int btnNumber = 0;

  static constexpr float kSnap = 0.1f;  // share of the gap closed per frame
  static constexpr double kJumpSeconds = 1.0;

  // A tapped item button: jump the list to it.
  void WhichBtnClicked(engine::Button& btn);

  void on_update() override;

 private:
  engine::ScrollBar& bar() const;
  bool holds(int i, float value) const;
  void jump_step();
  void highlight(int selected);
};

}  // namespace game
