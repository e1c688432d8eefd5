#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// "Splash": the title screen, the first-run welcome with its privacy link, and
// the loading curtain on the way to "MainMenu".
void build_splash(engine::Scene& scene);

}  // namespace scenes
