/*
 * Owns one GL texture name from construction to destruction. The constructor uploads the full-size
 * level and fixes filtering and wrapping; later row updates keep the same storage and rebuild the
 * smaller levels. Both leave the texture bound on whichever unit was active, while bind chooses
 * the unit first, so callers bind again before drawing.
 */
#include "engine/render/gl/gl_texture.h"

namespace engine {

namespace {
GLenum format_of(GlTexture::Format f) { return f == GlTexture::Format::rgba ? GL_RGBA : GL_RED; }
GLenum internal_of(GlTexture::Format f) { return f == GlTexture::Format::rgba ? GL_RGBA8 : GL_R8; }
}  // namespace

GlTexture::GlTexture(int width, int height, const uint8_t* pixels, Options options)
    : width_(width), height_(height), options_(options) {
  gl().GenTextures(1, &id_);
  gl().BindTexture(GL_TEXTURE_2D, id_);
  // Rows come without padding. At GL's default alignment of 4, a coverage row 5 pixels wide would
  // be read as 8 bytes and the picture would skew.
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
  if (options.mipmaps) gl().GenerateMipmap(GL_TEXTURE_2D);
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
  // The smaller levels add 1/4 + 1/16 + ... of the base, about a third: 1024 x 1024 RGBA is
  // 4194304 bytes, counted as 5592405.
  return options_.mipmaps ? base * 4 / 3 : base;
}

}  // namespace engine
