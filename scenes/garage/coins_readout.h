#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
}

namespace scenes {

// Keeps a label on the city career's coins, whatever changed them.
class CoinsReadout : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> label;

  void on_update() override;
};

}  // namespace scenes
