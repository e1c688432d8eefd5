#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The traffic mode's scene "trafficmode1", played upright: the traffic city,
// its ten levels (the garage menu's choice shown), the five trucks with the
// chosen one at the level's start, the vehicle barriers and the driving HUD.
void build_trafficmode1(engine::Scene& scene);

}  // namespace scenes
