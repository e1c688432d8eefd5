#include "engine/ui/canvas_root.h"

#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

Entity& CanvasRoot::create(Scene& scene, std::string name, int order) {
  Entity& e = scene.create(std::move(name));
  e.add<Rect>();
  e.add<CanvasRoot>(order);
  if (Canvas* c = scene.runtime().find_service<Canvas>()) c->add_root(e);
  return e;
}

void CanvasRoot::set_order(int order) {
  order_ = order;
  if (Canvas* c = runtime().find_service<Canvas>()) c->sort_roots();
}

void CanvasRoot::fit(const Canvas& canvas) {
  Entity& e = entity();
  Rect* r = e.get<Rect>();
  if (!r) r = &e.add<Rect>();
  glm::vec2 screen = canvas.screen_size();
  float s = canvas.scale();
  r->set_anchors(glm::vec2(0.0f), glm::vec2(0.0f));
  r->set_pivot(glm::vec2(0.5f));
  r->set_size_offset(canvas.canvas_size());
  e.set_local_position(glm::vec3(screen * 0.5f, 0.0f));
  e.set_local_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  e.set_local_scale(glm::vec3(s, s, 1.0f));
}

void CanvasRoot::on_created() {
  if (Canvas* c = runtime().find_service<Canvas>()) c->add_root(entity());
}

void CanvasRoot::on_destroyed() {
  if (Canvas* c = runtime().find_service<Canvas>()) c->remove_root(entity());
}

}  // namespace engine
