#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
}

namespace game {

// The profile's name field: tapped, it takes what the player types (the
// keyboard, an input method or the phone's on-screen keyboard) into its label
// under the name rules; Backspace takes the last character off; Return, a tap
// elsewhere or closing the panel ends the typing.
class NameField : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> Text;    // the name as typed
  engine::Ref<engine::Entity> Caret;  // shown while typing

  void Focus();
  void Unfocus();
  bool focused() const { return focused_; }

  void on_update() override;
  void on_hidden() override;

 private:
  bool focused_ = false;
};

}  // namespace game
