#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// The solid glowing arrows that stand on the road and show a driver the way,
// for every driving scene.

// Guide arrows at each point, each facing the next; the last faces `goal`.
// They are named `name` + 1, 2, ... in order.
void guide_arrows(Shapes& s, engine::Entity& parent, const std::string& name,
                  const std::vector<glm::vec2>& points, glm::vec2 goal,
                  const std::string& material);

// The turn the last approach arrows lead round in front of a trailer, in its
// frame (metres to its right, ahead of it), for a turn to its right: the
// truck comes in along the trailer's line, swings round in front of its nose
// and ends facing away from it on that line, to back under the nose. The turn
// goes to the side the truck comes from (mirrored for the left).
inline constexpr glm::vec2 kTurnRound[] = {{9.0f, 46.0f},   {12.0f, 29.0f}, {0.0f, 19.0f},
                                           {-12.0f, 29.0f}, {-5.0f, 44.0f}, {0.0f, 56.0f}};

// The turn-round points in the world for a trailer standing at `trailer`
// facing `heading` (a unit vector on the ground), met by a truck coming in
// from `before` to `last`; `width` narrows the swing out (1: as above) where
// a street leaves less room than a yard.
std::vector<glm::vec2> turn_round(glm::vec2 trailer, glm::vec2 heading, glm::vec2 before,
                                  glm::vec2 last, float width = 1.0f);

}  // namespace scenes
