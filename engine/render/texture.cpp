/*
 * Holds RGBA8 pixels that can be dropped and painted again from a stored recipe. The painted
 * factories run one recipe and may keep one for later; let_pixels_go then empties the buffer, and
 * pixels() refills it on the next read.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
    throw std::invalid_argument("texture '" + name_ + "': bad size");
  // Four bytes a pixel, starting as opaque white.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
}

std::shared_ptr<const Texture> Texture::painted(Recipe recipe) {
  Texture t = recipe();
  // Stored after the call above, since the move leaves `recipe` unusable.
  t.recipe_ = std::make_shared<const Recipe>(std::move(recipe));
  return std::make_shared<const Texture>(std::move(t));
}

std::shared_ptr<const Texture> Texture::painted(const Recipe& now, Recipe again) {
  Texture t = now();
  if (again) t.recipe_ = std::make_shared<const Recipe>(std::move(again));
  return std::make_shared<const Texture>(std::move(t));
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (pixels_.empty() && recipe_) {
    Texture again = (*recipe_)();
    // pixel() indexes by the stored width and height, so the buffer must match them.
    if (again.width_ != width_ || again.height_ != height_)
      throw std::logic_error("texture '" + name_ + "': painted again at another size");
    pixels_ = std::move(again.pixels_);
  }
  return pixels_;
}

void Texture::let_pixels_go() const {
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  if (recipe_) std::vector<uint8_t>().swap(pixels_);
}

glm::u8vec4 Texture::pixel(int x, int y) const {
  const std::vector<uint8_t>& px = pixels();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p =
      &px[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::set(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p =
      &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  // Clamped, then rounded to nearest: 0.5 gives 127.5, stored as 128.
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
}

void Texture::fill(glm::vec4 c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) set(x, y, c);
}

}  // namespace engine
