#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/city/city_data.h"

namespace engine {
class Entity;
class FontFace;
}  // namespace engine

namespace scenes {

class Shapes;

// One block of the city between its roads, inside the pavements, and what
// may be built on it: the district it lies in, and the ground the sites, lots,
// rail and landmarks keep for themselves.
struct CityBlock {
  glm::vec2 lo{0.0f}, hi{0.0f};
  int ix = 0, iz = 0;
  const CityMap::District* district = nullptr;
  glm::vec2 centre() const { return (lo + hi) * 0.5f; }
  glm::vec2 size() const { return hi - lo; }
};

class BlockKit {
 public:
  struct Keepout {
    glm::vec2 lo, hi;
  };
  BlockKit(Shapes& s, engine::Entity& group, const CityMap& m);

  Shapes& s;
  engine::Entity& group;
  const CityMap& map;

  // No keep-out overlaps the rectangle.
  bool free(glm::vec2 lo, glm::vec2 hi) const;
  bool free_at(glm::vec2 c, glm::vec2 size) const { return free(c - size * 0.5f, c + size * 0.5f); }
  // A repeatable number in 0 ... 1 for a block and a slot.
  float rand(const CityBlock& b, int slot) const;
  // One of a list, picked repeatably.
  const char* pick(const CityBlock& b, int slot, std::initializer_list<const char*> of) const;

 private:
  std::vector<Keepout> keep_;
};

// The blocks of each style. Each building is one solid box (its walls) and
// meshes dressing it; roofs, fronts and signs stop nothing.
void downtown_block(BlockKit& k, const CityBlock& b);
void market_block(BlockKit& k, const CityBlock& b);
void houses_block(BlockKit& k, const CityBlock& b);
void harbour_block(BlockKit& k, const CityBlock& b);
void industry_block(BlockKit& k, const CityBlock& b);
void yards_block(BlockKit& k, const CityBlock& b);
void park_block(BlockKit& k, const CityBlock& b);

// Shared pieces.
// A building of `material` walls, `size` (x, height, z) at ground point `c`,
// turned by yaw, with a flat roof slab; returns its group.
engine::Entity& block_building(BlockKit& k, const std::string& name, glm::vec2 c, glm::vec3 size,
                               float yaw, const std::string& walls, const std::string& roof);
// A pitched roof over walls `w` wide (x), `d` deep (z), `h` high: two slabs
// at 45 degrees and the gable ends between them.
void pitched_roof(BlockKit& k, engine::Entity& house, float w, float d, float h,
                  const std::string& tiles, const std::string& walls);
// A row of containers along z, `tiers` high, at c (meshes only: the yard's wall stops the truck).
void container_stack(BlockKit& k, engine::Entity& parent, glm::vec2 c, int tiers, int slot,
                     const CityBlock& b);
// A track pair along x from x0 to x1 at z (with sleepers under it).
void siding(BlockKit& k, engine::Entity& parent, float x0, float x1, float z);

// The landmarks, by kind, standing at a ground point.
void build_landmark(Shapes& s, engine::Entity& parent, const CityMap::District& d);
// Name signs where the roads come into each district, and street names at the junctions.
void build_city_signs(Shapes& s, engine::Entity& parent, const CityMap& m);
// Paints the faces of those signs in `font` (on whatever thread calls it), so
// the build finds them made.
void paint_city_signs(const CityMap& m, const engine::FontFace& font);

}  // namespace scenes
