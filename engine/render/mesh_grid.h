#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/frustum.h"

namespace engine {

class Entity;
class MeshRenderer;

// The shown mesh renderers, binned on the ground (x, z) by where their
// entity's origin stands, so a view finds what it may see by looking at the
// cells it takes in instead of at every renderer. A cell is as loose as what
// it holds reaches; a renderer reaching further than a cell (roads, ground,
// sea) is kept apart and looked at by every view. Renderers marked skyline
// are listed besides, for the views that draw only them. A renderer is
// binned again only when its entity, or one above it, moved.
class MeshGrid {
 public:
  static constexpr float kCell = 32.0f;  // metres a side
  // The most cells it lays out (8 km a side): what stands beyond is kept
  // with the big things, so a stray far off never costs a vast grid.
  static constexpr int kMostCells = 256 * 256;

  void reserve(size_t renderers) { items_.reserve(renderers); }
  void add(MeshRenderer& r);
  void remove(MeshRenderer& r);
  // `top` moved: what is under it (and shown) is binned where it is now.
  void moved(Entity& top);
  void rebin_all();
  void clear();
  size_t size() const { return items_.size(); }
  bool holds(const MeshRenderer& r) const;
  size_t bytes() const;

  // One round of views: each renderer is handed out once a round, whichever
  // views take it in, in the order views find them.
  void begin_round();
  // Adds to `out` the renderers whose bounds may reach into `view` (all
  // held ones, shown but perhaps disabled); only skyline ones when asked.
  void look(const Frustum& view, bool skyline_only, std::vector<MeshRenderer*>& out);
  // Renderers whose bounds were tested this round.
  size_t tested() const { return tested_; }
  // Renderers added since the last call (their materials' first look).
  void take_added(std::vector<MeshRenderer*>& out);

 private:
  struct Item {
    MeshRenderer* renderer = nullptr;
    std::uint64_t stamp = 0;  // the world transform it was binned by
    glm::vec3 centre{0.0f};
    float reach = 0;
    std::uint32_t round = 0;       // the last round that handed it out
    std::int32_t cell = -1;        // -1: among the big ones
    std::uint32_t at = 0;          // its place in its cell's (or the big) list
    std::int32_t skyline_at = -1;  // its place in the skyline list
  };
  struct Cell {
    std::vector<std::uint32_t> items;
    glm::vec3 lo{0.0f}, hi{0.0f};  // about everything it holds (grows until emptied)
  };
  std::vector<std::uint32_t>& list_of(const Item& it);
  void bin(std::uint32_t index);
  void unbin(std::uint32_t index);
  void place(std::uint32_t index);  // works out its bounds, binning it anew when they changed
  std::int32_t cell_at(glm::vec3 centre);  // -1: beyond what it lays out
  bool grow_to(glm::ivec2 cell);
  void test(std::uint32_t index, const Frustum& view, std::vector<MeshRenderer*>& out);

  std::vector<Item> items_;
  std::vector<Cell> cells_;
  glm::ivec2 first_{0}, count_{0};  // cells_ covers these cells, row by row along x
  std::vector<std::uint32_t> big_, skyline_;
  std::vector<MeshRenderer*> added_;
  std::vector<Entity*> walk_;
  std::uint32_t round_ = 0;
  size_t tested_ = 0;
};

}  // namespace engine
