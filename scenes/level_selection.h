#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "LevelSelection": the ten semi-truck levels on a paging list, a back
// control to "MainMenu", and the picture shown while "GamePlay" loads.
void build_level_selection(engine::Scene& scene);

}  // namespace scenes
