/*
 * Paints pictures by name and checks their raw pixels, four bytes each with alpha last and the
 * colour already multiplied by it. The names come from the book's own list, then from a few icons
 * and one unknown name.
 */
#include "engine/render/pictures/picture_book.h"

#include <gtest/gtest.h>

namespace {

using engine::Picture;
using engine::PictureBook;

TEST(PictureBook, EveryNamedPictureHasInkInsideItsEdges) {
  std::vector<Picture> all = PictureBook::paint_all(PictureBook::names());
  ASSERT_EQ(all.size(), PictureBook::names().size());
  for (const Picture& p : all) {
    SCOPED_TRACE(p.name);
    ASSERT_GT(p.width, 0);
    ASSERT_EQ(p.pixels.size(), size_t(p.width * p.height * 4));
    int opaque = 0;
    bool premultiplied = true;
    for (size_t i = 0; i < p.pixels.size(); i += 4) {
      if (p.pixels[i + 3] > 200) ++opaque;
      for (int k = 0; k < 3; ++k) premultiplied &= p.pixels[i + k] <= p.pixels[i + 3];
    }
    EXPECT_TRUE(premultiplied);
    if (p.name != "shadow" && p.name != "vignette" && p.name != "gradient") {
      // At least about a fiftieth must be nearly solid: a 64 by 64 picture needs more than 81
      // pixels with alpha above 200.
      EXPECT_GT(opaque, p.width * p.height / 50);
    }
    if (p.border > 0) {
      // Opposite borders may meet but not overlap: a picture 32 wide may have a border of 16, not
      // 17.
      EXPECT_LT(p.border * 2, std::min(p.width, p.height) + 1);
    }
  }
}

TEST(PictureBook, IconsKeepAClearMarginAndUnknownNamesPaintNothing) {
  for (const char* name : {"lock", "coin", "arrow_left", "settings", "truck"}) {
    Picture p = PictureBook::paint(name);
    SCOPED_TRACE(name);
    // The corner pixel is clear: icons sit inside their square.
    EXPECT_EQ(p.pixels[3], 0);
    EXPECT_EQ(p.pixels[static_cast<size_t>((p.width * p.height - 1) * 4 + 3)], 0);
  }
  EXPECT_FALSE(PictureBook::has("no_such_picture"));
  EXPECT_TRUE(PictureBook::paint("no_such_picture").pixels.empty());
}

}  // namespace
