#pragma once
#include <string>
#include <vector>

namespace engine {

class TextureLibrary;

// The game's built-in textures, registered by name as recipes.
class StockTextures {
 public:
  static void add_to(TextureLibrary& library);
  // Paint liveries for truck bodies.
  static const std::vector<std::string>& livery_names();
  // Everything registered.
  static const std::vector<std::string>& names();
};

}  // namespace engine
