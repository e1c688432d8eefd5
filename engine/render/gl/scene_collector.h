#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/scene_view.h"
#include "engine/render/texture.h"

namespace engine {

class MeshRenderer;
class Render;
struct QualityLevel;

// Reads the loaded scene's cameras, lights, sky, ambient and fog into a
// SceneView, with the mesh renderers some camera or the sun's shadow map may
// take in (found by cell in the render grid, in scene order), uploading each
// primitive mesh once and each texture the first time a renderer showing it
// is shown.
class SceneCollector {
 public:
  SceneCollector();
  ~SceneCollector();

  // `frame` is the drawing's size in pixels (for the cameras' aspect).
  void collect(const Render& render, const QualityLevel& quality, glm::ivec2 frame, SceneView& out);
  // Textures of materials that are gone are let go here.
  void forget_unused();
  size_t texture_count() const { return textures_.size(); }
  size_t gpu_bytes() const;
  // Renderers whose bounds the last gathering tested (the rest were passed
  // over by cell).
  size_t tested() const { return tested_; }

  // Puts a texture on the GPU ahead of its first draw; false when it was there already.
  bool upload(const TexturePtr& t, int divisor);
  const GlTexture* texture(const TexturePtr& t, int divisor);
  const GlMesh& mesh(int primitive);

 private:
  std::array<std::unique_ptr<GlMesh>, 8> meshes_;
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    std::unique_ptr<GlTexture> gpu;
    int divisor;
  };
  std::map<const Texture*, Uploaded> textures_;
  std::vector<MeshRenderer*> found_;
  size_t tested_ = 0;
};

}  // namespace engine
