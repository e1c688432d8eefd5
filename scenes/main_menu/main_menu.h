#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// "MainMenu": the semi-truck career's hub over a 3D showroom floor: main menu,
// mode selection, settings, and the showroom on the first mode panel.
void build_main_menu(engine::Scene& scene);
// The showroom's textures sent up ahead, for the start-up screen before it.
void prepare_main_menu(engine::Runtime& rt);

}  // namespace scenes
