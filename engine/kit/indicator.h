#pragma once

namespace engine {

// What the turn indicators show, and the dashboard buttons that change it.
enum class Indicator { kOff, kLeft, kRight, kHazard };
enum class IndicatorButton { kLeft, kRight, kHazard };

}  // namespace engine
