#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Minimap;
}  // namespace engine

namespace scenes {

// Draws what the minimap works out: turns and scales the layer holding the
// district's roads (laid out in metres) so every point lands where the map
// puts it, places the destination marker (held on the rim when it is beyond
// the map) and writes the distance to it.
class MinimapView : public engine::Behaviour {
 public:
  engine::Ref<engine::Minimap> map;
  engine::Ref<engine::Entity> layer;
  engine::Ref<engine::Entity> marker;
  engine::Ref<engine::Label> distance;

  void on_late_update() override;
};

}  // namespace scenes
