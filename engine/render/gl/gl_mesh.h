#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/gl_api.h"

namespace engine {

// Triangles on the GPU: position (location 0), normal (1) and texture
// coordinate (2), indexed.
class GlMesh {
 public:
  GlMesh(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
         const std::vector<glm::vec2>& uvs, const std::vector<uint32_t>& indices);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void draw() const;
  // Draws `count` copies, each reading kInstanceFloats floats from `buffer`
  // (starting at byte `offset`) as attributes 3 … 8: the model matrix's four
  // columns, the colour, and glow (rgb) with gloss (a); then one float
  // (attribute 9): 1 when the copy receives shadows; then the normal matrix's
  // three columns (attributes 10 … 12), worked out once a copy, not a vertex.
  static constexpr int kInstanceFloats = 34;
  void draw_instanced(GLuint buffer, size_t offset, GLsizei count) const;
  // The sphere around the mesh's own origin that holds every vertex.
  float radius() const { return radius_; }
  size_t triangles() const { return static_cast<size_t>(count_) / 3; }
  size_t bytes() const { return bytes_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
  float radius_ = 0;
  size_t bytes_ = 0;
};

}  // namespace engine
