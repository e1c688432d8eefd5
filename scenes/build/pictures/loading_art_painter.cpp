/*
 * Paints three wide road scenes, each on a fresh canvas and from back to front: sky, then sun,
 * stars, moon or clouds, then hills or buildings, then the road, and the truck last. Later fills
 * cover earlier ones, so the order of calls in a scene is its depth. Positions are in units of the
 * picture's width with y pointing up, so the top edge is at 0.5625. The scenes share the helpers
 * for sky, hills, road and truck and differ in colours and background.
 */
#include "scenes/build/pictures/loading_art_painter.h"

#include <cmath>

#include "engine/render/pictures/picture_canvas.h"

namespace scenes {

using engine::PictureCanvas;

namespace {

using C = PictureCanvas;
using D = PictureCanvas::Distance;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// This is kHeight / kWidth, 360 / 640, and has to follow them if the picture's shape changes.
constexpr float kTop = 0.5625f;  // 9/16: the art's height in width units
constexpr float kHorizon = 0.24f;

void sky(C& c, vec3 low, vec3 high) {
  c.fill(C::box({0.5f, kTop / 2}, {1, 1}), [=](vec2 p) {
    // The clamp keeps t from going negative below the horizon, where the square root would fail.
    // The root makes the colour change fastest near the horizon: a quarter of the way up, the mix
    // is already half.
    float t = glm::clamp((p.y - kHorizon) / (kTop - kHorizon), 0.0f, 1.0f);
    return vec4(glm::mix(low, high, std::sqrt(t)), 1);
  });
}

// Rolling hills: a wavy band whose top is a sum of sines.
D hill_line(float base, float height, float phase) {
  return [=](vec2 p) {
    // The weights add up to 1, so the top stays within height of base: 0.29 and 0.025 give hills
    // between 0.265 and 0.315.
    float top = base + height * (0.6f * std::sin(p.x * 9.0f + phase) +
                                 0.4f * std::sin(p.x * 23.0f + phase * 2.0f));
    // Negative means inside, so the fill runs from the hilltop down to the picture's foot. Hills
    // must therefore be painted before the road.
    return p.y - top;
  };
}

// Grass to the horizon and a road running across the foreground, side on.
void road(C& c, vec4 asphalt, vec4 line) {
  c.fill(C::box({0.5f, kHorizon / 2 - 0.01f}, {1, kHorizon / 2}), [](vec2 p) {
    return vec4(glm::mix(vec3(0.16f, 0.3f, 0.16f), vec3(0.3f, 0.45f, 0.25f), p.y / kHorizon), 1);
  });
  c.fill(C::box({0.5f, 0.055f}, {1, 0.065f}), asphalt);
  c.fill(C::box({0.5f, 0.118f}, {1, 0.004f}), line);
  c.fill(C::box({0.5f, 0.0f}, {1, 0.003f}), line);
  // Dashes are 0.07 long with gaps of 0.05. The ninth, centred on 1.02, runs off the right edge so
  // that the line does not stop short.
  for (int i = 0; i < 9; ++i)
    c.fill(C::box({0.06f + 0.12f * static_cast<float>(i), 0.055f}, {0.035f, 0.003f}), line);
}

// A semi-truck with its trailer, side on, its front at `x`.
void truck(C& c, float x, float y, float s, vec4 paint, vec4 trailer, bool lights) {
  // Maps the truck's own units to the picture. Local x = 0 is the back of the cab, the nose is at
  // 0.2 and the trailer's tail at -1. With x = 0.66 and s = 0.45 the truck spans 0.21 to 0.75.
  // Sizes are not points, so they are multiplied by s separately.
  auto at = [=](vec2 p) { return vec2(x, y) + p * s; };
  D trailer_box = C::box(at({-0.55f, 0.3f}), vec2(0.45f, 0.17f) * s, 0.01f * s);
  D chassis = C::box(at({-0.45f, 0.1f}), vec2(0.58f, 0.025f) * s);
  D cab = C::polygon({at({0.0f, 0.08f}), at({0.2f, 0.08f}), at({0.2f, 0.26f}), at({0.16f, 0.4f}),
                      at({0.02f, 0.42f}), at({0.0f, 0.42f})});
  D window =
      C::polygon({at({0.06f, 0.27f}), at({0.17f, 0.27f}), at({0.145f, 0.37f}), at({0.06f, 0.37f})});
  c.shadow(C::join(trailer_box, cab), {0.004f, -0.006f}, 0.01f, 0.4f);
  c.fill(C::box(at({-0.4f, 0.03f}), vec2(0.65f, 0.02f) * s, 0.02f * s), vec4(0, 0, 0, 0.35f));
  c.fill(chassis, vec4(0.15f, 0.15f, 0.17f, 1));
  c.fill(trailer_box, trailer);
  c.fill(C::box(at({-0.55f, 0.44f}), vec2(0.45f, 0.025f) * s), vec4(1, 1, 1, 0.25f));
  c.fill(cab, paint);
  c.fill(window, vec4(0.55f, 0.75f, 0.9f, 1));
  c.fill(C::box(at({0.195f, 0.13f}), vec2(0.012f, 0.03f) * s),
         lights ? vec4(1, 0.95f, 0.6f, 1) : vec4(0.9f, 0.9f, 0.8f, 1));
  c.fill(C::box(at({-0.03f, 0.45f}), vec2(0.012f, 0.08f) * s), vec4(0.6f, 0.6f, 0.62f, 1));
  for (float wx : {0.1f, -0.2f, -0.32f, -0.78f, -0.9f}) {
    c.fill(C::circle(at({wx, 0.08f}), 0.065f * s), vec4(0.08f, 0.08f, 0.09f, 1));
    c.fill(C::circle(at({wx, 0.08f}), 0.03f * s), vec4(0.75f, 0.76f, 0.8f, 1));
  }
  if (lights)
    c.fill(C::polygon({at({0.2f, 0.13f}), at({0.9f, 0.02f}), at({0.9f, 0.26f})}), [=](vec2 p) {
      // The beam fades evenly from 0.35 opacity at the nose to nothing 0.7 * s further on, which
      // is where the polygon ends (0.9 - 0.2).
      return vec4(1, 0.95f, 0.7f,
                  0.35f * glm::clamp(1 - (p.x - at({0.2f, 0}).x) / (0.7f * s), 0.0f, 1.0f));
    });
}

}  // namespace

Picture LoadingArtPainter::dusk() {
  C c(kWidth, kHeight);
  sky(c, {1.0f, 0.62f, 0.3f}, {0.25f, 0.2f, 0.45f});
  // The sun's centre is at 0.30, so the hills painted next hide its lower part and it appears to
  // be setting.
  c.fill(C::circle({0.68f, kHorizon + 0.06f}, 0.07f), vec4(1.0f, 0.9f, 0.6f, 1));
  c.fill(hill_line(kHorizon + 0.05f, 0.025f, 1.0f), vec4(0.45f, 0.25f, 0.35f, 1));
  c.fill(hill_line(kHorizon + 0.02f, 0.02f, 3.0f), vec4(0.3f, 0.18f, 0.28f, 1));
  road(c, vec4(0.22f, 0.2f, 0.24f, 1), vec4(1.0f, 0.85f, 0.5f, 1));
  truck(c, 0.66f, 0.045f, 0.45f, vec4(0.85f, 0.15f, 0.12f, 1), vec4(0.92f, 0.92f, 0.94f, 1), true);
  return c.finish("loading");
}

Picture LoadingArtPainter::city() {
  C c(kWidth, kHeight);
  sky(c, {0.2f, 0.18f, 0.35f}, {0.02f, 0.03f, 0.1f});
  for (int i = 0; i < 40; ++i) {
    // Remainders of steady steps scatter the stars without a random generator, so the picture is
    // the same each time. Heights fall between 0.36 and 0.56.
    float x = std::fmod(static_cast<float>(i) * 0.618f, 1.0f),
          y = kHorizon + 0.12f + std::fmod(static_cast<float>(i) * 0.377f, 0.2f);
    c.fill(C::circle({x, y}, 0.0015f + 0.001f * static_cast<float>(i % 3)), vec4(1, 1, 0.9f, 0.8f));
  }
  c.fill(C::circle({0.15f, 0.48f}, 0.035f), vec4(0.95f, 0.95f, 0.85f, 1));
  for (int i = 0; i < 16; ++i) {
    float x = static_cast<float>(i) / 16.0f + 0.03f;
    float h = 0.06f + 0.14f * std::fmod(static_cast<float>(i) * 0.7071f, 1.0f);
    // Buildings stand on y = 0.22. The grass painted later reaches 0.23 and covers their feet.
    vec2 centre(x, kHorizon + h / 2 - 0.02f), half(0.028f, h / 2);
    c.fill(C::box(centre, half), vec4(0.1f, 0.1f, 0.18f, 1));
    // Truncating gives whole floors that fit: a height of 0.159 gets 6. The remainder test leaves
    // some windows dark in a pattern fixed by building, floor and column.
    for (int wy = 0; wy < static_cast<int>(h / 0.025f); ++wy)
      for (int wx = 0; wx < 3; ++wx)
        if ((i * 7 + wy * 3 + wx) % 4 != 0)
          c.fill(C::box({x - 0.016f + 0.016f * static_cast<float>(wx),
                         kHorizon - 0.005f + 0.025f * static_cast<float>(wy)},
                        {0.004f, 0.006f}),
                 vec4(1.0f, 0.85f, 0.45f, 1));
  }
  road(c, vec4(0.12f, 0.12f, 0.15f, 1), vec4(0.95f, 0.95f, 0.9f, 1));
  truck(c, 0.66f, 0.045f, 0.45f, vec4(0.15f, 0.4f, 0.85f, 1), vec4(0.85f, 0.85f, 0.88f, 1), true);
  return c.finish("loading_city");
}

Picture LoadingArtPainter::hills() {
  C c(kWidth, kHeight);
  sky(c, {0.75f, 0.88f, 0.98f}, {0.3f, 0.55f, 0.9f});
  for (vec2 cloud : {vec2(0.2f, 0.46f), vec2(0.55f, 0.5f), vec2(0.85f, 0.43f)}) {
    // The three circles are joined before filling, as separate translucent fills would show
    // brighter where they overlap.
    D puff = C::join(C::circle(cloud, 0.03f), C::join(C::circle(cloud + vec2(0.03f, 0.01f), 0.035f),
                                                      C::circle(cloud + vec2(0.065f, 0), 0.025f)));
    c.fill(puff, vec4(1, 1, 1, 0.9f));
  }
  c.fill(hill_line(kHorizon + 0.06f, 0.03f, 0.5f), vec4(0.45f, 0.65f, 0.45f, 1));
  c.fill(hill_line(kHorizon + 0.02f, 0.02f, 2.0f), vec4(0.3f, 0.55f, 0.3f, 1));
  road(c, vec4(0.35f, 0.35f, 0.38f, 1), vec4(1, 1, 1, 1));
  truck(c, 0.66f, 0.045f, 0.45f, vec4(1.0f, 0.7f, 0.1f, 1), vec4(0.2f, 0.45f, 0.75f, 1), false);
  return c.finish("loading_day");
}

}  // namespace scenes
