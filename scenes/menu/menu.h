#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Menu": the city career's garage menu over a 3D workshop: privacy notice,
// intro, main menu, profile, settings, truck store and paint shop, the modes
// and the mission and traffic-mode lists.
void build_menu(engine::Scene& scene);

}  // namespace scenes
