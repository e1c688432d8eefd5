#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The size of one glyph at one pixel height, and its coverage bitmap.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;          // from the pen position to the bitmap's top-left; y down
  std::vector<uint8_t> coverage;  // rows from the top
};

// A TrueType font read from a file: metrics, kerning and glyph bitmaps at any
// pixel height.
class FontFace {
 public:
  // Null, with *error set, when the file is missing or not a font.
  static std::unique_ptr<FontFace> load(const std::string& path, std::string* error);
  // The game's font (DejaVu Sans), loaded once; a fault when it is not installed.
  static const FontFace& standard();
  // A copy of its own of the same font (null when it is not installed), for a
  // worker that may still be painting while the program's statics go.
  static std::unique_ptr<FontFace> load_standard();
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Metrics in pixels at a pixel height (ascent to descent).
  float ascent(float pixel_height) const;
  float descent(float pixel_height) const;  // negative: below the baseline
  float line_height(float pixel_height) const;
  float advance(uint32_t codepoint, float pixel_height) const;
  float kerning(uint32_t left, uint32_t right, float pixel_height) const;
  bool has_glyph(uint32_t codepoint) const;
  GlyphBitmap rasterize(uint32_t codepoint, float pixel_height) const;

 private:
  FontFace();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
