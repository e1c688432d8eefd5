/*
 * Owns a square depth texture and the framebuffer that draws into it. A pass calls begin, draws
 * its casters, and later binds the texture for lookups; begin neither clears the depth nor
 * remembers the framebuffer bound before, so the caller handles both.
 */
#include "engine/render/gl/shadow_map.h"

namespace engine {

ShadowMap::ShadowMap(int size) : size_(size) {
  gl().GenTextures(1, &texture_);
  gl().BindTexture(GL_TEXTURE_2D, texture_);
  // Sixteen bits a texel: half the memory of 24 (stored in 32), and over the
  // few hundred metres the map spans still finer than the bias it needs.
  gl().TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                  GL_UNSIGNED_SHORT, nullptr);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup return the result of a depth comparison, as sampler2DShadow requires: 1 where
  // the point is no farther than the stored depth.
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl().TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl().GenFramebuffers(1, &fbo_);
  gl().BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl().FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, a draw buffer still naming one would leave the framebuffer
  // incomplete on desktop GL.
  GLenum none = GL_NONE;
  gl().DrawBuffers(1, &none);
  gl().ReadBuffer(GL_NONE);
  gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  if (!gl().DeleteFramebuffers) return;
  gl().DeleteFramebuffers(1, &fbo_);
  gl().DeleteTextures(1, &texture_);
}

void ShadowMap::begin() const {
  gl().BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl().Viewport(0, 0, size_, size_);
}

void ShadowMap::bind_texture(int unit) const {
  gl().ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  gl().BindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
