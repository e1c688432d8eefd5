#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"

namespace engine {

class FontFace;
class GlTexture;
class UiPainter;

// Puts text on the screen through the interface painter: lays it out at the
// pixel height it will have on screen (so it is rendered for that size, never
// scaled), and keeps the glyph atlas's texture up to date.
class TextPainter {
 public:
  explicit TextPainter(const FontFace& face);
  ~TextPainter();

  // Text in a box of `size` element units whose bottom-left corner is at
  // `corner`; `to_screen` maps element units to screen pixels. `font_size` is in
  // element units; colour is premultiplied.
  void draw(UiPainter& painter, const std::string& text, float font_size, glm::vec2 corner,
            glm::vec2 size, const glm::mat4& to_screen, TextLayout::Placement placement,
            glm::vec4 colour);

  // Called once a frame before any text: empties a crowded atlas.
  void begin_frame();
  // Sends changed atlas rows to the GPU (the painter calls it before each draw).
  void upload();
  // The atlas's solid texel, for plain fills that batch with text.
  const GlTexture& texture() const { return *texture_; }
  glm::vec4 solid_uv() const;
  GlyphAtlas& atlas() { return atlas_; }

 private:
  const TextLayout& layout(const std::string& text, int px, glm::vec2 box,
                           TextLayout::Placement placement);

  GlyphAtlas atlas_;
  std::unique_ptr<GlTexture> texture_;
  // Labels rarely change from one frame to the next: their layouts are kept.
  std::unordered_map<std::string, TextLayout> layouts_;
};

}  // namespace engine
