#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image made in code, rows from the top. Shared read-only once made
// (TexturePtr), so materials can hand it around freely.
//
// One made by `painted` keeps its recipe: once a drawing back end has it on
// the GPU it lets the pixels go (`let_pixels_go`), and they are painted
// again, the same, whenever they are next read (a change of texture size,
// a test). Pixels are let go and read on the drawing thread only.
class Texture {
 public:
  using Recipe = std::function<Texture()>;

  Texture(std::string name, int width, int height);
  // Painted now by `recipe`, which the texture keeps. A recipe paints the same
  // picture every time and may run on any thread.
  static std::shared_ptr<const Texture> painted(Recipe recipe);
  // Painted now by `now`; `again` (which captures nothing that may go before
  // the texture) paints the same picture when it is needed later.
  static std::shared_ptr<const Texture> painted(const Recipe& now, Recipe again);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const;
  glm::u8vec4 pixel(int x, int y) const;
  glm::vec4 colour(int x, int y) const { return glm::vec4(pixel(x, y)) / 255.0f; }

  // Frees the pixels when the recipe can paint them again; else keeps them.
  void let_pixels_go() const;
  bool holds_pixels() const { return !pixels_.empty(); }

  // Painting, while the texture is being made. Out-of-range pixels are ignored.
  void set(int x, int y, glm::vec4 c);
  void fill(glm::vec4 c);

 private:
  std::string name_;
  int width_, height_;
  mutable std::vector<uint8_t> pixels_;
  std::shared_ptr<const Recipe> recipe_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
