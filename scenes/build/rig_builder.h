#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {
class Entity;
class Trailer;
class Vehicle;
}  // namespace engine

namespace scenes {

class Shapes;

// The tractor unit the player drives, with its art, the paint the level
// chooses, the two mirror cameras of the hood view and the cone sweep under
// its bumper.
struct TruckRig {
  engine::Vehicle* vehicle = nullptr;
  engine::Entity* entity = nullptr;
  engine::MaterialPtr paint;
  engine::Entity* mirrors[2] = {nullptr, nullptr};
  // The showroom's hoods fitted to it, and its own bonnet (none on a flat nose).
  std::vector<engine::Entity*> hoods;
  engine::Entity* plain_hood = nullptr;
};

// The semi-trailer: the marker over it (its first child), the landing gear,
// the attach marker and the hitching volume ahead of its nose, and every load.
struct TrailerRig {
  engine::Trailer* trailer = nullptr;
  engine::Entity* entity = nullptr;
  engine::Entity* marker = nullptr;
  engine::Entity* jack = nullptr;
  engine::Entity* attach_helper = nullptr;
  engine::Entity* hitch_bay = nullptr;
  std::map<std::string, engine::Entity*> cargo;
};

class RigBuilder {
 public:
  // The hitching volume: round the spot where the coupled truck stands, a
  // little longer than the truck, so a truck backing in is in it well before
  // it comes within the coupling's reach.
  static constexpr float kBayLength = 10.0f;
  static constexpr float kBayWidth = 5.0f;

  // A truck the player may drive, tagged "Player", on the "Player" layer,
  // looking like the showroom's truck `style`.
  static TruckRig semi_truck(Shapes& shapes, const std::string& name, glm::vec3 at, float yaw,
                             int style);
  // A truck that stands in the yard: held still, engine off.
  static TruckRig parked_truck(Shapes& shapes, const std::string& name, glm::vec3 at, float yaw,
                               const std::string& paint);
  static TrailerRig trailer(Shapes& shapes, const std::string& name, glm::vec3 at, float yaw);
};

}  // namespace scenes
