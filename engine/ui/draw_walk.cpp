#include "engine/ui/draw_walk.h"

#include "engine/runtime/entity.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

namespace {

struct Walker {
  const std::function<void(const DrawItem&)>& fn;
  void visit(Entity& e, const glm::mat4& parent, float opacity, const ScreenRect* clip, int depth) {
    if (!e.shown()) return;
    for (auto& c : e.components())
      if (auto* g = dynamic_cast<const Group*>(c.get())) opacity *= g->opacity();
    glm::mat4 m = parent * UiMatrix::local(e);
    ScreenRect inner;
    const ScreenRect* child_clip = clip;
    if (Rect* r = e.get<Rect>()) {
      DrawItem item;
      item.entity = &e;
      item.rect = r;
      item.world = m;
      item.area = UiMatrix::bounds(m, r->local_rect());
      item.opacity = opacity;
      if (clip) item.clipped = true, item.clip = *clip;
      item.image = e.get<Image>();
      item.label = e.get<Label>();
      item.depth = depth;
      fn(item);
      if (r->clips_children) {
        inner = clip ? clip->intersect(item.area) : item.area;
        child_clip = &inner;
      }
    }
    // By index: a callback that adds children must not break the walk.
    for (size_t i = 0; i < e.children().size(); ++i)
      visit(*e.children()[i], m, opacity, child_clip, depth + 1);
  }
};

}  // namespace

void DrawWalk::walk(const std::vector<Entity*>& roots,
                    const std::function<void(const DrawItem&)>& fn) {
  Walker w{fn};
  for (Entity* root : roots) {
    glm::mat4 above = root->parent() ? root->parent()->world_matrix() : glm::mat4(1.0f);
    float opacity = root->parent() ? Group::opacity_at(*root->parent()) : 1.0f;
    w.visit(*root, above, opacity, nullptr, 0);
  }
}

}  // namespace engine
