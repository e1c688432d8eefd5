#pragma once

namespace engine {
class Entity;
}

namespace scenes {

// The showroom's moving parts: the truck turntable, which a drag spins and
// which keeps turning slowly the way it was last spun, and the hood stand,
// which turns by itself.
void add_showroom_motion(engine::Entity& turntable, engine::Entity& hood_stand);

inline constexpr float kHoodStandSpeed = 12.0f;  // degrees per second

}  // namespace scenes
