#pragma once
#include <map>
#include <string>

#include "engine/render/material.h"

namespace engine {
class Runtime;
class TextureLibrary;
}  // namespace engine

namespace scenes {

// The district's materials by the names the layout files use, made once per
// scene build and shared by every renderer that names them.
class Palette {
 public:
  // Adds the street's textures to the library, which some of its materials wear.
  explicit Palette(engine::TextureLibrary& textures);
  // For a scene built from the palette, before it opens: its street surfaces
  // painted on a worker (once a run), and its textures sent up to the GPU a
  // few a frame as each is painted.
  static void prepare(engine::Runtime& rt);
  // A fault for a name the palette does not know, so a typo in a layout is found.
  engine::MaterialPtr get(const std::string& name);
  bool knows(const std::string& name) const;

 private:
  engine::TextureLibrary& textures_;
  std::map<std::string, engine::MaterialPtr> made_;
};

}  // namespace scenes
