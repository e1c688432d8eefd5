#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// The city career's mission scene "city": the city, the thirty mission
// layouts, the five trucks and the driving HUD.
void build_city(engine::Scene& scene);
// Paints the city's surfaces and signs and makes the effect sounds on workers,
// for the garage menu to start while the player picks a mission.
void prepare_city(engine::Runtime& rt);

}  // namespace scenes
