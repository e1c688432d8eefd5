/*
 * Sorts mesh renderers into square ground cells so that a view can reject whole cells before it
 * tests single bounding spheres. Adding, moving and rebinning all go through place, which compares
 * the entity's world stamp with the stored one and, if they differ, takes the item out of its
 * list, measures it again and bins it. Items sit in one dense array and are known by index in the
 * cell, big and skyline lists and in the renderer's own slot, so a change of index has to be
 * written to each of them. A round starts with begin_round, followed by one look per view.
 */
#include "engine/render/mesh_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_meshes.h"
#include "engine/runtime/entity.h"

namespace engine {

namespace {

// How far each primitive mesh reaches from its origin, as the drawn mesh
// measures it.
float mesh_reach(Primitive p) {
  // Filled on demand and kept for good: -1 marks a primitive not measured yet. The eight slots are
  // indexed by the enum's value, which has to stay below 8.
  static std::array<float, 8> reach = [] {
    std::array<float, 8> r{};
    r.fill(-1.0f);
    return r;
  }();
  float& r = reach[static_cast<size_t>(p)];
  if (r < 0) {
    r = 0;
    for (glm::vec3 v : PrimitiveMeshes::get(p).positions) r = std::max(r, glm::length(v));
  }
  return r;
}

// A view's test of a sphere is the painter's own; this margin keeps rounding
// from ever leaving out something the painter would draw.
float loose(float reach) { return reach * 1.01f + 0.01f; }

}  // namespace

bool MeshGrid::holds(const MeshRenderer& r) const {
  // A slot number alone proves nothing, as it may be out of range here or belong to another
  // renderer, so the item must also point back to this one.
  return r.grid_slot_ >= 0 && static_cast<size_t>(r.grid_slot_) < items_.size() &&
         items_[static_cast<size_t>(r.grid_slot_)].renderer == &r;
}

size_t MeshGrid::bytes() const {
  size_t n = items_.capacity() * sizeof(Item) + cells_.capacity() * sizeof(Cell) +
             (big_.capacity() + skyline_.capacity()) * sizeof(std::uint32_t);
  for (const Cell& c : cells_) n += c.items.capacity() * sizeof(std::uint32_t);
  return n;
}

std::vector<std::uint32_t>& MeshGrid::list_of(const Item& it) {
  return it.cell < 0 ? big_ : cells_[static_cast<size_t>(it.cell)].items;
}

void MeshGrid::add(MeshRenderer& r) {
  if (r.grid_slot_ >= 0) return;
  const auto index = static_cast<std::uint32_t>(items_.size());
  r.grid_slot_ = static_cast<std::int32_t>(index);
  Item& it = items_.emplace_back();
  it.renderer = &r;
  place(index);
  if (r.skyline()) {
    items_[index].skyline_at = static_cast<std::int32_t>(skyline_.size());
    skyline_.push_back(index);
  }
  added_.push_back(&r);
}

void MeshGrid::remove(MeshRenderer& r) {
  if (r.grid_slot_ < 0) return;
  const auto index = static_cast<std::uint32_t>(r.grid_slot_);
  unbin(index);
  if (std::int32_t s = items_[index].skyline_at; s >= 0) {
    skyline_[static_cast<size_t>(s)] = skyline_.back();
    items_[skyline_.back()].skyline_at = s;
    skyline_.pop_back();
  }
  const auto last = static_cast<std::uint32_t>(items_.size() - 1);
  // The last item fills the gap, so its cell or big list, its skyline entry and its renderer's
  // slot must all be told the new index.
  if (index != last) {
    Item& moving = items_[index] = items_[last];
    if (moving.stamp != 0) list_of(moving)[moving.at] = index;
    if (moving.skyline_at >= 0) skyline_[static_cast<size_t>(moving.skyline_at)] = index;
    moving.renderer->grid_slot_ = static_cast<std::int32_t>(index);
  }
  items_.pop_back();
  r.grid_slot_ = -1;
  // Drops the pointer too, or take_added would hand out a renderer that has left the grid.
  if (!added_.empty()) std::erase(added_, &r);
}

void MeshGrid::moved(Entity& top) {
  if (!top.shown()) return;
  walk_.assign(1, &top);
  const void* key = live_list_key<MeshRenderer>();
  while (!walk_.empty()) {
    Entity* e = walk_.back();
    walk_.pop_back();
    for (const auto& c : e->components())
      if (c->live_list() == key) {
        auto& r = static_cast<MeshRenderer&>(*c);
        if (r.grid_slot_ >= 0) place(static_cast<std::uint32_t>(r.grid_slot_));
      }
    // A hidden child ends the walk for its whole branch.
    for (Entity* ch : e->children())
      if (ch->shown()) walk_.push_back(ch);
  }
}

void MeshGrid::rebin_all() {
  for (std::uint32_t i = 0; i < items_.size(); ++i) place(i);
}

void MeshGrid::clear() {
  for (Item& it : items_) it.renderer->grid_slot_ = -1;
  items_ = {};
  cells_ = {};
  first_ = count_ = glm::ivec2(0);
  big_.clear();
  skyline_.clear();
  added_.clear();
}

std::int32_t MeshGrid::cell_at(glm::vec3 centre) {
  // Floor, not truncation, keeps cells even across zero: x = -5 gives cell -1, while x = 5 gives
  // cell 0.
  glm::vec2 at = glm::floor(glm::vec2(centre.x, centre.z) / kCell);
  constexpr float kFar = 1e6f;  // cells, far past any world (and not a number fails it)
  if (!(std::abs(at.x) < kFar && std::abs(at.y) < kFar)) return -1;
  glm::ivec2 c(at);
  if (!grow_to(c)) return -1;
  glm::ivec2 d = c - first_;
  return d.y * count_.x + d.x;
}

bool MeshGrid::grow_to(glm::ivec2 c) {
  if (count_.x > 0 && glm::all(glm::greaterThanEqual(c, first_)) &&
      glm::all(glm::lessThan(c, first_ + count_)))
    return true;
  // Grown with room to spare, so a world is laid out in a few steps.
  constexpr int kSpare = 8;
  // A first cell of (-1, 0) gives lo (-9, -8) and hi (8, 9), a grid of 17 by 17 with that cell in
  // the middle.
  glm::ivec2 lo = count_.x > 0 ? glm::min(first_, c - kSpare) : c - kSpare;
  glm::ivec2 hi = count_.x > 0 ? glm::max(first_ + count_, c + kSpare + 1) : c + kSpare + 1;
  glm::ivec2 count = hi - lo;
  if (static_cast<long long>(count.x) * count.y > kMostCells) return false;
  std::vector<Cell> cells(static_cast<size_t>(count.x) * static_cast<size_t>(count.y));
  auto index = [&](glm::ivec2 at) { return (at.y - lo.y) * count.x + (at.x - lo.x); };
  for (size_t i = 0; i < cells_.size(); ++i) {
    glm::ivec2 at =
        first_ + glm::ivec2(static_cast<int>(i) % count_.x, static_cast<int>(i) / count_.x);
    cells[static_cast<size_t>(index(at))] = std::move(cells_[i]);
  }
  // Cell numbers depend on the row width, so they are worked out again while first_ and count_
  // still hold the old layout. Places within a list stay valid, since each list moved whole.
  for (Item& it : items_)
    if (it.cell >= 0 && it.stamp != 0)
      it.cell = index(first_ + glm::ivec2(it.cell % count_.x, it.cell / count_.x));
  cells_ = std::move(cells);
  first_ = lo;
  count_ = count;
  return true;
}

void MeshGrid::bin(std::uint32_t index) {
  Item& it = items_[index];
  it.cell = it.reach <= kCell ? cell_at(it.centre) : -1;
  // Fetched only after cell_at, which may grow the grid and replace cells_.
  std::vector<std::uint32_t>& list = list_of(it);
  it.at = static_cast<std::uint32_t>(list.size());
  if (it.cell >= 0) {
    Cell& cell = cells_[static_cast<size_t>(it.cell)];
    glm::vec3 lo = it.centre - glm::vec3(it.reach), hi = it.centre + glm::vec3(it.reach);
    // The first item into an empty cell resets its bounds; later ones only widen them, and taking
    // an item out never shrinks them.
    cell.lo = list.empty() ? lo : glm::min(cell.lo, lo);
    cell.hi = list.empty() ? hi : glm::max(cell.hi, hi);
  }
  list.push_back(index);
}

void MeshGrid::unbin(std::uint32_t index) {
  Item& it = items_[index];
  if (it.stamp == 0) return;  // never binned
  std::vector<std::uint32_t>& list = list_of(it);
  const std::uint32_t last = list.back();
  // The list's last entry fills the gap and learns its new place; when the item is itself the
  // last, both writes change nothing.
  list[it.at] = last;
  items_[last].at = it.at;
  list.pop_back();
}

void MeshGrid::place(std::uint32_t index) {
  Item& it = items_[index];
  const Entity& e = it.renderer->entity();
  const std::uint64_t stamp = e.world_stamp();
  if (stamp == it.stamp) return;
  const glm::mat4& m = e.world_matrix();
  // Must come before the new stamp and cell are written, since unbin finds the old list entry
  // through them.
  unbin(index);
  it.centre = glm::vec3(m[3]);
  it.reach = world_reach(mesh_reach(it.renderer->mesh), m);
  it.stamp = stamp;
  bin(index);
}

void MeshGrid::begin_round() {
  // Items start with round 0, as round_ does, so without this call before the first look they
  // would all count as handed out already.
  ++round_;
  tested_ = 0;
}

void MeshGrid::test(std::uint32_t index, const Frustum& view, std::vector<MeshRenderer*>& out) {
  Item& it = items_[index];
  if (it.round == round_) return;
  ++tested_;
  if (view.misses(it.centre, loose(it.reach))) return;
  // Marked only once it is handed out, so a renderer one view misses is still tested by the next.
  it.round = round_;
  out.push_back(it.renderer);
}

void MeshGrid::look(const Frustum& view, bool skyline_only, std::vector<MeshRenderer*>& out) {
  if (skyline_only) {
    for (std::uint32_t i : skyline_) test(i, view, out);
    return;
  }
  for (std::uint32_t i : big_) test(i, view, out);
  if (count_.x == 0) return;
  // What a cell holds stands in it and reaches at most a cell beyond it.
  glm::vec4 ground = view.ground_extent();
  // Widened by a cell each way: ground x from 70 to 100 looks at cells 1 to 4, so a renderer at x
  // = 40 reaching 31 m, to 71, is found in cell 1.
  glm::ivec2 lo(glm::floor((glm::vec2(ground.x, ground.y) - kCell) / kCell));
  glm::ivec2 hi(glm::floor((glm::vec2(ground.z, ground.w) + kCell) / kCell));
  // If the view lies wholly off the grid, hi ends up below lo on some axis and no cell is visited.
  lo = glm::max(lo, first_) - first_;
  hi = glm::min(hi, first_ + count_ - 1) - first_;
  for (int z = lo.y; z <= hi.y; ++z)
    for (int x = lo.x; x <= hi.x; ++x) {
      const Cell& cell = cells_[static_cast<size_t>(z * count_.x + x)];
      if (cell.items.empty() || view.misses_box(cell.lo - 0.01f, cell.hi + 0.01f)) continue;
      for (std::uint32_t i : cell.items) test(i, view, out);
    }
}

void MeshGrid::take_added(std::vector<MeshRenderer*>& out) {
  // Emptied before the swap, so added_ starts afresh and reuses the caller's storage.
  out.clear();
  out.swap(added_);
}

}  // namespace engine
