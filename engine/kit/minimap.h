#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/ref.h"

namespace engine {

// A top-down map of the ground around a tracked vehicle, with a route to a
// destination that may change every frame. It sits on an interface element:
// its rectangle is the map, and moving that element moves the map on screen.
// Everything it shows is worked out from the current positions when asked, so
// it is never a frame behind.
class Minimap : public Component {
 public:
  Ref<Entity> target;    // the vehicle at the map's centre
  float range = 150.0f;  // metres from the centre to the map's edge
  // The map turns so the target's heading points up; off: north (+Z) is up.
  bool turns_with_target = true;

  // Groups whose shown children mark, in order, the way to the destination
  // (a level's guide arrows); the first shown group is the way now.
  std::vector<Ref<Entity>> guides;

  void set_destination(Entity* e) { destination_ = Ref<Entity>(e); }
  Entity* destination() const { return destination_.get(); }
  // Both ends of the route are there.
  bool has_route() const;

  // The way over the ground: the target, the guide points it has not come to
  // yet, the destination; empty with no route.
  std::vector<glm::vec3> way() const;
  // Metres along that way; 0 with no route.
  float distance() const;
  // Compass heading from target to destination, degrees in [0, 360):
  // 0 along +Z, 90 along +X.
  float bearing() const;
  // The turn from the target's heading to the destination, in (-180, 180].
  float turn() const;

  // A world point on the map, canvas units from its centre (up = ahead when
  // the map turns with the target).
  glm::vec2 to_map(glm::vec3 world) const;
  // Where the destination is drawn: on the map, or held on its edge in its
  // direction when it is beyond range.
  glm::vec2 marker() const;
  bool destination_on_map() const;
  // Half the smaller side of the map's rectangle, canvas units.
  float radius() const;

  std::string describe() const override;

 private:
  float heading() const;
  Ref<Entity> destination_;
  // How far along the guide group shown now the target has come; kept as
  // the way is asked for, every frame.
  mutable const Entity* guide_ = nullptr;
  mutable size_t next_ = 0;
};

}  // namespace engine
