#pragma once
#include <glm/glm.hpp>
#include <string>

#include "scenes/build/guide_arrows.h"

namespace engine {
class Entity;
}

namespace game {
class LevelsData;
}

namespace scenes {

struct LevelLayout;
struct TrailerRig;
class Shapes;

// One level's record and objects, named "LevelN..." (N counted from 1, as
// the player sees it; single words, so play scripts can name them): the start markers, the guide
// arrows of the approach (toward the hitching bay) and of the delivery (toward the parking point),
// the parking outline, the finish trigger tagged "Finish" (a delivery object,
// so it exists only while the trailer is hitched) and the parking point.
// Everything is built hidden; the level manager shows what it plays.
game::LevelsData& build_level(Shapes& shapes, engine::Entity& parent, const LevelLayout& layout,
                              int index, TrailerRig& trailer);

// How far ahead of the parking point the finish trigger's middle sits: the
// truck's nose meets it a few metres short of the point, where a driver
// slowing for the point (or the autopilot arriving at it) is, and the finish
// then stops the truck.
inline constexpr float kFinishAhead = 1.0f;

}  // namespace scenes
