/*
 * Paints patterns by formula: apart from solid(), each painter hands paint() a function from (u,
 * v) to a colour, and paint() calls it for every pixel of a square texture. u runs along a row and
 * v down the rows. Positions are fractions of the image, so the patterns do not depend on its size
 * in pixels. Noise objects are built once per texture, outside the function, and used for all its
 * pixels.
 */
#include "engine/render/texture_painter.h"

#include <cmath>

#include "engine/render/value_noise.h"

namespace engine {

namespace {
constexpr int N = TexturePainter::kSize;
constexpr float kPi = 3.14159265f;

// Samples at pixel centres, so u and v stay strictly between 0 and 1 and a cell index such as
// int(u * cells) stays below cells.
template <class F>
Texture paint(const std::string& name, F colour_at) {
  Texture t(name, N, N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x)
      t.set(x, y,
            colour_at((static_cast<float>(x) + 0.5f) / N, (static_cast<float>(y) + 0.5f) / N));
  return t;
}

// Clamps t, so a painter may pass a blend beyond 1, as flames() does.
glm::vec4 mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }

// A soft edge one pixel wide, so patterns do not shimmer when drawn small.
float edge(float distance) { return glm::clamp(0.5f + distance * N, 0.0f, 1.0f); }
}  // namespace

Texture TexturePainter::solid(const std::string& name, glm::vec4 colour) {
  // A flat colour has no detail to resolve, so a tiny image is enough.
  Texture t(name, 4, 4);
  t.fill(colour);
  return t;
}

Texture TexturePainter::checks(const std::string& name, glm::vec4 a, glm::vec4 b, int cells) {
  return paint(name, [&](float u, float v) {
    // With 8 cells, u = 0.3 falls in column 2 and v = 0.2 in row 1; the sum 3 is odd, which gives
    // b.
    int cx = static_cast<int>(u * static_cast<float>(cells));
    int cy = static_cast<int>(v * static_cast<float>(cells));
    return (cx + cy) % 2 == 0 ? a : b;
  });
}

Texture TexturePainter::stripes(const std::string& name, glm::vec4 base, glm::vec4 stripe,
                                int count) {
  return paint(name, [&](float, float v) {
    // f is the position within one period. The stripe covers f from 0.25 to 0.75, half the period,
    // and the base the rest.
    float f = v * static_cast<float>(count) - std::floor(v * static_cast<float>(count));
    return mix(base, stripe, edge(0.25f - std::fabs(f - 0.5f)));
  });
}

Texture TexturePainter::racing(const std::string& name, glm::vec4 base, glm::vec4 band,
                               glm::vec4 pin) {
  return paint(name, [&](float, float v) {
    // Distance from the middle, so both halves mirror each other: a gap of base colour, a wide
    // band, then a thin pin line centred on 0.2.
    float d = std::fabs(v - 0.5f);
    if (d > 0.05f && d < 0.16f) return band;
    if (std::fabs(d - 0.2f) < 0.012f) return pin;
    return base;
  });
}

Texture TexturePainter::flames(const std::string& name, glm::vec4 base, glm::vec4 root,
                               glm::vec4 tip) {
  return paint(name, [&](float u, float v) {
    // The reach of the flame at this height: several tongues of different
    // lengths, made from sines so the tile wraps in v.
    float reach = 0.32f + 0.16f * std::pow(std::fabs(std::sin(v * kPi * 5.0f)), 0.6f) +
                  0.08f * std::sin(v * kPi * 14.0f + 1.3f) + 0.05f * std::sin(v * kPi * 2.0f);
    // Positive inside the flame, which grows from u = 0; the strip from -0.03 to 0 is its outline.
    float inside = reach - u;
    if (inside < -0.03f) return base;
    if (inside < 0.0f) return mix(base, glm::vec4(0.05f, 0.02f, 0.0f, 1), 1.0f);  // outline
    // The blend is 1.4 at u = 0, clamped to pure root, and falls to 0, pure tip, at the flame's
    // edge. u is at most reach here and reach stays above 0, so pow gets no negative base.
    return mix(tip, root, std::pow(1.0f - u / reach, 1.5f) * 1.4f);
  });
}

Texture TexturePainter::chevrons(const std::string& name, glm::vec4 a, glm::vec4 b, int count) {
  return paint(name, [&](float u, float v) {
    // The added term goes from 0 at mid-height to nearly 1 at the top and bottom, which bends each
    // band by about its own width into a V.
    float f = u * static_cast<float>(count) + std::fabs(v - 0.5f) * 2.0f;
    return (static_cast<int>(std::floor(f)) % 2 == 0) ? a : b;
  });
}

Texture TexturePainter::camouflage(const std::string& name, glm::vec4 a, glm::vec4 b, glm::vec4 c) {
  ValueNoise n1(101), n2(202);
  return paint(name, [&](float u, float v) {
    // Tested first, so b covers c where both patches overlap, and a fills what is left.
    if (n1.fractal(u, v, 4, 3) > 0.55f) return b;
    if (n2.fractal(u, v, 5, 3) > 0.58f) return c;
    return a;
  });
}

Texture TexturePainter::hazard(const std::string& name, glm::vec4 a, glm::vec4 b) {
  return paint(name, [&](float u, float v) {
    // Constant along diagonals. Crossing the whole tile in u or v adds 4 bands, an even number, so
    // the colours meet when the tile repeats.
    float f = (u + v) * 4.0f;
    return (static_cast<int>(std::floor(f)) % 2 == 0) ? a : b;
  });
}

Texture TexturePainter::surface(const std::string& name, glm::vec4 dark, glm::vec4 light, int cells,
                                uint32_t seed) {
  ValueNoise noise(seed);
  return paint(name,
               [&](float u, float v) { return mix(dark, light, noise.fractal(u, v, cells, 4)); });
}

Texture TexturePainter::road(const std::string& name, bool dashed_centre, glm::vec4 centre_colour) {
  ValueNoise noise(7);
  const glm::vec4 dark(0.16f, 0.16f, 0.17f, 1), light(0.3f, 0.3f, 0.31f, 1),
      paint_white(0.92f, 0.92f, 0.9f, 1);
  return paint(name, [&](float u, float v) {
    glm::vec4 c = mix(dark, light, noise.fractal(u, v, 16, 4));
    // Edge lines near both sides; the centre line dashed half the length.
    if (std::fabs(u - 0.06f) < 0.015f || std::fabs(u - 0.94f) < 0.015f) c = paint_white;
    // A dashed line is on for half the tile and off for the other half, so repeated tiles give an
    // even dash pattern.
    bool dash_on = !dashed_centre || v < 0.5f;
    if (std::fabs(u - 0.5f) < 0.014f && dash_on) c = centre_colour;
    return c;
  });
}

Texture TexturePainter::zebra(const std::string& name) {
  ValueNoise noise(9);
  return paint(name, [&](float u, float v) {
    glm::vec4 c = mix({0.16f, 0.16f, 0.17f, 1}, {0.3f, 0.3f, 0.31f, 1}, noise.fractal(u, v, 16, 4));
    // Six periods across u, with the first half of each painted: u = 0.2 gives f = 0.2, painted,
    // and u = 0.1 gives 0.6, bare.
    float f = u * 6.0f - std::floor(u * 6.0f);
    if (f < 0.5f && v > 0.1f && v < 0.9f) c = {0.92f, 0.92f, 0.9f, 1};
    return c;
  });
}

Texture TexturePainter::bricks(const std::string& name, glm::vec4 brick, glm::vec4 mortar) {
  ValueNoise noise(13);
  return paint(name, [&](float u, float v) {
    const int rows = 8, cols = 4;
    int row = static_cast<int>(v * rows);
    // Odd rows shift by half a brick, so upright joints do not line up from one row to the next.
    float x = u * cols + (row % 2 ? 0.5f : 0.0f);
    float fx = x - std::floor(x), fy = v * rows - static_cast<float>(row);
    // A brick cell is 1/4 wide and 1/8 high, so 0.04 of the one and 0.08 of the other are both
    // 0.01 of the tile, and the joints come out equally thick.
    if (fx < 0.04f || fy < 0.08f) return mortar;
    // Sampled at the brick's corner and not at the pixel, so one brick has one shade throughout.
    float shade = 0.85f + 0.3f * noise.at(std::floor(x) / cols, static_cast<float>(row) / rows, 32);
    return glm::vec4(glm::vec3(brick) * shade, 1.0f);
  });
}

}  // namespace engine
