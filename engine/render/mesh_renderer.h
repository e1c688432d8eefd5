#pragma once
#include <cstdint>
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

  // Chosen as it is made: the render grid bins it by this mesh's reach when
  // it is shown and when its entity moves.
  Primitive mesh = Primitive::box;
  bool enabled = true;
  bool casts_shadows = true;
  bool receives_shadows = true;
  // Seen from afar: drawn by skyline cameras too, beyond other views' reach.
  bool skyline() const { return skyline_; }
  void set_skyline(bool on);

  // The main material; a fault when the renderer has none.
  Material& material() const;
  const MaterialPtr& material_ptr() const;
  void set_material(MaterialPtr m);
  const std::vector<MaterialPtr>& materials() const { return materials_; }
  void set_materials(std::vector<MaterialPtr> m) { materials_ = std::move(m); }

  bool visible() const { return enabled && is_live(); }
  std::string describe() const override;
  void on_shown() override;
  void on_hidden() override;

 private:
  friend class MeshGrid;
  std::vector<MaterialPtr> materials_;
  bool skyline_ = false;
  std::int32_t grid_slot_ = -1;  // its place in the render grid, while it holds it
};

}  // namespace engine
