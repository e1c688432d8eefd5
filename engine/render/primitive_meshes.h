#pragma once
#include "engine/render/mesh_data.h"
#include "engine/render/primitive.h"

namespace engine {

// Builds the primitive meshes once and hands out the shared copies.
class PrimitiveMeshes {
 public:
  static const MeshData& get(Primitive p);
  static MeshData build(Primitive p);

 private:
  static MeshData box();
  static MeshData plane();
  static MeshData tube(glm::vec3 axis, float radius, float length, int segments, bool wheel);
  static MeshData sphere(int slices, int stacks);
  static MeshData cone(int segments);
};

}  // namespace engine
