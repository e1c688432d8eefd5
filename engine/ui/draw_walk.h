#pragma once
#include <functional>
#include <vector>

#include "engine/ui/draw_item.h"

namespace engine {

class Entity;

// Walks interface trees in draw order (parents before children, earlier
// siblings first) and yields every shown element with a rectangle, resolved for
// drawing: screen area, matrix, the groups' opacity and the clip of the
// viewports above it.
class DrawWalk {
 public:
  static void walk(const std::vector<Entity*>& roots,
                   const std::function<void(const DrawItem&)>& fn);
};

}  // namespace engine
