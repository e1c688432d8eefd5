/*
 * Holds a renderer's materials and tells the runtime's Render service when the renderer comes and
 * goes, so the service's grid can follow. A change of skyline is passed on as a hide and then a
 * show.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/runtime.h"

namespace engine {

MeshRenderer::MeshRenderer(Primitive m, MaterialPtr material) : mesh(m) {
  if (material) materials_.push_back(std::move(material));
}

const MaterialPtr& MeshRenderer::material_ptr() const {
  // Kept for the whole run, because a reference is returned and must outlive the call when there
  // are no materials.
  static const MaterialPtr none;
  return materials_.empty() ? none : materials_.front();
}

Material& MeshRenderer::material() const {
  // An empty first slot counts as missing too: set_material stores a null pointer as it comes,
  // while the constructor drops one.
  if (materials_.empty() || !materials_.front()) throw MissingReference("material");
  return *materials_.front();
}

void MeshRenderer::set_material(MaterialPtr m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_.front() = std::move(m);
}

void MeshRenderer::set_skyline(bool on) {
  if (on == skyline_) return;
  Render* render = is_live() ? runtime().find_service<Render>() : nullptr;
  // Out under the old flag and back in under the new one, so the flag does not change while the
  // grid holds the renderer.
  if (render) render->renderer_hidden(*this);
  skyline_ = on;
  if (render) render->renderer_shown(*this);
}

void MeshRenderer::on_shown() {
  if (Render* render = runtime().find_service<Render>()) render->renderer_shown(*this);
}

void MeshRenderer::on_hidden() {
  if (Render* render = runtime().find_service<Render>()) render->renderer_hidden(*this);
}

std::string MeshRenderer::describe() const {
  std::string out = std::string("mesh ") + primitive_name(mesh);
  for (const auto& m : materials_) out += " " + (m ? m->describe() : std::string("(no material)"));
  if (skyline_) out += " skyline";
  if (!enabled) out += " disabled";
  return out;
}

}  // namespace engine
