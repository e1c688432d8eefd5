#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// "GamePlay": the freight district with all ten semi-truck levels, the truck
// and its trailer, the driving screen and the level manager.
void build_gameplay(engine::Scene& scene);
// Its textures and sounds made off the frame, for the menus that lead to it.
void prepare_gameplay(engine::Runtime& rt);

}  // namespace scenes
