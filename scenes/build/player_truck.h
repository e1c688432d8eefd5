#pragma once

namespace engine {
class Scene;
class Vehicle;
}  // namespace engine

namespace scenes {

class Shapes;

// The city's daytime: sky, ambient light, haze and a sun casting soft shadows.
void city_daylight(engine::Scene& scene);

// City truck `index` (0 ... 4) as the player drives it: the vehicle with its
// model, tag and layer "Player", and its engine hum; parked off the map and
// hidden until a scene shows the chosen one.
engine::Vehicle& player_truck(Shapes& shapes, int index);

}  // namespace scenes
