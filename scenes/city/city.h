#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The city career's mission scene "city": the city, the thirty mission
// layouts, the five trucks and the driving HUD.
void build_city(engine::Scene& scene);

}  // namespace scenes
