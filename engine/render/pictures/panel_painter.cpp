/*
 * Draws each interface shape on a fresh PictureCanvas, later fills covering earlier ones, and has
 * finish() turn the result into bytes. Coordinates are in picture widths, so a 64 by 32 canvas is
 * only 0.5 high.
 */
#include "engine/render/pictures/panel_painter.h"

#include "engine/render/pictures/picture_canvas.h"

namespace engine {

namespace {
using C = PictureCanvas;
using glm::vec2;
using glm::vec4;
}  // namespace

Picture PanelPainter::panel() {
  C c(64, 64);
  c.fill(C::box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.3f), vec4(1));
  // The corner radius is 0.3 × 64 = 19.2 pixels, so a border of 24 keeps the whole curve out of
  // the stretched middle.
  return c.finish("panel", 24);
}

Picture PanelPainter::button() {
  C c(64, 64);
  c.fill(C::box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.3f), vec4(0.72f, 0.72f, 0.72f, 1));
  // This box spans y 0.08 to 1, so about 5 pixels of the grey beneath stay visible as the lip.
  c.fill(C::box({0.5f, 0.54f}, {0.5f, 0.46f}, 0.3f), [](vec2 p) {
    return glm::mix(vec4(0.9f, 0.9f, 0.9f, 1), vec4(1), glm::clamp(p.y, 0.0f, 1.0f));
  });
  c.fill(C::box({0.5f, 0.8f}, {0.4f, 0.1f}, 0.08f), vec4(1, 1, 1, 0.35f));
  return c.finish("button", 24);
}

Picture PanelPainter::pill() {
  C c(64, 32);
  c.fill(C::box({0.5f, 0.25f}, {0.5f, 0.25f}, 0.25f), vec4(1));
  return c.finish("pill", 15);
}

Picture PanelPainter::frame() {
  C c(64, 64);
  auto outer = C::box({0.5f, 0.5f}, {0.5f, 0.5f}, 0.3f);
  c.fill(C::cut(outer, C::grow(outer, -0.08f)), vec4(1));
  return c.finish("frame", 24);
}

Picture PanelPainter::shadow() {
  C c(64, 64);
  // 0.28 + 0.2 = 0.48 stays under 0.5, so the blur fades out before the picture's edge.
  c.shadow(C::box({0.5f, 0.5f}, {0.28f, 0.28f}, 0.15f), {0, 0}, 0.2f, 0.6f);
  return c.finish("shadow", 30);
}

Picture PanelPainter::circle() {
  C c(128, 128);
  c.fill(C::circle({0.5f, 0.5f}, 0.49f), vec4(1));
  return c.finish("circle");
}

Picture PanelPainter::ring() {
  C c(128, 128);
  c.fill(C::ring({0.5f, 0.5f}, 0.44f, 0.09f), vec4(1));
  return c.finish("ring");
}

Picture PanelPainter::gradient() {
  C c(4, 64);
  // The canvas is 16 units high; the box overshoots it all round to keep antialiased edges out of
  // the picture.
  c.fill(C::box({0.5f, 8.0f}, {1.0f, 9.0f}),
         [](vec2 p) { return vec4(1, 1, 1, glm::clamp(1.0f - p.y / 16.0f, 0.0f, 1.0f)); });
  return c.finish("gradient");
}

Picture PanelPainter::vignette() {
  C c(128, 72);
  c.fill(C::box({0.5f, 0.3f}, {1, 1}), [](vec2 p) {
    vec2 q = (p - vec2(0.5f, 0.28125f)) / vec2(0.5f, 0.28125f);
    float d = glm::clamp(glm::length(q) - 0.55f, 0.0f, 1.0f);
    return vec4(0, 0, 0, d * 0.8f);
  });
  return c.finish("vignette");
}

}  // namespace engine
