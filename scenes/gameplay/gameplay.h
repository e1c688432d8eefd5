#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "GamePlay": the freight district with all ten semi-truck levels, the truck
// and its trailer, the driving screen and the level manager.
void build_gameplay(engine::Scene& scene);

}  // namespace scenes
