#pragma once
#include <string>
#include <vector>

namespace engine {
class ClipLibrary;
}  // namespace engine

namespace scenes {

// The game's built-in sounds, registered by name as recipes: each is made the
// first time something plays it.
class SoundBank {
 public:
  static void add_to(engine::ClipLibrary& library);
  // Makes them the sounds every new sound service starts with.
  static void add_to_stock();
  // Effect names: engine_hum (loop), engine_start, horn, hitch, coin, reward,
  // beep, air_brake.
  static const std::vector<std::string>& effect_names();
  // Background tracks in playlist order; each loops and lasts a minute or more.
  static const std::vector<std::string>& music_names();
};

}  // namespace scenes
