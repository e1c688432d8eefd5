#pragma once

namespace engine {
class Entity;
}

namespace scenes {

struct DistrictLayout;
class Shapes;

// Builds the freight district: tiled ground, roads with their markings and
// junctions, paved areas, water, buildings, tanks, container stacks, fences,
// lamp posts, trees, traffic cones, and walls along the edge of the land.
engine::Entity& build_district(Shapes& shapes, const DistrictLayout& layout);

}  // namespace scenes
