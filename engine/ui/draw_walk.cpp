/*
 * Goes depth first from each root, handing the matrix, size, opacity and clip down as arguments,
 * so one sibling's values never leak into the next. The callback gets an element before its
 * children, which makes call order the draw order. An entity without a Rect yields no item but
 * still passes its matrix, opacity and clip on.
 */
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
  void visit(Entity& e, const glm::mat4& parent, const glm::vec2* parent_size, float opacity,
             const ScreenRect* clip, int depth) {
    if (!e.shown()) return;
    Rect* r = e.get<Rect>();
    if (r) {
      // Multiplied before the item is filled in, so a group fades its own element too: 0.5 inside
      // 0.5 gives 0.25.
      if (const Group* g = r->parts().group) opacity *= g->opacity();
    } else if (const Group* g = e.get<Group>()) {
      opacity *= g->opacity();
    }
    glm::mat4 m = UiMatrix::compose(parent, UiMatrix::local(e));
    glm::vec2 size;
    ScreenRect inner;
    const ScreenRect* child_clip = clip;
    if (r) {
      DrawItem item;
      item.entity = &e;
      item.rect = r;
      item.world = m;
      ScreenRect local = r->local_rect_within(parent_size);
      size = local.size();
      item.area = UiMatrix::bounds(m, local);
      item.opacity = opacity;
      if (clip) item.clipped = true, item.clip = *clip;
      item.image = r->parts().image;
      item.label = r->parts().label;
      item.depth = depth;
      fn(item);
      if (r->clips_children) {
        // The element itself keeps the clip from above; only its children get the narrower one.
        // They point at inner, which lives until this call returns, after all of them are visited.
        inner = clip ? clip->intersect(item.area) : item.area;
        child_clip = &inner;
      }
    }
    // By index: a callback that adds children must not break the walk.
    for (size_t i = 0; i < e.children().size(); ++i)
      visit(*e.children()[i], m, r ? &size : nullptr, opacity, child_clip, depth + 1);
  }
};

}  // namespace

void DrawWalk::walk(const std::vector<Entity*>& roots,
                    const std::function<void(const DrawItem&)>& fn) {
  Walker w{fn};
  for (Entity* root : roots) {
    // A root may have a parent, so the matrix and opacity above it are worked out here before
    // going down.
    glm::mat4 above = root->parent() ? root->parent()->world_matrix() : glm::mat4(1.0f);
    float opacity = root->parent() ? Group::opacity_at(*root->parent()) : 1.0f;
    w.visit(*root, above, nullptr, opacity, nullptr, 0);
  }
}

}  // namespace engine
