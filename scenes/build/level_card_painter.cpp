/*
 * Paints three rounded cards that differ only in their fill colours and in how strongly their
 * white rim shows. Each public painter passes its colours to one shared routine, and
 * add_level_cards gives the picture book the functions themselves, under the same names the
 * finished pictures carry.
 */
#include "scenes/build/level_card_painter.h"

#include "engine/render/pictures/picture_book.h"
#include "engine/render/pictures/picture_canvas.h"

namespace scenes {

using engine::Picture;

namespace {

using C = engine::PictureCanvas;
using glm::vec2;
using glm::vec4;

// A rounded card lit from above, with a thin light rim just inside its edge.
Picture card(const char* name, vec4 low, vec4 high, vec4 rim) {
  C c(64, 64);
  auto outer = C::box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.25f);
  c.fill(outer, [&](vec2 p) { return glm::mix(low, high, glm::clamp(p.y, 0.0f, 1.0f)); });
  auto inner = C::grow(outer, -0.07f);
  // The second grow is measured from the inner shape, so the rim is a ring 0.035 wide, about 2 of
  // the 64 pixels.
  c.fill(C::cut(inner, C::grow(inner, -0.035f)), rim);
  // The corner radius is 0.25 of 64, or 16 pixels, which fits inside a border of 24.
  return c.finish(name, 24);
}

}  // namespace

Picture LevelCardPainter::done() {
  return card("level_done", {0.1f, 0.5f, 0.24f, 1}, {0.2f, 0.72f, 0.36f, 1}, {1, 1, 1, 0.35f});
}

Picture LevelCardPainter::current() {
  return card("level_current", {0.88f, 0.42f, 0.05f, 1}, {1.0f, 0.7f, 0.2f, 1}, {1, 1, 1, 0.9f});
}

Picture LevelCardPainter::locked() {
  return card("level_locked", {0.2f, 0.22f, 0.27f, 1}, {0.33f, 0.36f, 0.42f, 1}, {1, 1, 1, 0.12f});
}

void add_level_cards() {
  engine::PictureBook::add("level_done", LevelCardPainter::done);
  engine::PictureBook::add("level_current", LevelCardPainter::current);
  engine::PictureBook::add("level_locked", LevelCardPainter::locked);
}

}  // namespace scenes
