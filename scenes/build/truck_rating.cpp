/*
 * Turns a truck's data sheet from tonnes, horsepower and km/h into the kilograms, watts and metres
 * per second its body and drivetrain take.
 */
#include "scenes/build/truck_rating.h"

#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "game/core/truck_sheets.h"

namespace scenes {

namespace {
constexpr float kWattsPerHorsepower = 745.7f;
}  // namespace

void rate_city_truck(engine::Vehicle& vehicle, int index) {
  // Indexes start at 0, sheets at 1.
  const game::TruckSheet* sheet = game::truck_sheet(index + 1);
  if (!sheet) return;
  float mass = sheet->weight * 1000.0f;
  if (engine::Body* body = vehicle.body()) body->set_mass(mass);
  vehicle.drivetrain.rate(static_cast<float>(sheet->power) * kWattsPerHorsepower,
                          static_cast<float>(sheet->top_speed) / 3.6f, mass);
}

}  // namespace scenes
