#include "engine/render/mesh_renderer.h"

#include "engine/runtime/fault.h"

namespace engine {

MeshRenderer::MeshRenderer(Primitive m, MaterialPtr material) : mesh(m) {
  if (material) materials_.push_back(std::move(material));
}

const MaterialPtr& MeshRenderer::material_ptr() const {
  static const MaterialPtr none;
  return materials_.empty() ? none : materials_.front();
}

Material& MeshRenderer::material() const {
  if (materials_.empty() || !materials_.front()) throw MissingReference("material");
  return *materials_.front();
}

void MeshRenderer::set_material(MaterialPtr m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_.front() = std::move(m);
}

std::string MeshRenderer::describe() const {
  std::string out = std::string("mesh ") + primitive_name(mesh);
  for (const auto& m : materials_) out += " " + (m ? m->describe() : std::string("(no material)"));
  if (skyline) out += " skyline";
  if (!enabled) out += " disabled";
  return out;
}

}  // namespace engine
