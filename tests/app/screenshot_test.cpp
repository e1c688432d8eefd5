#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <vector>

#include "app/app.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

// A PNG as the game wrote it: rows from the top.
struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  glm::vec3 at(int x, int y) const {
    const unsigned char* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  // Mean colour and the largest channel's standard deviation over a box of
  // the 1920×1080 layout (y from the top), wherever the window's size puts it.
  std::pair<glm::vec3, float> region(glm::vec2 lo, glm::vec2 hi) const {
    float s = static_cast<float>(width) / 1920.0f;
    glm::vec3 sum(0), sq(0);
    int n = 0;
    for (int y = int(lo.y * s); y < int(hi.y * s); ++y)
      for (int x = int(lo.x * s); x < int(hi.x * s); ++x, ++n) {
        glm::vec3 c = at(x, y);
        sum += c, sq += c * c;
      }
    glm::vec3 mean = sum / float(n), var = sq / float(n) - mean * mean;
    return {mean, std::sqrt(std::max({var.r, var.g, var.b, 0.0f}))};
  }
};

// Runs the game offscreen in a child process, as a player's run would be.
Shot screenshot(const testing_support::TempDir& dir, std::vector<std::string> extra) {
  std::string png = dir.file("shot.png");
  std::remove(png.c_str());
  std::vector<std::string> args = {"--save", dir.file("save.db"), "--screenshot", png};
  args.insert(args.end(), extra.begin(), extra.end());
  testing_support::ChildProcess child([&](testing_support::ChildProcess&) {
    if (!std::freopen("/dev/null", "w", stdout)) return 3;
    return app::run(args);
  });
  EXPECT_EQ(child.wait(), 0);
  Shot s;
  int channels = 0;
  unsigned char* px = stbi_load(png.c_str(), &s.width, &s.height, &channels, 4);
  if (!px) return s;
  s.rgba.assign(px, px + static_cast<size_t>(s.width * s.height * 4));
  stbi_image_free(px);
  return s;
}

// The start-up screen's welcome dialog: its panel colour near a top corner,
// its heading across the top.
const glm::vec2 kCornerLo{370, 225}, kCornerHi{420, 255};
const glm::vec2 kHeadingLo{700, 280}, kHeadingHi{1220, 345};
const glm::vec3 kDialog{0.07f, 0.09f, 0.13f};

TEST(Screenshot, FirstRunShowsTheWelcomePanelWithItsText) {
  testing_support::TempDir dir;
  Shot s = screenshot(dir, {"--frames", "5"});
  ASSERT_EQ(s.width, 1280);
  ASSERT_EQ(s.height, 720);
  glm::vec3 corner = s.region(kCornerLo, kCornerHi).first;
  EXPECT_NEAR(corner.r, kDialog.r, 0.02f);
  EXPECT_NEAR(corner.g, kDialog.g, 0.02f);
  EXPECT_NEAR(corner.b, kDialog.b, 0.02f);
  EXPECT_GT(s.region(kHeadingLo, kHeadingHi).second, 0.1f);  // letters on the panel
}

TEST(Screenshot, PortraitWindowIsUpright) {
  testing_support::TempDir dir;
  Shot s = screenshot(dir, {"--frames", "2", "--portrait"});
  EXPECT_EQ(s.width, 720);
  EXPECT_EQ(s.height, 1280);
}

// The traffic mode stands upright: in a landscape window it is drawn upright
// in the middle, with black bars at the sides, and the window keeps its size.
TEST(Screenshot, AnUprightSceneIsDrawnUprightInsideALandscapeWindow) {
  testing_support::TempDir dir;
  Shot s = screenshot(dir, {"--frames", "3", "--scene", "trafficmode1"});
  ASSERT_EQ(s.width, 1280);
  ASSERT_EQ(s.height, 720);
  auto mean = [&](int x0, int x1) {
    glm::vec3 sum(0);
    int n = 0;
    for (int y = 0; y < s.height; y += 8)
      for (int x = x0; x < x1; x += 4, ++n) sum += s.at(x, y);
    return sum / float(n);
  };
  EXPECT_LT(glm::length(mean(0, 430)), 0.01f) << "the left bar";
  EXPECT_LT(glm::length(mean(850, 1280)), 0.01f) << "the right bar";
  EXPECT_GT(glm::length(mean(450, 830)), 0.1f) << "the scene between them";
  // Upright from the start, the same picture in an upright window fills it.
  Shot tall = screenshot(dir, {"--frames", "3", "--scene", "trafficmode1", "--portrait"});
  EXPECT_EQ(tall.width, 720);
  EXPECT_EQ(tall.height, 1280);
}

TEST(Screenshot, AConfirmedWelcomeIsHiddenAndDrawsNothing) {
  testing_support::TempDir dir;
  testing_support::ChildProcess set([&](testing_support::ChildProcess&) {
    if (!std::freopen("/dev/null", "w", stdout)) return 3;
    return app::run({"save", "set", "one", "int", "1", "--save", dir.file("save.db")});
  });
  ASSERT_EQ(set.wait(), 0);
  Shot s = screenshot(dir, {"--frames", "5"});
  ASSERT_EQ(s.width, 1280);
  glm::vec3 corner = s.region(kCornerLo, kCornerHi).first;
  EXPECT_GT(glm::length(corner - kDialog), 0.05f);  // the curtain shows there instead
}

}  // namespace
