/*
 * Packs separate vertex arrays into one interleaved buffer, uploads it with its indices, and draws
 * it singly or in instanced copies. The constructor records the layout in a vertex array object,
 * so drawing only has to bind that; per-copy attributes are pointed at the caller's buffer on each
 * instanced draw.
 */
#include "engine/render/gl/gl_mesh.h"

#include <algorithm>

namespace engine {

GlMesh::GlMesh(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
               const std::vector<glm::vec2>& uvs, const std::vector<uint32_t>& indices) {
  constexpr int kFloats = 8;
  std::vector<float> v;
  v.reserve(positions.size() * kFloats);
  for (size_t i = 0; i < positions.size(); ++i) {
    // Short normal or texture coordinate arrays are allowed: missing normals point up and missing
    // coordinates are zero.
    glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
    glm::vec2 t = i < uvs.size() ? uvs[i] : glm::vec2(0);
    v.insert(v.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y});
    radius_ = std::max(radius_, glm::length(positions[i]));
  }
  count_ = static_cast<GLsizei>(indices.size());
  gl().GenVertexArrays(1, &vao_);
  gl().BindVertexArray(vao_);
  gl().GenBuffers(1, &vbo_);
  gl().BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl().BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                  GL_STATIC_DRAW);
  gl().GenBuffers(1, &ibo_);
  // The vertex array remembers this binding, so it must be bound first and unbound before the
  // index buffer is.
  gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl().BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                  GL_STATIC_DRAW);
  const GLsizei stride = kFloats * sizeof(float);
  auto attribute = [&](GLuint at, GLint size, size_t offset) {
    gl().EnableVertexAttribArray(at);
    gl().VertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<const void*>(offset * sizeof(float)));
  };
  // Offsets count floats within the 8-float vertex: the normal starts at byte 12, the texture
  // coordinate at byte 24, and the next vertex at byte 32.
  attribute(0, 3, 0);
  attribute(1, 3, 3);
  attribute(2, 2, 6);
  gl().BindVertexArray(0);
  bytes_ = v.size() * sizeof(float) + indices.size() * sizeof(uint32_t);
}

GlMesh::~GlMesh() {
  if (!gl().DeleteBuffers) return;
  gl().DeleteVertexArrays(1, &vao_);
  gl().DeleteBuffers(1, &vbo_);
  gl().DeleteBuffers(1, &ibo_);
}

void GlMesh::draw_instanced(GLuint buffer, size_t offset, GLsizei count) const {
  gl().BindVertexArray(vao_);
  gl().BindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  struct Part {
    GLint size;
    size_t first;  // float
  };
  // Size and first float of attributes 3 to 12. The last starts at float 31 and takes 3, which
  // ends at kInstanceFloats; change both together, along with whatever fills the buffer.
  const Part parts[] = {{4, 0},  {4, 4},  {4, 8},  {4, 12}, {4, 16},
                        {4, 20}, {1, 24}, {3, 25}, {3, 28}, {3, 31}};
  for (GLuint i = 0; i < 10; ++i) {
    GLuint at = 3 + i;
    gl().EnableVertexAttribArray(at);
    gl().VertexAttribPointer(
        at, parts[i].size, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<const void*>(offset + parts[i].first * sizeof(float)));
    // Steps the attribute once per copy instead of once per vertex.
    gl().VertexAttribDivisor(at, 1);
  }
  gl().DrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

void GlMesh::draw() const {
  gl().BindVertexArray(vao_);
  gl().DrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
