#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class FontFace;

// Text laid out in a box: where each glyph's pen sits on its baseline, in
// pixels from the box's bottom-left corner (y up). Lines break at '\n' and,
// when wrapping, between words that would run past the box's width (a word
// longer than the whole width breaks between letters). Pens are on whole
// pixels so glyphs land pixel for pixel.
class TextLayout {
 public:
  struct Glyph {
    uint32_t codepoint;
    glm::vec2 pen;
  };
  // Fractions of the spare room: 0 left/bottom, 0.5 centre, 1 right/top.
  struct Placement {
    float horizontal = 0.5f;
    float vertical = 0.5f;
    bool wrap = true;
  };

  static TextLayout lay_out(const FontFace& face, int pixel_height, const std::string& utf8,
                            glm::vec2 box, Placement placement);

  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  int line_count() const { return lines_; }
  // The laid-out block's widest line and its total height, in pixels.
  glm::vec2 extent() const { return extent_; }

  // UTF-8 to code points; a malformed byte reads as U+FFFD.
  static std::vector<uint32_t> decode(const std::string& utf8);

 private:
  std::vector<Glyph> glyphs_;
  int lines_ = 0;
  glm::vec2 extent_{0.0f};
};

}  // namespace engine
