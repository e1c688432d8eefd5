#pragma once
#include <glm/glm.hpp>
#include <string>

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

// The turn the last approach arrows lead round in front of the trailer, in
// its frame (metres to its right, ahead of it), for a turn to its right: the
// truck comes in along the trailer's line, swings round in front of its nose
// and ends facing away from it on that line, to back under the nose. The turn
// goes to the side the truck comes from (mirrored for the left).
inline constexpr glm::vec2 kTurnRound[] = {{9.0f, 46.0f},   {12.0f, 29.0f}, {0.0f, 19.0f},
                                           {-12.0f, 29.0f}, {-5.0f, 44.0f}, {0.0f, 56.0f}};

// How far ahead of the parking point the finish trigger's middle sits: the
// truck's nose meets it a few metres short of the point, where a driver
// slowing for the point (or the autopilot arriving at it) is, and the finish
// then stops the truck.
inline constexpr float kFinishAhead = 1.0f;

}  // namespace scenes
