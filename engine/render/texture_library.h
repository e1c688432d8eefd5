#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Textures by name; like the clip library, stock textures are recipes made
// on first use.
class TextureLibrary {
 public:
  using Recipe = std::function<Texture()>;
  // Hands out a texture made elsewhere (and maybe shared), on first use.
  using Source = std::function<TexturePtr()>;
  void add(TexturePtr texture);
  void add_recipe(const std::string& name, Recipe recipe);
  void add_source(const std::string& name, Source source);
  bool has(const std::string& name) const { return made_.count(name) || recipes_.count(name); }
  TexturePtr find(const std::string& name);  // null when unknown
  TexturePtr get(const std::string& name);   // a fault when unknown
  std::vector<std::string> names() const;

 private:
  std::map<std::string, TexturePtr> made_;
  std::map<std::string, Source> recipes_;
};

}  // namespace engine
