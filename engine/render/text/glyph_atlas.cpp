/*
 * Packs glyph bitmaps left to right on shelves in a square image of one byte per pixel. glyph()
 * looks in the cache first, then gets a spot from place(), copies the coverage in and widens the
 * range of rows that take_dirty() hands over and resets. When there is no room it clears the image
 * and tries once more, which makes positions given out earlier stale.
 */
#include "engine/render/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/text/font_face.h"

namespace engine {

namespace {
constexpr int kPad = 1;  // keeps neighbours out of a glyph's filtered edge
}

GlyphAtlas::GlyphAtlas(const FontFace& face, int size)
    : face_(face), size_(size), pixels_(static_cast<size_t>(size * size), 0) {
  // One opaque texel at the corner: solid quads sample it and share the text batch.
  pixels_[0] = 255;
  dirty_ = {0, 1};
  pen_x_ = 2;
  shelf_h_ = 1;
}

void GlyphAtlas::clear() {
  // Starts at 1 to keep the opaque corner texel.
  std::fill(pixels_.begin() + 1, pixels_.end(), 0);
  glyphs_.clear();
  shelf_y_ = 0;
  shelf_h_ = 1;
  pen_x_ = 2;
  dirty_ = {0, size_};
  ++generation_;
}

bool GlyphAtlas::place(int w, int h, int* x, int* y) {
  if (w + kPad > size_ || h + kPad > size_) return false;
  if (pen_x_ + w + kPad > size_) {
    // The next shelf starts below the tallest glyph of this one: from y 0 with height 20, it
    // starts at 21.
    shelf_y_ += shelf_h_ + kPad;
    shelf_h_ = 0;
    pen_x_ = 0;
  }
  if (shelf_y_ + h + kPad > size_) return false;
  *x = pen_x_;
  *y = shelf_y_;
  pen_x_ += w + kPad;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

const AtlasGlyph& GlyphAtlas::glyph(uint32_t cp, int px) {
  px = std::clamp(px, 1, size_ / 2);
  auto it = glyphs_.find(key(cp, px));
  if (it != glyphs_.end()) return it->second;
  GlyphBitmap bm = face_.rasterize(cp, static_cast<float>(px));
  AtlasGlyph g;
  g.width = bm.width;
  g.height = bm.height;
  g.left = bm.left;
  g.top = bm.top;
  if (bm.width > 0) {
    if (!place(bm.width, bm.height, &g.x, &g.y)) {
      clear();
      if (!place(bm.width, bm.height, &g.x, &g.y)) {
        g.width = g.height = 0;  // larger than the whole atlas: drawn as nothing
        return glyphs_.emplace(key(cp, px), g).first->second;
      }
    }
    for (int row = 0; row < bm.height; ++row)
      std::copy_n(bm.coverage.begin() + row * bm.width, bm.width,
                  pixels_.begin() + (g.y + row) * size_ + g.x);
    // An empty range is replaced, not widened, since its begin of 0 would drag in the rows above
    // the glyph.
    if (dirty_.begin == dirty_.end) dirty_ = {g.y, g.y + g.height};
    dirty_.begin = std::min(dirty_.begin, g.y);
    dirty_.end = std::max(dirty_.end, g.y + g.height);
  }
  return glyphs_.emplace(key(cp, px), g).first->second;
}

GlyphAtlas::Rows GlyphAtlas::take_dirty() {
  Rows r = dirty_;
  dirty_ = {};
  return r;
}

}  // namespace engine
