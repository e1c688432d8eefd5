#pragma once
#include <vector>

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
// the map), draws the way there as a line of segments on the layer and
// writes the way's length.
class MinimapView : public engine::Behaviour {
 public:
  engine::Ref<engine::Minimap> map;
  engine::Ref<engine::Entity> layer;
  engine::Ref<engine::Entity> marker;
  engine::Ref<engine::Label> distance;
  // Pieces of the way's line, on the layer (in metres); unused ones hidden.
  std::vector<engine::Ref<engine::Entity>> segments;

  void on_late_update() override;
};

}  // namespace scenes
