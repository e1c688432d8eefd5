#pragma once

namespace engine {

// The on-screen driving buttons.
enum class Pedal { kLeft, kRight, kGas, kBrake, kHandbrake };

}  // namespace engine
