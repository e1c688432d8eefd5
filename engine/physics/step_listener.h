#pragma once

namespace engine {

class Body;

// Kit parts that act inside the fixed step (vehicles, couplings, path
// followers) register one of these with the physics.
class StepListener {
 public:
  virtual ~StepListener() = default;
  // Before the world steps: apply controls, move kinematic things.
  virtual void before_step(float /*dt*/) {}
  // After the step, before contacts are delivered: read results back.
  virtual void after_step(float /*dt*/) {}
  // A body is about to leave the world; drop any constraint that uses it.
  virtual void body_leaving(Body& /*body*/) {}
};

}  // namespace engine
