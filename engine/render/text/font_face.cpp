/*
 * Reads a TrueType file into memory and answers questions about it through stb_truetype, which is
 * compiled into this file alone. load checks the bytes and sets up the font record; every later
 * metric or bitmap call reads that record. Sizes are kept in the font's own units and turned into
 * pixels by one scale factor per call, so a single face serves any pixel height.
 */
#include "engine/render/text/font_face.h"

#include <fstream>

#include "engine/runtime/fault.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

struct FontFace::Impl {
  // The font record points into these bytes, so they must live as long as it does and must not be
  // resized once stbtt_InitFont has run.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  // In unscaled font units, with descent below zero.
  int ascent = 0, descent = 0, gap = 0;
  // The pixel height spans ascent to descent: with ascent 1900 and descent -500, 24 px gives 24 /
  // 2400 = 0.01, so the ascent is 19 px and the descent -5 px.
  float scale(float px) const { return stbtt_ScaleForPixelHeight(&info, px); }
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs to delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the font " + path;
    return nullptr;
  }
  // Plain new, because the constructor is private and out of make_unique's reach.
  std::unique_ptr<FontFace> f(new FontFace);
  // Read at its size in one go: grown a byte at a time the buffer ends up a
  // third larger than the file.
  in.seekg(0, std::ios::end);
  // This is -1 when the position cannot be told; the buffer then stays empty, as for an empty
  // file, and the font check below turns it down.
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    f->impl_->bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(f->impl_->bytes.data()), size);
    // A short read drops everything, so half a font is reported as not being one.
    if (!in) f->impl_->bytes.clear();
  }
  const unsigned char* data = f->impl_->bytes.data();
  // The size is checked before the library looks at the header, as it is given no length to stop
  // at.
  int offset = f->impl_->bytes.size() > 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&f->impl_->info, data, offset)) {
    *error = path + " is not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&f->impl_->info, &f->impl_->ascent, &f->impl_->descent, &f->impl_->gap);
  return f;
}

std::unique_ptr<FontFace> FontFace::load_standard() {
  // Filled by failed tries and then dropped; the caller learns of failure by the null.
  std::string error;
  for (const char* path :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
    if (auto f = load(path, &error)) return f;
  return nullptr;
}

const FontFace& FontFace::standard() {
  // Tried once per run, and a null is kept too: a font installed later is not noticed until a
  // restart.
  static std::unique_ptr<FontFace> face = load_standard();
  if (!face) throw Fault("the DejaVu Sans font is not installed (fonts-dejavu-core)");
  return *face;
}

float FontFace::ascent(float px) const { return impl_->ascent * impl_->scale(px); }
float FontFace::descent(float px) const { return impl_->descent * impl_->scale(px); }
float FontFace::line_height(float px) const {
  // Descent is negative, so taking it away adds its depth: 1900 + 500 + a gap of 200, at 0.01,
  // makes 26 px.
  return (impl_->ascent - impl_->descent + impl_->gap) * impl_->scale(px);
}

float FontFace::advance(uint32_t cp, float px) const {
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
  return adv * impl_->scale(px);
}

float FontFace::kerning(uint32_t a, uint32_t b, float px) const {
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) *
         impl_->scale(px);
}

bool FontFace::has_glyph(uint32_t cp) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp)) != 0;
}

GlyphBitmap FontFace::rasterize(uint32_t cp, float px) const {
  GlyphBitmap g;
  float s = impl_->scale(px);
  int x0, y0, x1, y1;
  // The box is relative to the pen on the baseline with y down, so top is negative for what rises
  // above it. A box from (1, -9) to (8, 0) gives width 7, height 9, left 1 and top -9.
  stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.left = x0;
  g.top = y0;
  // A space has no outline and ends here with no coverage; its width comes from advance.
  if (g.width <= 0 || g.height <= 0) {
    g.width = g.height = 0;
    return g;
  }
  g.coverage.assign(static_cast<size_t>(g.width * g.height), 0);
  // The stride equals the width, so rows lie back to back: 7 by 9 fills exactly 63 bytes.
  stbtt_MakeCodepointBitmap(&impl_->info, g.coverage.data(), g.width, g.height, g.width, s, s,
                            static_cast<int>(cp));
  return g;
}

}  // namespace engine
