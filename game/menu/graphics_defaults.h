#pragma once

namespace game {

// What the garage menu picks from the device's memory (MB) when it opens: the
// graphics quality level and the driving scene's far-distance class.
struct CityGraphics {
  int quality;
  int camfar;
};

// More than 3072 MB: level 2, class 2; 2051 ... 3072: 1 and 1; up to 2050: 0
// and 0. Every size gets a class, so a device with exactly 2050 or 3072 MB
// never drives with a far distance left over from an earlier visit.
CityGraphics city_graphics_for_memory(long long megabytes);

}  // namespace game
