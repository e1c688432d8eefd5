#include "engine/render/gl/picture_textures.h"

#include "engine/render/pictures/picture_book.h"
#include "engine/runtime/log.h"

namespace engine {

PictureTextures::Found PictureTextures::get(const std::string& name, Log* log) {
  const Picture* p = book_.find(name);
  if (!p) {
    if (log && missing_.insert(name).second) log->write("no picture named '" + name + "'");
    return {};
  }
  auto it = uploaded_.find(name);
  if (it == uploaded_.end()) {
    GlTexture::Options o;
    // Nine-sliced shapes stretch their middles: no mip levels to blur the corners.
    o.mipmaps = p->border == 0;
    it = uploaded_
             .emplace(name, std::make_unique<GlTexture>(p->width, p->height, p->pixels.data(), o))
             .first;
  }
  return {p, it->second.get()};
}

size_t PictureTextures::gpu_bytes() const {
  size_t n = 0;
  for (auto& [name, t] : uploaded_) n += t->bytes();
  return n;
}

}  // namespace engine
