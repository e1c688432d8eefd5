#include "scenes/build/app_icon_painter.h"

#include "engine/render/pictures/picture_canvas.h"
#include "scenes/build/pictures/icon_painter.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

engine::Picture app_icon(int size) {
  using C = engine::PictureCanvas;
  C c(size, size);
  glm::vec4 low = look::kAccent * glm::vec4(0.78f, 0.7f, 0.6f, 1.0f);
  auto tile = C::box({0.5f, 0.5f}, {0.44f, 0.44f}, 0.2f);
  c.shadow(tile, {0.0f, -0.015f}, 0.02f, 0.4f);
  c.fill(tile, [&](glm::vec2 p) {
    return glm::mix(low, look::kAccent, glm::clamp((p.y - 0.06f) / 0.88f, 0.0f, 1.0f));
  });
  // The road under the wheels, short of the tile's round corners.
  c.fill(C::box({0.5f, 0.13f}, {0.36f, 0.025f}, 0.025f), look::kPanel);
  engine::Picture icon = c.finish("app_icon");
  // The truck symbol laid over the tile (both premultiplied).
  engine::Picture truck = IconPainter::truck_sized(size);
  for (size_t i = 0; i < icon.pixels.size(); i += 4) {
    unsigned keep = 255u - truck.pixels[i + 3];
    for (size_t k = 0; k < 4; ++k)
      icon.pixels[i + k] =
          static_cast<uint8_t>(truck.pixels[i + k] + (icon.pixels[i + k] * keep + 127u) / 255u);
  }
  return icon;
}

}  // namespace scenes
