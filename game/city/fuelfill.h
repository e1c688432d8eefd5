#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Image;
}

namespace game {

// The fuel panel's gauge: runs up while a refill is under way and closes the
// panel once it shows full.
class fuelfill : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> healthBar;  // taken from its own object when shown

  void on_shown() override;
  void on_update() override;
};

}  // namespace game
