#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Button;
}

namespace scenes {

// The keyboard's Escape as the screen's back control: it clicks the first of
// its buttons that can be pressed now, unless something that covers the
// screen (a loading curtain) is up.
class BackKey : public engine::Behaviour {
 public:
  // Most specific first: a message's OK before a panel's back.
  engine::List<engine::Ref<engine::Button>> buttons;
  engine::List<engine::Ref<engine::Entity>> blockers;

  void on_update() override;
};

}  // namespace scenes
