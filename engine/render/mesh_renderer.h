#pragma once
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/primitive.h"
#include "engine/runtime/component.h"

namespace engine {

// Draws a primitive mesh on its entity, scaled by the entity's transform,
// with one material per slot (slot 0 is the main one). Shown while its entity
// is shown and it is enabled.
class MeshRenderer : public Component {
 public:
  const void* live_list() const override { return live_list_key<MeshRenderer>(); }
  MeshRenderer() = default;
  explicit MeshRenderer(Primitive mesh, MaterialPtr material = nullptr);

  Primitive mesh = Primitive::box;
  bool enabled = true;
  bool casts_shadows = true;
  bool receives_shadows = true;
  // Seen from afar: drawn by skyline cameras too, beyond other views' reach.
  bool skyline = false;

  // The main material; a fault when the renderer has none.
  Material& material() const;
  const MaterialPtr& material_ptr() const;
  void set_material(MaterialPtr m);
  const std::vector<MaterialPtr>& materials() const { return materials_; }
  void set_materials(std::vector<MaterialPtr> m) { materials_ = std::move(m); }

  bool visible() const { return enabled && is_live(); }
  std::string describe() const override;

 private:
  std::vector<MaterialPtr> materials_;
};

}  // namespace engine
