#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// A four-entry highlight row that starts on its first entry each time its
// panel opens, and is cleared when the panel closes.
class bg : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::Entity>> Bg;

  void on_shown() override;
  void on_hidden() override;
};

}  // namespace game
