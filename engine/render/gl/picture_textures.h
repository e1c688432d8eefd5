#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/gl/gl_texture.h"

namespace engine {

class Log;
class PictureBook;
struct Picture;

// The interface's pictures on the GPU, uploaded the first time each is shown.
class PictureTextures {
 public:
  explicit PictureTextures(const PictureBook& book) : book_(book) {}

  struct Found {
    const Picture* picture = nullptr;
    const GlTexture* texture = nullptr;
  };
  // Nothing found for a name the book lacks; the log hears of each such name once.
  Found get(const std::string& name, Log* log);
  size_t gpu_bytes() const;

 private:
  const PictureBook& book_;
  std::map<std::string, std::unique_ptr<GlTexture>> uploaded_;
  std::set<std::string> missing_;
};

}  // namespace engine
