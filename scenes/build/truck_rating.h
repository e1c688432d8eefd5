#pragma once

namespace engine {
class Vehicle;
}

namespace scenes {

// Rates city truck `index` (0 ... 4) from its data sheet: its weight, its
// engine's power and its governed top speed, so it drives as the store says.
void rate_city_truck(engine::Vehicle& vehicle, int index);

}  // namespace scenes
