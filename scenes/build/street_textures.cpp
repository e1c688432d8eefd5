/*
 * Paints wall, roof and awning pictures pixel by pixel and sign boards from font glyphs, and keeps
 * them all on one shared shelf. A surface is a colour function of two fractions, up and along,
 * which paint() runs over the whole texture; recipe() picks the function by name. painted() and
 * sign() each give the shelf two makers: one that borrows the caller's arguments, and one that
 * owns what it needs to paint the picture again later. The background calls go straight through to
 * the shelf.
 */
#include "scenes/build/street_textures.h"

#include <cmath>

#include "engine/render/text/font_face.h"
#include "engine/render/texture_library.h"
#include "engine/render/texture_shelf.h"
#include "engine/render/value_noise.h"

namespace scenes {

namespace {

using glm::vec4;
constexpr int N = 128;

// f(up, along) in 0 ... 1 each, up from the foot of the wall.
template <class F>
engine::Texture paint(const std::string& name, F colour_at) {
  engine::Texture t(name, N, N);
  // Samples at pixel centres, so both fractions stay strictly between 0 and 1 and cell() can't
  // return n itself: the last centre, 127.5 / 128, times 12 is 11.95, which is cell 11.
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) t.set(x, y, colour_at((x + 0.5f) / N, (y + 0.5f) / N));
  return t;
}

// Where a point lies in a cell of a grid of `n` across: 0 ... 1.
float in_cell(float t, int n) { return t * n - std::floor(t * n); }
// Cutting off the fraction equals rounding down because t is never negative here. For t = 0.6 and
// n = 12 the product is 7.2: cell 7, and 0.2 of the way into it.
int cell(float t, int n) { return static_cast<int>(t * n); }

// Alpha is left out of the scaling, so a darker shade does not turn transparent.
vec4 shade(vec4 c, float k) { return {glm::vec3(c) * k, c.a}; }

engine::Texture office() {
  engine::ValueNoise noise(7);
  const vec4 frame{0.78f, 0.8f, 0.82f, 1}, glass{0.32f, 0.45f, 0.58f, 1};
  return paint("facade_office", [&](float up, float along) {
    float fu = in_cell(up, 12), fa = in_cell(along, 8);
    if (fu < 0.18f || fa < 0.1f) return frame;
    // The noise is read at the cell's corner, not at the pixel, so a whole pane shares one
    // brightness; the fu term then lightens each pane towards its top.
    float lit = noise.at(cell(up, 12) / 12.0f, cell(along, 8) / 8.0f, 16);
    return shade(glass, 0.75f + 0.5f * lit + 0.25f * fu);
  });
}

engine::Texture flats() {
  const vec4 wall{0.93f, 0.9f, 0.84f, 1}, window{0.25f, 0.33f, 0.42f, 1}, sill{1, 1, 1, 1};
  return paint("facade_flats", [&](float up, float along) {
    float fu = in_cell(up, 5), fa = in_cell(along, 4);
    // The two thin strips inside the window are its bars. A bay is 32 pixels wide, so the upright
    // one catches the centres 15.5 / 32 = 0.484 and 16.5 / 32 = 0.516 and is two pixels wide.
    if (fu > 0.3f && fu < 0.8f && fa > 0.25f && fa < 0.75f)
      return (fa > 0.48f && fa < 0.52f) || (fu > 0.54f && fu < 0.57f) ? sill : window;
    if (fu > 0.26f && fu < 0.3f && fa > 0.2f && fa < 0.8f) return sill;
    return wall;
  });
}

engine::Texture house() {
  const vec4 wall{0.96f, 0.93f, 0.86f, 1}, window{0.3f, 0.4f, 0.5f, 1}, frame{1, 1, 1, 1},
      door{0.45f, 0.25f, 0.15f, 1};
  return paint("facade_house", [&](float up, float along) {
    bool ground = up < 0.5f;
    // The two storeys each run from 0 to 1 here, so a door 0.75 high reaches 0.375 of the whole
    // front.
    float fu = in_cell(up, 2);
    if (ground && along > 0.42f && along < 0.58f && fu < 0.75f) return door;
    float fa = in_cell(along, 3);
    // The ground floor's middle third is left out of both window tests, so no pane or frame shows
    // around the door.
    if (fu > 0.3f && fu < 0.8f && fa > 0.25f && fa < 0.75f &&
        !(ground && along > 0.33f && along < 0.67f))
      return (fa > 0.48f && fa < 0.52f) ? frame : window;
    // Slightly larger than the pane tested above, so only its border gets this far. Swapping the
    // two tests would paint the frame over the glass.
    if (fu > 0.26f && fu < 0.84f && fa > 0.21f && fa < 0.79f &&
        !(ground && along > 0.33f && along < 0.67f))
      return frame;
    return wall;
  });
}

engine::Texture shopfront() {
  const vec4 glass{0.35f, 0.5f, 0.6f, 1}, frame{0.2f, 0.2f, 0.22f, 1}, band{1, 1, 1, 1},
      goods{0.85f, 0.65f, 0.35f, 1};
  return paint("shopfront", [&](float up, float along) {
    if (up > 0.72f)
      return up > 0.78f && up < 0.94f && in_cell(along, 3) > 0.15f && in_cell(along, 3) < 0.85f
                 ? shade(band, 0.55f)
                 : band;  // the name band (tinted by the shop's colour)
    if (up < 0.06f) return frame;
    float fa = in_cell(along, 3);
    if (fa < 0.04f || fa > 0.96f) return frame;
    // Bay 1 is the middle one of three, which puts the door between 0.45 and 0.55 of the front. It
    // is tested before the goods so that the shelf does not run across it.
    if (cell(along, 3) == 1 && fa > 0.35f && fa < 0.65f) return shade(frame, 1.6f);  // the door
    // Three bays of four make twelve piles across the front, with a gap in the first fifth of
    // each.
    if (up < 0.28f && in_cell(along * 3, 4) > 0.2f) return goods;  // a shelf in the window
    return shade(glass, 0.8f + 0.4f * up);
  });
}

engine::Texture shed() {
  const vec4 sheet{0.9f, 0.9f, 0.9f, 1};
  return paint("shed_ribs", [&](float up, float along) {
    float rib = in_cell(along, 24);
    // Each rib is a dark groove, then a narrow highlight, then the plain sheet.
    float k = rib < 0.2f ? 0.72f : (rib < 0.35f ? 1.05f : 0.92f);
    if (up > 0.92f) k *= 0.6f;  // the eaves' shadow
    return shade(sheet, k);
  });
}

engine::Texture container() {
  const vec4 sheet{0.95f, 0.95f, 0.95f, 1};
  return paint("container_ribs", [&](float up, float along) {
    float box = in_cell(along, 4);
    if (box < 0.03f || box > 0.97f) return vec4(0.1f, 0.1f, 0.1f, 1);  // gap between boxes
    if (up < 0.05f || up > 0.95f) return shade(sheet, 0.6f);
    // Fourteen ribs to a box; a multiple of the four boxes keeps the ribs in step with the gaps.
    float rib = in_cell(along, 4 * 14);
    return shade(sheet, rib < 0.3f ? 0.78f : 1.0f);
  });
}

engine::Texture tiles() {
  engine::ValueNoise noise(5);
  const vec4 tile{0.95f, 0.95f, 0.95f, 1};
  return paint("roof_tiles", [&](float u, float v) {
    int row = cell(v, 16);
    // Odd rows are shifted by half a tile, so the joints of one row fall in the middle of the
    // next. Past the right edge in_cell wraps round, and the cut tile carries on from the left.
    float fu = in_cell(u + (row % 2) * 0.5f / 12.0f, 12), fv = in_cell(v, 16);
    float k = 0.8f + 0.3f * fv;
    if (fu < 0.08f) k = 0.6f;
    return shade(tile, k * (0.9f + 0.2f * noise.at(u, v, 32)));
  });
}

engine::Texture awning() {
  return paint("awning", [&](float up, float along) {
    (void)up;
    // Coloured stripes (the material's tint) between white ones.
    return cell(along, 8) % 2 ? vec4(1, 1, 1, 1) : vec4(0.55f, 0.55f, 0.55f, 1);
  });
}

engine::TextureShelf& shelf() {
  // Made on first use, and the language guarantees that this happens once even if two threads
  // arrive together.
  static engine::TextureShelf s;
  return s;
}

engine::Texture recipe(const std::string& name) {
  if (name == "facade_office") return office();
  if (name == "facade_flats") return flats();
  if (name == "facade_house") return house();
  if (name == "shopfront") return shopfront();
  if (name == "shed_ribs") return shed();
  if (name == "container_ribs") return container();
  if (name == "roof_tiles") return tiles();
  // Whatever is not matched above becomes an awning. painted() turns unknown names away first, but
  // a name added to kNames without a branch here would be painted as an awning.
  return awning();
}

// The text's width in pixels at a height.
float width_of(const engine::FontFace& f, const std::string& text, float px) {
  // Kerning belongs to a pair, so the last letter adds none, and empty text measures 0. sign_board
  // moves its pen by the same sums; the two must agree or the text will not fit its board.
  float w = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    w += f.advance(static_cast<unsigned char>(text[i]), px);
    if (i + 1 < text.size())
      w += f.kerning(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]),
                     px);
  }
  return w;
}

}  // namespace

void StreetTextures::add_to(engine::TextureLibrary& library) {
  // A texture the library already has under one of these names is left in place.
  for (const char* name : kNames)
    if (!library.has(name))
      library.add_source(name, [n = std::string(name)] { return painted(n); });
}

engine::TexturePtr StreetTextures::painted(const std::string& name) {
  bool known = false;
  for (const char* n : kNames) known = known || name == n;
  if (!known) return nullptr;
  // The first maker refers to the caller's string and is good only during this call; the second
  // has its own copy and can outlive it.
  return shelf().get(
      name, [&] { return recipe(name); }, [name] { return recipe(name); });
}

std::vector<engine::TexturePtr> StreetTextures::all_made() { return shelf().all(); }

void StreetTextures::paint_all() {
  for (const char* n : kNames) painted(n);
}

void StreetTextures::in_background(std::function<void()> job) {
  shelf().in_background(std::move(job));
}

size_t StreetTextures::queued() { return shelf().queued(); }

void StreetTextures::wait_for_background() { shelf().wait_for_background(); }

engine::TexturePtr StreetTextures::sign(const std::string& text, glm::vec4 ground, glm::vec4 ink) {
  // The key is the text alone, so a text that is already on the shelf comes back in the colours
  // and font it was first painted with, whatever is passed here.
  if (auto t = shelf().find("sign:" + text)) return t;
  return sign(text, ground, ink, engine::FontFace::standard());
}

namespace {

engine::Texture sign_board(const std::string& key, const std::string& text, glm::vec4 ground,
                           glm::vec4 ink, const engine::FontFace& font) {
  const float px = 40.0f;
  const int height = 64;
  // The 32 extra pixels are a margin of 16 on each side, which is where the pen starts.
  const int width = static_cast<int>(width_of(font, text, px)) + 32;
  engine::Texture t(key, width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool rim = x < 3 || x >= width - 3 || y < 3 || y >= height - 3;
      t.set(x, y, rim ? ink : ground);
    }
  // The baseline is 32 + 14 = 46 rows down, below the middle, because letters rise from it.
  float pen = 16.0f, base = height * 0.5f + px * 0.35f;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = static_cast<unsigned char>(text[i]);
    engine::GlyphBitmap g = font.rasterize(c, px);
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx) {
        float a = g.coverage[static_cast<size_t>(gy * g.width + gx)] / 255.0f;
        // Pixels the glyph doesn't touch keep the ground; partly covered ones are blended towards
        // the ink, which smooths the edges. On a board 200 wide, a pixel meant for column 16, row
        // 20 is stored at column 183, row 43.
        if (a > 0.0f)
          // Stored turned half round: the board's plane shows its picture that way.
          t.set(width - 1 - (static_cast<int>(pen) + g.left + gx),
                height - 1 - (static_cast<int>(base) + g.top + gy), ground + (ink - ground) * a);
      }
    pen += font.advance(c, px);
    if (i + 1 < text.size()) pen += font.kerning(c, static_cast<unsigned char>(text[i + 1]), px);
  }
  return t;
}

}  // namespace

engine::TexturePtr StreetTextures::sign(const std::string& text, glm::vec4 ground, glm::vec4 ink,
                                        const engine::FontFace& font) {
  // Must be spelled as in the lookup of the other overload, or that would never find the board.
  std::string key = "sign:" + text;
  // Painted again, when needed, in the run's own font: the same letters.
  return shelf().get(
      key, [&] { return sign_board(key, text, ground, ink, font); },
      [=] { return sign_board(key, text, ground, ink, engine::FontFace::standard()); });
}

}  // namespace scenes
