#pragma once

namespace engine {

// The meshes the game's scenes are built from. Unit sized and centred on the
// entity: box 1×1×1; plane 1×1 in XZ facing up; cylinder radius 0.5, height 1
// along Y; wheel radius 0.5, width 0.35 along X (its axle); sphere radius 0.5;
// cone radius 0.5 at the bottom (y −0.5) to a point at y 0.5.
enum class Primitive { box, plane, cylinder, wheel, sphere, cone };

const char* primitive_name(Primitive p);

}  // namespace engine
