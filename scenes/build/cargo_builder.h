#pragma once
#include <string>
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// The loads a trailer can carry, each built hidden on the trailer's deck and
// shown by the level that hauls it. None stands higher than 4.3 m, so the
// camera over the trailer sees past it.
class CargoBuilder {
 public:
  static const std::vector<std::string>& names();
  // A fault for a name that is not a load.
  static engine::Entity& build(Shapes& shapes, engine::Entity& trailer, const std::string& name);
};

}  // namespace scenes
