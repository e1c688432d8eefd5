#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;

// Where a glyph of one pixel height sits in the atlas.
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // in the atlas, rows from the top
  int left = 0, top = 0;                    // from the pen to the bitmap's top-left; y down
};

// Glyph bitmaps packed into one coverage image, rendered the first time each
// glyph is asked for at each whole pixel height, so text is drawn pixel for
// pixel at whatever size the screen needs. Rows of glyphs are packed on shelves;
// when the image is full it is emptied (and the generation moves on) so the
// text of the moment can be packed again.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(const FontFace& face, int size = 1024);

  const FontFace& face() const { return face_; }
  int size() const { return size_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Bumped whenever the image is emptied: glyphs fetched before are stale.
  uint64_t generation() const { return generation_; }

  const AtlasGlyph& glyph(uint32_t codepoint, int pixel_height);
  size_t glyph_count() const { return glyphs_.size(); }
  // How much of the image the shelves have taken, 0 … 1. A frame that starts
  // past a limit can empty it first, so the frame's own text never goes stale.
  float used() const { return static_cast<float>(shelf_y_ + shelf_h_) / static_cast<float>(size_); }
  void clear();

  // Rows changed since the last take_dirty (begin == end when none).
  struct Rows {
    int begin = 0, end = 0;
  };
  Rows take_dirty();

 private:
  static uint64_t key(uint32_t cp, int px) { return (uint64_t(px) << 32) | cp; }
  bool place(int w, int h, int* x, int* y);

  const FontFace& face_;
  int size_;
  std::vector<uint8_t> pixels_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int shelf_y_ = 0, shelf_h_ = 0, pen_x_ = 0;
  Rows dirty_;
  uint64_t generation_ = 0;
};

}  // namespace engine
