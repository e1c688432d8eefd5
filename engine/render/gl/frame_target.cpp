/*
 * Owns the framebuffers a frame passes through on its way to the window. Drawing goes to the draw
 * framebuffer; when that is multisampled, resolve() flattens it into a second one, and reading,
 * copying and presenting take whichever of the two finished() names. With samples on, resolve()
 * must therefore come after the last draw and before any of those. The methods change the current
 * framebuffer bindings and do not restore the earlier ones.
 */
#include "engine/render/gl/frame_target.h"

namespace engine {

namespace {

// Leaves the new renderbuffer bound; the caller attaches it and owns the name.
GLuint renderbuffer(GLenum format, glm::ivec2 size, int samples) {
  GLuint rb = 0;
  gl().GenRenderbuffers(1, &rb);
  gl().BindRenderbuffer(GL_RENDERBUFFER, rb);
  if (samples > 1)
    gl().RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  else
    gl().RenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  return rb;
}

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size, int samples, bool depth)
    : size_(glm::max(size, glm::ivec2(1))),
      asked_(samples > 1 ? samples : 0),
      samples_(asked_),
      depth_(depth) {
  gl().GenFramebuffers(1, &draw_fbo_);
  gl().BindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
  draw_colour_ = renderbuffer(GL_RGBA8, size_, samples_);
  gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, draw_colour_);
  attach_depth();
  // Only a multisampled target is retried. Colour and depth are both remade, because the
  // attachments of one framebuffer must agree in sample count.
  if (samples_ && gl().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // More samples than this GL gives: draw without them rather than not at all.
    GLuint rbs[] = {draw_colour_, draw_depth_};
    gl().DeleteRenderbuffers(2, rbs);
    samples_ = 0;
    draw_colour_ = renderbuffer(GL_RGBA8, size_, 0);
    gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                 draw_colour_);
    // The old name is already deleted, and attach_depth() sets a new one only when depth is
    // wanted.
    draw_depth_ = 0;
    attach_depth();
  }
  // Tests what was obtained, not what was asked for: after the fallback the draw framebuffer is
  // itself readable and needs no second one.
  if (samples_) {
    gl().GenFramebuffers(1, &resolve_fbo_);
    gl().BindFramebuffer(GL_FRAMEBUFFER, resolve_fbo_);
    resolve_colour_ = renderbuffer(GL_RGBA8, size_, 0);
    gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                 resolve_colour_);
  }
  gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::attach_depth() {
  if (!depth_) return;
  draw_depth_ = renderbuffer(GL_DEPTH_COMPONENT24, size_, samples_);
  gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, draw_depth_);
}

FrameTarget::~FrameTarget() {
  // The entry points are null until loaded, so without them there is nothing to call. Names still
  // 0 are ignored by the delete calls below.
  if (!gl().DeleteFramebuffers) return;
  GLuint fbos[] = {draw_fbo_, resolve_fbo_};
  GLuint rbs[] = {draw_colour_, draw_depth_, resolve_colour_};
  gl().DeleteFramebuffers(2, fbos);
  gl().DeleteRenderbuffers(3, rbs);
}

void FrameTarget::bind() const {
  gl().BindFramebuffer(GL_FRAMEBUFFER, draw_fbo_);
  gl().Viewport(0, 0, size_.x, size_.y);
}

void FrameTarget::resolve() const {
  if (!samples_) return;
  gl().BindFramebuffer(GL_READ_FRAMEBUFFER, draw_fbo_);
  gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_fbo_);
  // A multisample resolve needs source and destination rectangles of the same size, which both
  // framebuffers get from size_.
  gl().BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                       GL_NEAREST);
}

std::vector<uint8_t> FrameTarget::read_pixels() const {
  std::vector<uint8_t> px(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y) * 4);
  gl().BindFramebuffer(GL_READ_FRAMEBUFFER, finished());
  // Rows are packed with no padding, to match the buffer of width × height × 4 bytes; a 100 × 50
  // target gives 20000. The setting stays in force for later reads.
  gl().PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl().ReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

void FrameTarget::copy_to(const FrameTarget& other) const {
  gl().BindFramebuffer(GL_READ_FRAMEBUFFER, finished());
  gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, other.draw_fbo_);
  // The two sizes may differ, so the blit scales, with linear filtering to smooth it.
  gl().BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, other.size_.x, other.size_.y,
                       GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void FrameTarget::present(glm::ivec2 window, glm::ivec2 origin, glm::ivec2 size) const {
  gl().BindFramebuffer(GL_READ_FRAMEBUFFER, finished());
  gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Skipped when the frame covers the whole window. A 1080 × 608 frame at (0, 656) in a 1080 ×
  // 1920 window leaves 656 black rows below and above.
  if (origin != glm::ivec2(0) || size != window) {
    // The bars beside a screen drawn the other way up.
    gl().Viewport(0, 0, window.x, window.y);
    gl().ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl().Clear(GL_COLOR_BUFFER_BIT);
  }
  gl().BlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + size.x,
                       origin.y + size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Binds the window for both reading and drawing, so this target is no longer the current one.
  gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
