#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/runtime/entity_id.h"
#include "engine/runtime/pointer_event.h"

namespace engine {

class Behaviour;
class Button;
class Canvas;
class Entity;
class Input;

// Turns each frame's touches and mouse into interface events.
//
// A press goes to the element under the pointer and then up through its
// parents to the canvas root, stopping after the first control that takes
// drags for itself (a slider, scroll bar or scroll view), so a panel's script
// hears the drags over its children but not those a slider inside it uses.
// The drags and the release of that pointer go to the same elements, wherever
// the pointer has moved. Every live script on those elements gets the hooks.
//
// A click needs the press and the release on the same reacting button. A
// button inside a scroll view loses its click once the pointer has travelled
// far enough to be scrolling instead.
class PointerRouter {
 public:
  // In canvas units: how far a press in a scroll view may move and still click.
  static constexpr float kClickSlop = 16.0f;

  void route(const Canvas& canvas, const Input& input);
  void clear();
  // The element a pointer pressed, while it is held.
  Entity* pressed(int pointer) const;
  size_t held_count() const { return presses_.size(); }

 private:
  struct Press {
    int pointer = 0;
    glm::vec2 start{0.0f};
    glm::vec2 last{0.0f};
    std::vector<EntityId> chain;  // the hit element first
    EntityId clicker{};           // the button that may be clicked
    bool drag_taker_above = false;
    bool cancelled = false;
  };
  using Hook = void (Behaviour::*)(const PointerEvent&);

  void press(const Canvas& canvas, int pointer, glm::vec2 p);
  void drag(const Canvas& canvas, int pointer, glm::vec2 p);
  void release(const Canvas& canvas, int pointer, glm::vec2 p);
  Press* find(int pointer);
  static Button* button_of(EntityId id);
  static Button* click_target(Entity* hit);
  void deliver(const Press& pr, Hook hook, const char* what, glm::vec2 p, glm::vec2 delta);

  std::vector<Press> presses_;
};

}  // namespace engine
