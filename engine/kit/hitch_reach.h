#pragma once

namespace engine {

class Entity;

// How far a truck stands from the pose at which the trailer coupling takes it:
// metres along the ground and degrees of heading. A hitching help that sets
// the truck on the pose nudges only a truck within a small reach of it, never
// jumps it or turns it about.
struct HitchReach {
  float shift = 0.0f;
  float turn = 0.0f;

  static HitchReach between(const Entity& truck, const Entity& pose);
  bool within(float max_shift, float max_turn) const {
    return shift <= max_shift && turn <= max_turn;
  }
};

}  // namespace engine
