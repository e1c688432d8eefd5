/*
 * Follows text from bytes to pixels: UTF-8 is decoded to code points, these are laid out in lines
 * inside a box, and glyph bitmaps are kept in an atlas. Expected widths are worked out from the
 * font's own advances where wrapping depends on them.
 */
#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/text/font_face.h"
#include "engine/render/text/glyph_atlas.h"

namespace {

using engine::FontFace;
using engine::TextLayout;

const FontFace& face() { return FontFace::standard(); }

TEST(TextLayout, DecodesUtf8AndMarksBrokenBytes) {
  EXPECT_EQ(TextLayout::decode("Aé€"), (std::vector<uint32_t>{'A', 0xE9, 0x20AC}));
  // The literal is split because a hex escape takes in every hex digit after it, and b is one.
  EXPECT_EQ(TextLayout::decode("a\xFF"
                               "b"),
            (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
  // These are the first two of the three bytes of the euro sign; each stray byte gets its own
  // mark.
  EXPECT_EQ(TextLayout::decode("\xE2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // cut short
}

TEST(TextLayout, WrapsBetweenWordsAndBreaksLongWordsWithinTheBox) {
  const int px = 20;
  float word = face().advance('m', px) * 5;
  // A box three "mmmmm" wide holds two words a line (with their spaces).
  auto l =
      TextLayout::lay_out(face(), px, "mmmmm mmmmm mmmmm mmmmm", {word * 2.5f, 200}, {0, 1, true});
  // The box is two and a half words wide, so a third word does not fit and four words make two
  // lines.
  EXPECT_EQ(l.line_count(), 2);
  EXPECT_LE(l.extent().x, word * 2.5f);
  auto unwrapped =
      TextLayout::lay_out(face(), px, "mmmmm mmmmm mmmmm mmmmm", {word * 2.5f, 200}, {0, 1, false});
  EXPECT_EQ(unwrapped.line_count(), 1);
  auto long_word = TextLayout::lay_out(face(), px, "mmmmmmmmmmmmmmm", {word, 200}, {0, 1, true});
  // Fifteen letters in a box five wide break into three lines.
  EXPECT_EQ(long_word.line_count(), 3);
  // The newline at the end opens a third, empty line.
  EXPECT_EQ(TextLayout::lay_out(face(), px, "one\ntwo\n", {500, 200}, {}).line_count(), 3);
}

TEST(TextLayout, PlacesTheBlockByItsAlignmentOnWholePixels) {
  const glm::vec2 box(400, 100);
  struct Case {
    TextLayout::Placement p;
    bool right, top;
  };
  // The first number places the block across, 0 left and 1 right; the second up and down, 0 bottom
  // and 1 top, with y growing upward.
  for (Case c : {Case{{0, 1, true}, false, true}, Case{{1, 0, true}, true, false}}) {
    auto l = TextLayout::lay_out(face(), 30, "Hi", box, c.p);
    ASSERT_EQ(l.glyphs().size(), 2u);
    glm::vec2 pen = l.glyphs()[0].pen;
    EXPECT_EQ(pen, glm::round(pen));
    if (c.right)
      EXPECT_GT(pen.x, 300);
    else
      EXPECT_EQ(pen.x, 0);
    if (c.top)
      EXPECT_GT(pen.y, 50);
    else
      EXPECT_LT(pen.y, 20);
  }
  // Spaces take room but draw nothing.
  EXPECT_EQ(TextLayout::lay_out(face(), 30, "a b", box, {}).glyphs().size(), 2u);
}

TEST(GlyphAtlas, KeepsEachGlyphOnceAndStartsOverWhenFull) {
  engine::GlyphAtlas atlas(face(), 128);
  const auto& a = atlas.glyph('A', 24);
  const auto& again = atlas.glyph('A', 24);
  EXPECT_EQ(&a, &again);
  EXPECT_GT(a.width, 0);
  EXPECT_NE(atlas.glyph('A', 25).x, a.x);  // another size, another bitmap
  auto dirty = atlas.take_dirty();
  EXPECT_LT(dirty.begin, dirty.end);
  // Taking the dirty range clears it, so with nothing new drawn it comes back empty.
  EXPECT_EQ(atlas.take_dirty().begin, atlas.take_dirty().end);
  uint64_t before = atlas.generation();
  // The capitals at this size overflow a 128 pixel image. The generation then goes up, which tells
  // holders of earlier glyph positions to ask again.
  for (uint32_t c = 'A'; c <= 'Z'; ++c) atlas.glyph(c, 40);
  EXPECT_GT(atlas.generation(), before);
  // After starting over, every glyph still lies inside the image.
  const auto& z = atlas.glyph('Z', 40);
  EXPECT_LE(z.x + z.width, 128);
  EXPECT_LE(z.y + z.height, 128);
}

}  // namespace
