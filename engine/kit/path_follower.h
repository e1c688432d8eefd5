#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/step_listener.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {

// Moves its entity (an AI vehicle, usually with a kinematic body) along
// waypoints at a steady speed, turning to face the way it goes; round and
// round when the path loops. Paused, it holds its place; resumed, it goes on
// from there. It moves in the physics' fixed steps when there is physics, so
// the body's speed is even, else every frame.
class PathFollower : public Behaviour, public StepListener {
 public:
  std::vector<glm::vec3> points;
  float speed = 8.0f;  // m/s
  bool loop = true;
  bool face_along = true;
  float turn_rate = 4.0f;  // per second: how quickly it swings to a new heading

  // Takes the positions of waypoint entities (scene markers), in order.
  void set_path(const List<Ref<Entity>>& markers);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }
  bool finished() const { return finished_; }
  size_t next_point() const { return next_; }
  float travelled() const { return travelled_; }  // metres since it started

  void on_shown() override;
  void on_hidden() override;
  void on_update() override;
  void before_step(float dt) override;

 private:
  void advance(float dt);

  size_t next_ = 0;
  bool paused_ = false;
  bool finished_ = false;
  bool stepped_ = false;  // moved by the physics' steps
  float travelled_ = 0.0f;
};

}  // namespace engine
