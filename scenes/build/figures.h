#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/anim/motion_clip.h"

namespace engine {
class AnimController;
class Entity;
}  // namespace engine

namespace scenes {

class Shapes;

// What a figure wears, by palette names.
struct Outfit {
  std::string skin = "skin";
  std::string hair = "hair_dark";
  std::string shirt = "uniform_blue";
  std::string trousers = "trousers_dark";
  std::string shoes = "rubber";
};

// Jointed low-poly people built from boxes: hips, torso, head, upper and lower
// arms and legs, each a pivot group at its joint with its box hanging from it,
// so a clip turns a limb about the shoulder, elbow, hip or knee. The figure's
// own entity stands on the ground at its feet, facing +Z.
//
// Their clips (idle, walk, talk, salute, carry, put down) and the controllers
// the city's characters are driven by: the police officer ("walk", "talk"),
// the station porter ("Idle", "Luggage", "Putting", "Walk") and the gate
// guard ("salute").
class Figures {
 public:
  // The walk: one cycle of two steps a second covers 1.4 m, the pace at which
  // the planted foot goes back under the hips.
  static constexpr float kWalkSpeed = 1.4f;
  static constexpr float kWalkCycle = 1.0f;
  static constexpr float kHeight = 1.86f;

  static Outfit officer() { return {}; }
  static Outfit guard() {
    return {"skin", "hair_dark", "uniform_khaki", "uniform_khaki", "rubber"};
  }
  static Outfit porter() { return {"skin", "hair_dark", "shirt_white", "trousers_dark", "rubber"}; }

  // The joints, named so inside every figure; clips move these.
  static const std::vector<std::string>& joints();

  // A figure at `at` in the parent, turned by yaw degrees.
  static engine::Entity& figure(Shapes& shapes, engine::Entity* parent, std::string name,
                                glm::vec3 at, float yaw, const Outfit& outfit = {});
  // A suitcase in the figure's right hand ("Bag" unless named).
  static engine::Entity& luggage(Shapes& shapes, engine::Entity& figure, std::string name = "Bag");

  // The clips, made once and shared by every figure.
  static engine::MotionClipPtr idle();
  static engine::MotionClipPtr walk();
  static engine::MotionClipPtr talk();
  static engine::MotionClipPtr salute();
  static engine::MotionClipPtr carry();
  static engine::MotionClipPtr put_down();

  // The officer of a police stop: Idle, Walk (which carries him forward at
  // the walking pace) and Talk; "walk" and "talk" switch them.
  static engine::AnimController& officer_controller(engine::Entity& figure);
  // The porter: Walk to start with (his script moves him), Carry on
  // "Luggage", PutDown on "Putting", Walk again on "Walk", Idle on "Idle".
  static engine::AnimController& porter_controller(engine::Entity& figure);
  // A gate guard: Idle until "salute", then the salute, held.
  static engine::AnimController& guard_controller(engine::Entity& figure);
};

}  // namespace scenes
