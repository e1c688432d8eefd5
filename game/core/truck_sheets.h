#pragma once

namespace game {

// The city career's five trucks as their data sheets give them. The store
// shows and sells from these, and the driving scenes tune each truck's
// engine, governor and weight from them, so what a sheet says is how the
// truck drives.
struct TruckSheet {
  int price;      // coins; 0 for the free first truck
  int power;      // horsepower
  int top_speed;  // km/h
  float weight;   // tonnes
};

inline constexpr int kCityTrucks = 5;
inline constexpr TruckSheet kTruckSheets[kCityTrucks] = {{0, 320, 110, 7.5f},
                                                         {45000, 380, 118, 8.2f},
                                                         {55000, 430, 124, 8.8f},
                                                         {62000, 490, 130, 9.4f},
                                                         {68000, 560, 138, 10.1f}};

// The sheet of truck k (1 ... 5); nullptr for any other number.
inline const TruckSheet* truck_sheet(int k) {
  return k >= 1 && k <= kCityTrucks ? &kTruckSheets[k - 1] : nullptr;
}

}  // namespace game
