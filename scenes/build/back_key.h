#pragma once
#include <vector>

#include "engine/input/key.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Button;
}

namespace scenes {

// The keyboard's Escape as the screen's back control: it clicks the first of
// its buttons that can be pressed now, unless something that covers the
// screen (a loading curtain) is up. Other keys can be given the same way to
// other buttons (Return to start an engine, say).
class BackKey : public engine::Behaviour {
 public:
  std::vector<engine::Key> keys = {engine::Key::Escape};
  // Most specific first: a message's OK before a panel's back.
  engine::List<engine::Ref<engine::Button>> buttons;
  engine::List<engine::Ref<engine::Entity>> blockers;

  void on_update() override;
};

}  // namespace scenes
