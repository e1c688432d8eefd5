#pragma once
#include "engine/render/gl/gl_api.h"

namespace engine {

// The sun's depth picture of the scene around the camera, sampled with
// depth comparison (the hardware filters the edges).
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  int size() const { return size_; }
  // Binds it for drawing depth into, viewport and all.
  void begin() const;
  void bind_texture(int unit) const;

 private:
  int size_;
  GLuint fbo_ = 0, texture_ = 0;
};

}  // namespace engine
