#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/gl_program.h"

namespace engine {

class GlTexture;

// Draws the interface's flat quads in batches: each quad has four screen
// corners (pixels, origin bottom left), texture coordinates and a
// premultiplied colour. A texture is either coverage (text, and a solid
// texel for plain fills) or a premultiplied picture. Consecutive quads go out
// in one draw call as long as the clip, the coverage texture and the picture
// texture stay the same.
class UiPainter {
 public:
  // Null, with *error set, when its shaders do not build.
  static std::unique_ptr<UiPainter> make(bool es, std::string* error);
  ~UiPainter();

  void begin(glm::ivec2 screen);
  // Only inside the rectangle (min x, min y, max x, max y), or everywhere.
  void set_clip(std::optional<glm::vec4> clip);
  // Corners in order bottom-left, bottom-right, top-right, top-left.
  void quad(const glm::vec2 corners[4], glm::vec4 uv, glm::vec4 colour, const GlTexture* texture,
            bool coverage);
  // The same with texture coordinates of its own at each corner.
  void quad(const glm::vec2 corners[4], const glm::vec2 uvs[4], glm::vec4 colour,
            const GlTexture* texture, bool coverage);
  // An axis-aligned rectangle.
  void rect(glm::vec2 min, glm::vec2 max, glm::vec4 uv, glm::vec4 colour, const GlTexture* texture,
            bool coverage);
  void end();

  size_t draw_calls() const { return draw_calls_; }
  // Called before each draw, so a texture filled during the batch (the glyph
  // atlas) is brought up to date first.
  std::function<void()> before_draw;

 private:
  UiPainter() = default;
  void flush();

  std::unique_ptr<GlProgram> program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<float> vertices_;
  const GlTexture* picture_ = nullptr;       // this batch's picture texture
  const GlTexture* coverage_map_ = nullptr;  // and its coverage texture
  std::optional<glm::vec4> clip_;
  glm::ivec2 screen_{1};
  size_t draw_calls_ = 0;
  size_t capacity_ = 0;  // quads the index buffer holds
};

}  // namespace engine
