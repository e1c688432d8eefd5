#include "app/save_notice.h"

#include <ostream>

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace app {

namespace {

// Above every root a scene builds.
constexpr int kOrder = 1000;

engine::Entity& build(engine::Scene& scene) {
  engine::Entity& root = engine::CanvasRoot::create(scene, SaveNotice::kName, kOrder);
  engine::Entity& bar = scene.create("SaveNoticeBar", &root);
  bar.add<engine::Rect>().place({0.5f, 1.0f}, {0.0f, -70.0f}, {1100.0f, 90.0f});
  auto& back = bar.add<engine::Image>();
  back.colour = {0.55f, 0.08f, 0.05f, 0.9f};
  back.catches_pointer = false;
  auto& text = bar.add<engine::Label>(SaveNotice::kText);
  text.font_size = 40.0f;
  return root;
}

}  // namespace

SaveNotice::SaveNotice(std::ostream& err) : err_(err) {}

void SaveNotice::report(const std::string& line) {
  err_ << "fifthwheel: " << line << std::endl;
  left_ = kShownFor;
}

void SaveNotice::frame_begin(engine::Runtime& rt) {
  if (!rt.has_scene()) return;
  // Held by handle, not looked up by name: this runs every frame. A scene load
  // takes the notice with it; the new scene gets it for the time left.
  engine::Entity* notice = notice_.get();
  if (showing() && !notice) notice_ = notice = &build(rt.scene());
  if (notice && notice->shown() != showing()) notice->set_shown(showing());
}

void SaveNotice::frame_end(engine::Runtime& rt) {
  if (showing()) left_ -= rt.clock().unscaled_dt();
}

}  // namespace app
