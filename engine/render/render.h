#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/fog.h"
#include "engine/render/mesh_grid.h"
#include "engine/render/sky_material.h"
#include "engine/render/texture_library.h"
#include "engine/runtime/entity_id.h"
#include "engine/runtime/system.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class Runtime;

// The look of the loaded scene that is not on any one entity: the sky, the
// ambient light and fog, plus the texture library and lookups of the scene's
// cameras, lights and renderers. A drawing back end reads all of it each
// frame; headless runs keep it for tests and dumps. Sky, ambient and fog go
// back to their defaults whenever a scene unloads, so each scene sets its own.
class Render : public System {
 public:
  explicit Render(Runtime& runtime);
  // Provides a new Render to the runtime and adds it to the frame.
  static Render& install(Runtime& runtime);

  // The current sky; a fault when a scene has set none.
  SkyMaterial& sky() const;
  const SkyPtr& sky_ptr() const { return sky_; }
  void set_sky(SkyPtr sky) { sky_ = std::move(sky); }
  glm::vec4 ambient() const { return ambient_; }
  void set_ambient(glm::vec4 c) { ambient_ = c; }
  Fog& fog() { return fog_; }
  const Fog& fog() const { return fog_; }

  TextureLibrary& textures() { return textures_; }

  // Textures the scene likely to come next draws, by a finder that returns
  // those painted so far (never waiting): a drawing back end uploads a few a
  // frame, so that scene's first frame finds them on the GPU. Finders are let
  // go when a scene unloads (the scene that draws what is left uploads it).
  using Painted = std::function<std::vector<TexturePtr>()>;
  void upload_ahead(Painted painted) { ahead_.push_back(std::move(painted)); }
  std::vector<Painted>& uploads_ahead() { return ahead_; }

  // Of the loaded scene, in scene order; only shown and enabled ones.
  std::vector<Camera*> cameras() const;
  std::vector<Light*> lights() const;
  std::vector<MeshRenderer*> renderers() const;
  Camera* main_camera() const;  // null when there is none
  // The loaded scene's shown renderers binned where they stand, for a drawing
  // back end's views: laid out the first time it is asked for in a scene, then
  // kept, and brought up to date with what moved each time it is asked for.
  MeshGrid& mesh_grid() const;
  // Called by renderers as they come and go.
  void renderer_shown(MeshRenderer& r);
  void renderer_hidden(MeshRenderer& r);

  // Lines about the scene-wide settings, for --dump.
  std::vector<std::string> describe() const;

  void scene_unloading(Runtime&) override { reset(); }

 private:
  void reset();
  template <class T>
  std::vector<T*> live() const;

  Runtime& runtime_;
  SkyPtr sky_;
  glm::vec4 ambient_{0.4f, 0.42f, 0.45f, 1.0f};
  Fog fog_;
  TextureLibrary textures_;
  mutable MeshGrid grid_;
  mutable bool grid_on_ = false;
  mutable std::vector<EntityId> moved_;
  std::vector<Painted> ahead_;
};

}  // namespace engine
