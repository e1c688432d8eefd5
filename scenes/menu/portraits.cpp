/*
 * Paints driver portraits from simple shapes, layer by layer, and registers them by name in the
 * picture book. A style picks colours, haircut, hat and beard from a table; the face itself is the
 * same for all. Later fills cover earlier ones, so the order of the steps decides what lies in
 * front. Positions are fractions of the picture, with y growing upwards.
 */
#include "scenes/menu/portraits.h"

#include <string>

#include "engine/render/pictures/picture_book.h"
#include "engine/render/pictures/picture_canvas.h"

namespace scenes {

namespace {

using engine::Picture;
using C = engine::PictureCanvas;
using glm::vec2;
using glm::vec4;

constexpr int kSize = 256;

enum class Hair { short_cut, long_cut, bald, curls };
enum class Hat { none, cap, beanie, hard_hat };

// Haircut, hat and beard combine freely. `hair` also colours the beard, so it matters for a bald
// driver too, and `shirt` also tints a cap or a beanie.
struct Style {
  vec4 backdrop, skin, hair, shirt;
  Hair cut;
  Hat hat;
  bool beard;
};

// Eight drivers who differ at a glance, at thumbnail size too.
const Style kStyles[PortraitPainter::kCount] = {
    {{0.2f, 0.45f, 0.8f, 1},
     {0.96f, 0.8f, 0.66f, 1},
     {0.35f, 0.22f, 0.1f, 1},
     {0.85f, 0.2f, 0.18f, 1},
     Hair::short_cut,
     Hat::cap,
     false},
    {{0.9f, 0.55f, 0.15f, 1},
     {0.55f, 0.36f, 0.24f, 1},
     {0.08f, 0.06f, 0.05f, 1},
     {0.15f, 0.5f, 0.3f, 1},
     Hair::curls,
     Hat::none,
     false},
    {{0.25f, 0.62f, 0.4f, 1},
     {0.98f, 0.86f, 0.74f, 1},
     {0.85f, 0.62f, 0.25f, 1},
     {0.2f, 0.3f, 0.6f, 1},
     Hair::long_cut,
     Hat::none,
     false},
    {{0.55f, 0.3f, 0.7f, 1},
     {0.78f, 0.58f, 0.42f, 1},
     {0.2f, 0.14f, 0.1f, 1},
     {0.95f, 0.75f, 0.2f, 1},
     Hair::bald,
     Hat::hard_hat,
     true},
    {{0.8f, 0.25f, 0.3f, 1},
     {0.4f, 0.26f, 0.18f, 1},
     {0.05f, 0.05f, 0.05f, 1},
     {0.9f, 0.9f, 0.92f, 1},
     Hair::short_cut,
     Hat::beanie,
     true},
    {{0.15f, 0.6f, 0.65f, 1},
     {0.92f, 0.74f, 0.6f, 1},
     {0.6f, 0.18f, 0.08f, 1},
     {0.3f, 0.3f, 0.34f, 1},
     Hair::long_cut,
     Hat::cap,
     false},
    {{0.45f, 0.48f, 0.55f, 1},
     {0.86f, 0.66f, 0.5f, 1},
     {0.75f, 0.75f, 0.78f, 1},
     {0.55f, 0.3f, 0.15f, 1},
     Hair::short_cut,
     Hat::none,
     true},
    {{0.95f, 0.8f, 0.3f, 1},
     {0.66f, 0.46f, 0.32f, 1},
     {0.15f, 0.1f, 0.07f, 1},
     {0.8f, 0.35f, 0.6f, 1},
     Hair::curls,
     Hat::hard_hat,
     false},
};

// Scales the colour channels and keeps the alpha, so a shade is as opaque as its base.
vec4 darker(vec4 c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

}  // namespace

Picture PortraitPainter::portrait(int style) {
  // The second remainder brings negative numbers into range: -1 gives (-1 + 8) % 8 = 7, and 9
  // gives 1.
  const Style& s = kStyles[((style % kCount) + kCount) % kCount];
  C c(kSize, kSize);
  // The skull, the cap-shaped hair, the beard and the hat crowns are set from this point. Ears,
  // curls, eyes, mouth and hat brims have coordinates of their own and must be moved along with
  // it.
  vec2 head{0.5f, 0.56f};
  // Used twice: as the backdrop, and to trim the shoulders. Cutting away everything outside the
  // disc leaves only the part of the shoulders within it.
  C::Distance disc = C::circle({0.5f, 0.5f}, 0.49f);
  c.fill(disc, [&](vec2 p) { return glm::mix(darker(s.backdrop, 0.7f), s.backdrop, p.y); });

  // Long hair falls behind the shoulders, so it goes first.
  if (s.cut == Hair::long_cut) c.fill(C::box({0.5f, 0.45f}, {0.2f, 0.2f}, 0.1f), s.hair);
  // Shoulders, cut to the backdrop's round edge.
  c.fill(C::cut(C::box({0.5f, 0.08f}, {0.34f, 0.2f}, 0.16f),
                C::cut(C::box({0.5f, 0.5f}, {1, 1}), disc)),
         s.shirt);
  c.fill(C::box({0.5f, 0.29f}, {0.07f, 0.08f}), darker(s.skin, 0.9f));  // neck
  c.fill(C::circle(head, 0.19f), s.skin);
  // Ears, centred on the face's left and right edges: 0.5 - 0.19 = 0.31 and 0.5 + 0.19 = 0.69.
  for (float side : {-1.0f, 1.0f}) c.fill(C::circle({0.5f + side * 0.19f, 0.55f}, 0.04f), s.skin);

  switch (s.cut) {
    case Hair::short_cut:
      // A circle a little above the head, with a box taken out so that the face stays free.
      c.fill(C::cut(C::circle(head + vec2(0, 0.03f), 0.19f), C::box({0.5f, 0.48f}, {0.3f, 0.1f})),
             s.hair);
      break;
    case Hair::long_cut:
      // The box taken out is half as wide as for short hair, so strands stay on both sides of the
      // face.
      c.fill(C::cut(C::circle(head + vec2(0, 0.04f), 0.2f), C::box({0.5f, 0.5f}, {0.15f, 0.1f})),
             s.hair);
      break;
    case Hair::curls:
      for (int i = 0; i < 7; ++i) {
        // Seven curls from x = 0.33 to 0.672, in turn at heights 0.72 and 0.74. The step of 0.057
        // is less than a curl's radius, so they overlap without gaps.
        float x = 0.33f + 0.057f * static_cast<float>(i);
        c.fill(C::circle({x, 0.72f + (i % 2) * 0.02f}, 0.06f), s.hair);
      }
      break;
    case Hair::bald:
      break;
  }
  // Painted before the mouth, so the smile stays visible on a bearded face.
  if (s.beard)
    c.fill(C::cut(C::circle(head + vec2(0, -0.04f), 0.17f), C::box({0.5f, 0.6f}, {0.3f, 0.12f})),
           s.hair);

  // Eyes and a smile.
  for (float side : {-1.0f, 1.0f})
    c.fill(C::circle({0.5f + side * 0.07f, 0.58f}, 0.022f), vec4(0.1f, 0.1f, 0.12f, 1));
  // The arc from 200 to 340 degrees passes through 270, its lowest point, so the ends turn up.
  c.fill(C::arc({0.5f, 0.53f}, 0.07f, 0.018f, 200, 340), vec4(0.45f, 0.15f, 0.12f, 1));

  // A hard hat has a fixed yellow; the other hats take a darker tone of the shirt.
  vec4 hat_colour = s.hat == Hat::hard_hat ? vec4(1.0f, 0.8f, 0.1f, 1) : darker(s.shirt, 0.8f);
  switch (s.hat) {
    case Hat::cap:
      c.fill(C::cut(C::circle(head + vec2(0, 0.05f), 0.19f), C::box({0.5f, 0.52f}, {0.3f, 0.13f})),
             hat_colour);
      // The peak is centred at 0.6 rather than 0.5, so it sticks out to one side.
      c.fill(C::box({0.6f, 0.66f}, {0.14f, 0.025f}, 0.02f), darker(hat_colour, 0.8f));
      break;
    case Hat::beanie:
      c.fill(C::cut(C::circle(head + vec2(0, 0.06f), 0.2f), C::box({0.5f, 0.52f}, {0.3f, 0.14f})),
             hat_colour);
      c.fill(C::box({0.5f, 0.665f}, {0.2f, 0.03f}, 0.02f), darker(hat_colour, 0.75f));
      c.fill(C::circle({0.5f, 0.87f}, 0.04f), darker(hat_colour, 0.75f));
      break;
    case Hat::hard_hat:
      c.fill(C::cut(C::circle(head + vec2(0, 0.07f), 0.2f), C::box({0.5f, 0.54f}, {0.3f, 0.14f})),
             hat_colour);
      c.fill(C::box({0.5f, 0.675f}, {0.25f, 0.02f}, 0.015f), darker(hat_colour, 0.85f));
      break;
    case Hat::none:
      break;
  }
  // The rim comes last, to lie over whatever reaches the backdrop's edge.
  c.fill(C::ring({0.5f, 0.5f}, 0.485f, 0.02f), vec4(1, 1, 1, 0.9f));
  return c.finish("portrait" + std::to_string(style % kCount + 1));
}

// Names count from 1 and styles from 0, so "portrait1" paints style 0. Each painter captures its
// own copy of `i`. The profile panel asks for the pictures by these names.
void add_portraits() {
  for (int i = 0; i < PortraitPainter::kCount; ++i)
    engine::PictureBook::add("portrait" + std::to_string(i + 1),
                             [i] { return PortraitPainter::portrait(i); });
}

}  // namespace scenes
