/*
 * Holds the scene-wide look (sky, ambient light, fog) and finds the scene's cameras, lights and
 * renderers through its live lists. The mesh grid is made late: the first mesh_grid call in a
 * scene fills it, then renderer_shown and renderer_hidden keep its members right and later
 * mesh_grid calls rebin what moved. Unloading a scene runs reset, which drops the grid and the
 * upload finders but leaves the texture library alone.
 */
#include "engine/render/render.h"

#include "engine/render/camera.h"
#include "engine/render/colour.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stock_textures.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

namespace engine {

Render::Render(Runtime& runtime) : runtime_(runtime) {
  StockTextures::add_to(textures_);
  reset();
}

Render& Render::install(Runtime& runtime) {
  if (Render* have = runtime.find_service<Render>()) return *have;  // one per runtime
  auto render = std::make_unique<Render>(runtime);
  // Taken before the pointer is moved away; the runtime owns the service from then on.
  Render& ref = *render;
  runtime.own<Render>(std::move(render));
  runtime.add_system(ref);
  return ref;
}

void Render::reset() {
  sky_ = SkyMaterial::day();
  ambient_ = {0.4f, 0.42f, 0.45f, 1.0f};
  fog_ = Fog{};
  ahead_.clear();
  grid_.clear();
  // From here on, shows and hides are ignored until mesh_grid lays the grid out again.
  grid_on_ = false;
}

MeshGrid& Render::mesh_grid() const {
  if (!runtime_.has_scene()) return grid_;
  Scene& scene = runtime_.scene();
  // Asked on every call with a scene, even when the grid is about to be laid out anew. On false,
  // moved_ alone is not enough and the whole grid is rebinned.
  const bool whole = scene.take_moved(moved_);
  if (!grid_on_) {
    grid_.clear();
    const std::vector<Component*>& shown = scene.live(live_list_key<MeshRenderer>());
    // An eighth more than is shown now: 800 renderers reserve room for 900.
    grid_.reserve(shown.size() + shown.size() / 8);  // room for what shows later
    for (Component* c : shown) grid_.add(static_cast<MeshRenderer&>(*c));
    grid_on_ = true;
  } else if (!whole) {
    grid_.rebin_all();
  } else {
    // An id whose entity can no longer be looked up is skipped.
    for (EntityId id : moved_)
      if (Entity* e = EntityTable::lookup(id)) grid_.moved(*e);
  }
  return grid_;
}

void Render::renderer_shown(MeshRenderer& r) {
  // With the grid off there is nothing to update: the first layout reads the scene's own list of
  // live renderers.
  if (grid_on_) grid_.add(r);
}

void Render::renderer_hidden(MeshRenderer& r) {
  if (grid_on_) grid_.remove(r);
}

SkyMaterial& Render::sky() const {
  if (!sky_) throw MissingReference("sky material");
  return *sky_;
}

template <class T>
std::vector<T*> Render::live() const {
  // A fresh list on each call, so cameras, lights and renderers can strike the disabled ones from
  // it without touching the scene's list. Components whose entity is being destroyed are left out
  // although the scene still lists them.
  std::vector<T*> out;
  if (!runtime_.has_scene()) return out;
  // The scene's list of live ones, never a walk over every entity.
  for (Component* c : runtime_.scene().live(live_list_key<T>()))
    if (!c->entity().destroying()) out.push_back(static_cast<T*>(c));
  return out;
}

std::vector<Camera*> Render::cameras() const {
  auto all = live<Camera>();
  std::erase_if(all, [](Camera* c) { return !c->enabled; });
  return all;
}

std::vector<Light*> Render::lights() const {
  auto all = live<Light>();
  std::erase_if(all, [](Light* l) { return !l->enabled; });
  return all;
}

std::vector<MeshRenderer*> Render::renderers() const {
  auto all = live<MeshRenderer>();
  std::erase_if(all, [](MeshRenderer* r) { return !r->enabled; });
  return all;
}

Camera* Render::main_camera() const {
  auto all = cameras();
  // The first enabled camera with the tag wins, otherwise the first enabled one: of A, B (tagged)
  // and C it is B, and with no tag it is A.
  for (Camera* c : all)
    if (c->entity().tag() == "MainCamera") return c;
  return all.empty() ? nullptr : all.front();
}

std::vector<std::string> Render::describe() const {
  std::vector<std::string> out;
  out.push_back(sky_ ? sky_->describe() : "sky none");
  out.push_back("ambient " + Colour::hex(ambient_));
  out.push_back(fog_.on
                    ? "fog " + Colour::hex(fog_.colour) + " density " + std::to_string(fog_.density)
                    : "fog off");
  return out;
}

}  // namespace engine
