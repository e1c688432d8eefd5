/*
 * Creates a GL texture from tightly packed bytes, sets its filters and wrapping, and fills its mip
 * chain. Given pixels, the constructor shrinks them level by level through halved(); without them,
 * and after update_rows(), the driver builds the levels. The constructor and update_rows() bind
 * the texture to whichever unit is active and leave it there, so bind() has to follow them before
 * drawing.
 */
#include "engine/render/gl/gl_texture.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
GLenum format_of(GlTexture::Format f) { return f == GlTexture::Format::rgba ? GL_RGBA : GL_RED; }
GLenum internal_of(GlTexture::Format f) { return f == GlTexture::Format::rgba ? GL_RGBA8 : GL_R8; }

// The next mip level down: each texel the mean of the (up to) 2×2 above it.
std::vector<uint8_t> halved(const uint8_t* px, int w, int h, int texel, int* nw, int* nh) {
  *nw = std::max(1, w / 2);
  *nh = std::max(1, h / 2);
  std::vector<uint8_t> out(static_cast<size_t>(*nw * *nh * texel));
  for (int y = 0; y < *nh; ++y) {
    // The clamps matter when a side is already 1: a 4×1 image reads row 0 twice. An odd side above
    // 1 loses its last texel: width 5 gives 2, read from columns 0 to 3.
    int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
    for (int x = 0; x < *nw; ++x) {
      int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
      for (int c = 0; c < texel; ++c) {
        auto at = [&](int xx, int yy) { return px[(yy * w + xx) * texel + c]; };
        int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11, not 10.
        out[static_cast<size_t>((y * *nw + x) * texel + c)] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}
}  // namespace

GlTexture::GlTexture(int width, int height, const uint8_t* pixels, Options options)
    : width_(width), height_(height), options_(options) {
  gl().GenTextures(1, &id_);
  gl().BindTexture(GL_TEXTURE_2D, id_);
  // By default GL takes rows as padded to 4 bytes, so a coverage row 5 wide would be read as 8.
  gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl().TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_of(options.format)), width, height,
                  0, format_of(options.format), GL_UNSIGNED_BYTE, pixels);
  GLint mag = options.smooth ? GL_LINEAR : GL_NEAREST;
  GLint min = options.mipmaps
                  ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                  : mag;
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (!options.mipmaps) return;
  if (!pixels) {
    gl().GenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  // The smaller levels are made here rather than by the driver: a software
  // driver compiles a blit program for each new texture it shrinks, tens of
  // ms at a scene's first frame; averaging on the CPU is a fraction of one.
  const int texel = options.format == Format::rgba ? 4 : 1;
  std::vector<uint8_t> level;
  const uint8_t* above = pixels;
  int w = width, h = height;
  // Runs down to 1×1, as a complete chain needs: 8×2 gives 4×1, 2×1 and 1×1 as levels 1 to 3.
  for (int i = 1; w > 1 || h > 1; ++i) {
    int nw = 0, nh = 0;
    // From the second pass on, above points into level; halved() has finished reading it before
    // the assignment replaces it.
    level = halved(above, w, h, texel, &nw, &nh);
    gl().TexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(internal_of(options.format)), nw, nh, 0,
                    format_of(options.format), GL_UNSIGNED_BYTE, level.data());
    above = level.data(), w = nw, h = nh;
  }
}

GlTexture::~GlTexture() {
  if (id_ && gl().DeleteTextures) gl().DeleteTextures(1, &id_);
}

void GlTexture::update_rows(int row, int count, const uint8_t* pixels) {
  if (count <= 0) return;
  gl().BindTexture(GL_TEXTURE_2D, id_);
  gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl().TexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width_, count, format_of(options_.format),
                     GL_UNSIGNED_BYTE, pixels);
  if (options_.mipmaps) gl().GenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::bind(int unit) const {
  gl().ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  gl().BindTexture(GL_TEXTURE_2D, id_);
}

size_t GlTexture::bytes() const {
  size_t texel = options_.format == Format::rgba ? 4 : 1;
  size_t base = static_cast<size_t>(width_) * static_cast<size_t>(height_) * texel;
  // Each level holds about a quarter of the one above, and 1 + 1/4 + 1/16 … nears 4/3: a 256×256
  // RGBA texture counts 349525 bytes for a base of 262144.
  return options_.mipmaps ? base * 4 / 3 : base;
}

}  // namespace engine
