#pragma once

namespace engine {

// How a phone player steers: on-screen buttons, tilting the device, or an
// on-screen wheel. The keyboard works in every mode.
enum class InputMode { kButtons, kTilt, kWheel };

}  // namespace engine
