#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/gl/gl_texture.h"

namespace engine {

class Log;

// The interface's pictures on the GPU. The small ones (icons, panel shapes)
// are painted at start-up into one atlas, so a screen of buttons and icons
// draws in a batch or two (one that does not fit gets a texture of its own);
// larger ones (portraits, loading art) are painted and get a texture of their
// own the first time they are shown. No pixels stay on the CPU side.
class PictureTextures {
 public:
  static constexpr int kAtlasSize = 1024;
  static constexpr int kLargest = 128;  // pixels a side that still go in the atlas

  PictureTextures();

  struct Found {
    const GlTexture* texture = nullptr;  // null: no such picture
    glm::vec4 uv{0, 0, 1, 1};            // the picture's corners in its texture
    glm::ivec2 size{0};                  // in pixels
    int border = 0;                      // of a stretchable shape
  };
  // Nothing found for a name the book lacks; the log hears of each such name once.
  Found get(const std::string& name, Log* log);
  size_t gpu_bytes() const;
  size_t in_atlas() const;

 private:
  std::unique_ptr<GlTexture> atlas_;
  std::map<std::string, Found> found_;
  std::map<std::string, std::unique_ptr<GlTexture>> own_;
  std::set<std::string> missing_;
};

}  // namespace engine
