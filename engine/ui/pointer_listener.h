#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/ui/handlers.h"

namespace engine {

// Lets a scene bind functions to an element's pointer events (a panel's drag
// and release calling a script's operations) without a script of its own.
// The element still needs something that takes the pointer: a picture, or a
// Rect with catches_pointer.
class PointerListener : public Behaviour {
 public:
  Handlers<const PointerEvent&> down;
  Handlers<const PointerEvent&> drag;
  Handlers<const PointerEvent&> up;

  void on_pointer_down(const PointerEvent& e) override { down.call(*this, "pointer down", e); }
  void on_pointer_drag(const PointerEvent& e) override { drag.call(*this, "pointer drag", e); }
  void on_pointer_up(const PointerEvent& e) override { up.call(*this, "pointer up", e); }
};

}  // namespace engine
