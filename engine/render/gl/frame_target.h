#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/gl_api.h"

namespace engine {

// Where a frame is drawn: our own colour and depth buffers at the window's
// pixel size (multisampled when asked), so a screenshot reads exactly what the
// player sees whatever the window system gives us, and the frame is then
// copied to the window. A target only the interface is drawn on (the 3D came
// from a smaller one) needs no depth buffer and gets none.
class FrameTarget {
 public:
  FrameTarget(glm::ivec2 size, int samples, bool depth = true);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  glm::ivec2 size() const { return size_; }
  // As asked for: the GL may have given fewer (then none at all).
  int samples() const { return asked_; }
  bool has_depth() const { return depth_; }
  void bind() const;
  // Resolves the samples; after it, read_pixels and present see the frame.
  void resolve() const;
  // RGBA8, rows from the bottom.
  std::vector<uint8_t> read_pixels() const;
  // Stretches the resolved frame over another target's (the 3D drawn at a
  // lower resolution, under a full-size interface).
  void copy_to(const FrameTarget& other) const;
  // Copies the resolved frame to the window's own framebuffer.
  // Onto the window: into `at` (origin, size in window pixels), the rest black.
  void present(glm::ivec2 window_pixels, glm::ivec2 origin, glm::ivec2 size) const;

 private:
  void attach_depth();
  GLuint finished() const { return samples_ ? resolve_fbo_ : draw_fbo_; }
  glm::ivec2 size_;
  int asked_;
  int samples_;
  bool depth_;
  GLuint draw_fbo_ = 0, draw_colour_ = 0, draw_depth_ = 0;
  GLuint resolve_fbo_ = 0, resolve_colour_ = 0;  // only when multisampled
};

}  // namespace engine
