/*
 * Keeps each name in one of two maps, finished textures or sources still to run; find() moves an
 * entry from the second to the first on first use.
 */
#include "engine/render/texture_library.h"

#include <algorithm>

#include "engine/runtime/fault.h"

namespace engine {

void TextureLibrary::add(TexturePtr texture) {
  if (!texture) return;
  recipes_.erase(texture->name());
  made_[texture->name()] = std::move(texture);
}

void TextureLibrary::add_recipe(const std::string& name, Recipe recipe) {
  add_source(name, [recipe = std::move(recipe)] { return Texture::painted(recipe); });
}

void TextureLibrary::add_source(const std::string& name, Source source) {
  // find() looks here first, so an old texture left in place would hide the new source.
  made_.erase(name);
  recipes_[name] = std::move(source);
}

TexturePtr TextureLibrary::find(const std::string& name) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  auto r = recipes_.find(name);
  if (r == recipes_.end()) return nullptr;
  // Run before the erase: if it throws, the source stays and the next find() tries again.
  TexturePtr texture = r->second();
  recipes_.erase(r);
  made_[name] = texture;
  return texture;
}

TexturePtr TextureLibrary::get(const std::string& name) {
  if (auto t = find(name)) return t;
  throw MissingReference("texture '" + name + "'");
}

std::vector<std::string> TextureLibrary::names() const {
  std::vector<std::string> out;
  // No name is in both maps, so none is listed twice.
  for (auto& [n, t] : made_) out.push_back(n);
  for (auto& [n, r] : recipes_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
