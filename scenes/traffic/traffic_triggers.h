#pragma once
#include <string>
#include <vector>

#include "scenes/build/layout.h"

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// The tagged trigger volumes of the city: what the mission scripts react to
// and the objects each volume carries, as the layout files name them.
//
//   tags:    the player truck's (complete, parking, stop, fuelfill, police,
//            opndor, turnleft, turnright, gostraight, Collider, massDec,
//            massInc, fail, attach) and the train's (lights, lights1)
//   carries: toll_barrier  the toll zone's barrier: the volume's first child
//                          "Toll barrier", whose first child is the shared
//                          library's barrier with its controller ("AnimOn", "AnimOff")
//            guard_rail    a "Collider" volume's wall on its right edge, its
//                          box collider off until the truck enters the volume
//            road_arrow, hitch_arrow, finish_arch, fuel_mark, police_line,
//            gate_line, weighbridge, parking_bay, closed_line (striped
//            across a way out a traffic level does not take), turn_arrow
//            (bent the way a "turnleft" or "turnright" volume turns)   markings
// A volume stands on the ground from Shapes::kSolidFloor up; its size is
// [across, high, along] facing its yaw.
class TrafficTriggers {
 public:
  static const std::vector<std::string>& tags();
  static const std::vector<std::string>& carried();
  // A DataError naming file, level and field for an unknown tag or carried
  // object, and for a toll barrier or guard rail that is not first.
  static void check(const LevelRecord& level, const std::string& list = "triggers");
  static engine::Entity& build(Shapes& shapes, engine::Entity* parent, const TriggerBox& box);
};

}  // namespace scenes
