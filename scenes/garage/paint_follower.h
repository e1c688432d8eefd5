#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class MeshRenderer;
}

namespace scenes {

// The older shop paints one body renderer of its truck; the rest of the body
// takes whatever material that one wears, so the whole truck changes at once.
class PaintFollower : public engine::Behaviour {
 public:
  engine::Ref<engine::MeshRenderer> source;
  engine::List<engine::Ref<engine::MeshRenderer>> followers;

  void on_late_update() override;
};

}  // namespace scenes
