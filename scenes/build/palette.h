#pragma once
#include <map>
#include <string>

#include "engine/render/material.h"

namespace engine {
class TextureLibrary;
}

namespace scenes {

// The district's materials by the names the layout files use, made once per
// scene build and shared by every renderer that names them.
class Palette {
 public:
  // Adds the street's textures to the library, which some of its materials wear.
  explicit Palette(engine::TextureLibrary& textures);
  // A fault for a name the palette does not know, so a typo in a layout is found.
  engine::MaterialPtr get(const std::string& name);
  bool knows(const std::string& name) const;

 private:
  engine::TextureLibrary& textures_;
  std::map<std::string, engine::MaterialPtr> made_;
};

}  // namespace scenes
