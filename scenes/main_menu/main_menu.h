#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "MainMenu": the semi-truck career's hub over a 3D showroom floor: main menu,
// mode selection, settings, and the showroom on the first mode panel.
void build_main_menu(engine::Scene& scene);

}  // namespace scenes
