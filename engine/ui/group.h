#pragma once
#include "engine/runtime/component.h"

namespace engine {

class Entity;

// An interface group: an opacity that applies to everything inside it,
// multiplied down through the groups within, and two switches for the pointer.
// Opacity does not change what the pointer reaches: a faded-out panel still
// takes its drags.
class Group : public Component {
 public:
  float opacity() const { return opacity_; }
  void set_opacity(float a);  // kept in 0 ... 1
  // This group's opacity times those of every group above it.
  float effective_opacity() const;
  // The product of the groups on e and above it (1 with none).
  static float opacity_at(const Entity& e);
  // False when this group or one above it turns its controls off.
  bool effective_interactable() const;
  static bool interactable_at(const Entity& e);

  // Controls inside react to the pointer (off: they look and act disabled).
  bool interactable = true;
  // Off: the pointer passes through everything inside, as if it were not there.
  bool catches_pointer = true;

  std::string describe() const override;

 private:
  float opacity_ = 1.0f;
};

}  // namespace engine
