#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// How a surface looks: a main colour (tinting the main texture), an emission
// that makes it glow (emission colour times the emission texture, when on),
// and a gloss. Shared: every renderer holding the same material changes with
// it, which is how a paint shop recolours a truck and its parts at once.
class Material {
 public:
  explicit Material(std::string name = "material", glm::vec4 colour = glm::vec4(1.0f))
      : name_(std::move(name)), colour_(colour) {}

  const std::string& name() const { return name_; }
  glm::vec4 colour() const { return colour_; }
  void set_colour(glm::vec4 c) { colour_ = c, ++version_; }
  const TexturePtr& texture() const { return texture_; }
  void set_texture(TexturePtr t) { texture_ = std::move(t), ++version_; }
  const TexturePtr& emission_texture() const { return emission_texture_; }
  void set_emission_texture(TexturePtr t) { emission_texture_ = std::move(t), ++version_; }
  bool emission() const { return emission_; }
  void set_emission(bool on) { emission_ = on, ++version_; }
  glm::vec4 emission_colour() const { return emission_colour_; }
  void set_emission_colour(glm::vec4 c) { emission_colour_ = c, ++version_; }
  float gloss() const { return gloss_; }
  void set_gloss(float g) { gloss_ = glm::clamp(g, 0.0f, 1.0f), ++version_; }
  // Bumped by every change, so a drawing back end can tell when to refresh.
  uint64_t version() const { return version_; }

  std::string describe() const;

 private:
  std::string name_;
  glm::vec4 colour_;
  TexturePtr texture_;
  TexturePtr emission_texture_;
  bool emission_ = false;
  glm::vec4 emission_colour_{1.0f};  // white: switching emission on shows the texture's glow
  float gloss_ = 0.3f;
  uint64_t version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
