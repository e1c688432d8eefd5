#pragma once
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class TextureLibrary;

// The game's built-in textures. They are painted once per run and shared by
// every runtime's library: the first library they are added to starts a
// worker thread painting them all (during the start-up screen, as the menu
// music is made), so a scene that opens later only looks them up.
class StockTextures {
 public:
  static void add_to(TextureLibrary& library);
  // The painted texture; painted here when the worker has not finished it
  // (never waiting for the worker). Null for an unknown name.
  static TexturePtr painted(const std::string& name);
  static void paint_in_background();
  // Those painted so far (never painting or waiting).
  static std::vector<TexturePtr> all_made();
  // Paint liveries for truck bodies.
  static const std::vector<std::string>& livery_names();
  // Everything registered.
  static const std::vector<std::string>& names();
};

}  // namespace engine
