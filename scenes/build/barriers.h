#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/motion_clip.h"

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// The flags a barrier's controller answers to. A barrier that does not reopen
// goes up once and down once (for flags that are never cleared).
struct BarrierFlags {
  std::string open = "AnimOn";
  std::string close = "AnimOff";
  bool reopens = true;
};

// The moving props of the city: barrier arms at tolls and crossings, swinging
// gate doors and sliding gates. Every moving part is a kinematic body, so a
// truck runs into the part where it stands now and anything riding on it
// (a trigger volume) moves with it.
class Barriers {
 public:
  // A post at `at` with an arm hinged 1 m up reaching `length` along +X; the
  // barrier's own entity carries the controller (states Closed, Up, Down) and
  // the arm turns about "ArmPivot". The arm clips come from
  // scenes/data/barrier_clips.json.
  static engine::Entity& toll_barrier(Shapes& shapes, engine::Entity* parent, std::string name,
                                      glm::vec3 at, float yaw, float length = 4.0f,
                                      const BarrierFlags& flags = {});
  // The same, longer, striped both ways, with a counterweight behind the hinge.
  static engine::Entity& crossing_barrier(Shapes& shapes, engine::Entity* parent, std::string name,
                                          glm::vec3 at, float yaw, float length = 7.0f,
                                          const BarrierFlags& flags = {});
  // A door hinged at `at`, `width` along +X, that swings its free end `swing`
  // degrees round towards +Z when its clip player is enabled (it starts
  // disabled, standing shut).
  static engine::Entity& gate_door(Shapes& shapes, engine::Entity* parent, std::string name,
                                   glm::vec3 at, float yaw, float width = 3.0f,
                                   float swing = 90.0f);
  // A gate panel `width` along +X from `at` that slides its width towards -X
  // while the flag "open" is true and back when it is false (states Shut,
  // Open, Close).
  static engine::Entity& sliding_gate(Shapes& shapes, engine::Entity* parent, std::string name,
                                      glm::vec3 at, float yaw, float width = 6.0f);

  // The arm clips, read once from the data folder (a fault naming the file if
  // it is missing or broken).
  static const std::vector<engine::MotionClipPtr>& arm_clips();
};

}  // namespace scenes
