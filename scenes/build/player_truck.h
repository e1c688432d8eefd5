#pragma once

namespace engine {
class Scene;
class Vehicle;
}  // namespace engine

namespace scenes {

class Shapes;

// The city's daytime: sky, ambient light, haze and a sun casting soft shadows.
// The traffic mode's short runs sit in a thicker haze than the whole city,
// whose landmarks show from across it.
constexpr float kTrafficHaze = 0.003f, kCityHaze = 0.0011f;
void city_daylight(engine::Scene& scene, float haze);

// City truck `index` (0 ... 4) as the player drives it: the vehicle with its
// model, tag and layer "Player", and its engine hum; parked off the map and
// hidden until a scene shows the chosen one.
engine::Vehicle& player_truck(Shapes& shapes, int index);

}  // namespace scenes
