#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/gl/gl_api.h"

namespace engine {

// A 2D texture on the GPU: RGBA8 or one coverage channel (R8).
class GlTexture {
 public:
  enum class Format { rgba, coverage };
  struct Options {
    Format format = Format::rgba;
    bool mipmaps = true;
    bool smooth = true;  // linear filtering (else nearest)
    bool repeat = false;
  };

  // Rows from the bottom; null pixels leave it cleared to zero.
  GlTexture(int width, int height, const uint8_t* pixels, Options options);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // Replaces rows [row, row + count) with tightly packed pixels.
  void update_rows(int row, int count, const uint8_t* pixels);
  void bind(int unit) const;
  GLuint id() const { return id_; }
  glm::ivec2 size() const { return {width_, height_}; }
  size_t bytes() const;

 private:
  GLuint id_ = 0;
  int width_, height_;
  Options options_;
};

}  // namespace engine
