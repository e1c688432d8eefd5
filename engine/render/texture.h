#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image made in code, rows from the top. Shared read-only once made
// (TexturePtr), so materials can hand it around freely.
class Texture {
 public:
  Texture(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  glm::u8vec4 pixel(int x, int y) const;
  glm::vec4 colour(int x, int y) const { return glm::vec4(pixel(x, y)) / 255.0f; }

  // Painting, while the texture is being made. Out-of-range pixels are ignored.
  void set(int x, int y, glm::vec4 c);
  void fill(glm::vec4 c);

 private:
  std::string name_;
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
