/*
 * Paints interface icons in code, with no image files behind them. Each function opens its own
 * canvas, builds a shape by joining and cutting distance functions, paints it and returns the
 * picture that finish makes under a name. Coordinates are fractions of the canvas with y pointing
 * up, so a shape keeps its proportions at any pixel size. Single-colour symbols share one helper
 * for shadow and fill, while the locks, coins, cash, filled star and flag paint their own layers
 * from back to front. Nothing is kept between calls, so the icons can be painted in any order.
 */
#include "scenes/build/pictures/icon_painter.h"

#include <cmath>

#include "engine/render/pictures/picture_canvas.h"

namespace scenes {

using engine::PictureCanvas;

namespace {

using C = PictureCanvas;
using D = PictureCanvas::Distance;
using glm::vec2;
using glm::vec4;

const vec4 kWhite{1, 1, 1, 1};
// The three golds colour both the coins and the filled star, so a change here shows in each of
// them.
const vec4 kGold{1.0f, 0.78f, 0.16f, 1};
const vec4 kGoldDark{0.78f, 0.52f, 0.05f, 1};
const vec4 kGoldLight{1.0f, 0.92f, 0.55f, 1};

// Positive degrees turn counter-clockwise, because y points up: (0.88, 0.5) turned by 90 about
// (0.5, 0.5) lands on (0.5, 0.88).
vec2 turn(vec2 p, vec2 c, float degrees) {
  float a = glm::radians(degrees), s = std::sin(a), k = std::cos(a);
  vec2 q = p - c;
  return c + vec2(q.x * k - q.y * s, q.x * s + q.y * k);
}

// The points come in by value, so turning them in place leaves the caller's list alone.
std::vector<vec2> turned(std::vector<vec2> pts, float degrees, vec2 c = {0.5f, 0.5f}) {
  for (vec2& p : pts) p = turn(p, c, degrees);
  return pts;
}

// Symbols get a soft drop shadow so white reads on light panels too.
void symbol(C& c, const D& shape, vec4 colour = kWhite) {
  // The shadow has to go down before the fill, or it would darken the symbol itself.
  c.shadow(shape, {0.0f, -0.02f}, 0.03f, 0.35f);
  c.fill(shape, colour);
}

// Ten corners 36 degrees apart alternate between the two radii. Even ones take the outer radius
// and the first sits at 90 degrees, so the star stands with one point straight up.
D star_shape(vec2 centre, float outer, float inner) {
  std::vector<vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = glm::radians(90.0f + 36.0f * static_cast<float>(i));
    float r = i % 2 ? inner : outer;
    pts.push_back(centre + r * vec2(std::cos(a), std::sin(a)));
  }
  return C::polygon(pts);
}

void coin_at(C& c, vec2 centre, float r) {
  c.shadow(C::circle(centre, r), {0.0f, -0.025f}, 0.03f, 0.4f);
  c.fill(C::circle(centre, r), kGoldDark);
  c.fill(C::circle(centre + vec2(0, 0.01f), r * 0.92f), [=](vec2 p) {
    // Maps height within the coin to 0 ... 1: the bottom edge gives 0, the centre 0.5 and the top
    // edge 1, so the face lightens upwards.
    float t = glm::clamp((p.y - centre.y) / r * 0.5f + 0.5f, 0.0f, 1.0f);
    return glm::mix(kGold, kGoldLight, t);
  });
  c.fill(C::ring(centre + vec2(0, 0.01f), r * 0.72f, r * 0.08f), kGoldDark);
  c.fill(star_shape(centre + vec2(0, 0.01f), r * 0.45f, r * 0.2f), kGoldDark);
}

}  // namespace

Picture IconPainter::lock(bool open) {
  C c(kSize, kSize);
  vec4 steel{0.78f, 0.8f, 0.84f, 1}, body_top{1.0f, 0.8f, 0.25f, 1}, body_low{0.9f, 0.6f, 0.1f, 1};
  float lift = open ? 0.1f : 0.0f;
  // The half circle's ends lie 0.17 either side of 0.5, at x = 0.33 and 0.67, which is where the
  // straight legs are placed. Change the radius and the legs must move too.
  D shackle = C::arc({0.5f, 0.6f + lift}, 0.17f, 0.08f, 0, 180);
  shackle = C::join(
      shackle, C::segment({0.33f, 0.6f + lift}, {0.33f, 0.45f + lift * (open ? 1.5f : 0)}, 0.04f));
  // When closed, both legs run down to y = 0.45, below the body's top edge at 0.33 + 0.22 = 0.55,
  // so the body painted later hides their ends.
  if (!open)
    shackle = C::join(shackle, C::segment({0.67f, 0.6f}, {0.67f, 0.45f}, 0.04f));
  else
    shackle = C::join(shackle, C::segment({0.67f, 0.7f}, {0.67f, 0.64f}, 0.04f));
  D body = C::box({0.5f, 0.33f}, {0.3f, 0.22f}, 0.06f);
  // One shadow for the joined outline, laid before either fill. A separate shadow for the body
  // would fall across the shackle.
  c.shadow(C::join(shackle, body), {0, -0.02f}, 0.03f, 0.35f);
  c.fill(shackle, steel);
  c.fill(body, [&](vec2 p) {
    // 0.11 is the body's bottom edge (0.33 - 0.22) and 0.44 its full height, so the gradient spans
    // the body exactly. These follow the box above and must change with it.
    return glm::mix(body_low, body_top, glm::clamp((p.y - 0.11f) / 0.44f, 0.0f, 1.0f));
  });
  c.fill(C::box({0.5f, 0.5f}, {0.27f, 0.025f}, 0.02f), vec4(1, 1, 1, 0.35f));
  D hole = C::join(C::circle({0.5f, 0.37f}, 0.06f),
                   C::polygon({{0.47f, 0.36f}, {0.53f, 0.36f}, {0.55f, 0.22f}, {0.45f, 0.22f}}));
  c.fill(hole, vec4(0.35f, 0.2f, 0.02f, 1));
  return c.finish(open ? "unlock" : "lock");
}

Picture IconPainter::coin() {
  C c(kSize, kSize);
  coin_at(c, {0.5f, 0.52f}, 0.42f);
  return c.finish("coin");
}

Picture IconPainter::coins() {
  C c(kSize, kSize);
  coin_at(c, {0.36f, 0.4f}, 0.3f);
  // Painted second, this coin overlaps the first and casts its shadow on it, which keeps the two
  // apart to the eye.
  coin_at(c, {0.64f, 0.6f}, 0.3f);
  return c.finish("coins");
}

Picture IconPainter::cash() {
  C c(kSize, kSize);
  vec4 green{0.3f, 0.7f, 0.35f, 1}, dark{0.15f, 0.45f, 0.2f, 1};
  for (int i = 0; i < 2; ++i) {
    // The first pass is the back note: dark, tilted by -8 degrees and raised by 0.08. The second
    // is the green front note, tilted by 2 degrees and not raised, painted over it.
    vec2 o(0.0f, 0.08f * static_cast<float>(1 - i));
    D note = C::polygon(
        turned({{0.08f, 0.3f}, {0.92f, 0.3f}, {0.92f, 0.7f}, {0.08f, 0.7f}}, -8.0f + 10.0f * i));
    // A shape is moved by shifting the question the other way: point p is tested where it would
    // lie on the unmoved note. The lambda holds its own copies of the note and offset.
    D moved = [note, o](vec2 p) { return note(p - o); };
    c.shadow(moved, {0, -0.02f}, 0.02f, 0.35f);
    c.fill(moved, i ? green : dark);
    // Cutting the note shrunk by 0.055 out of the note shrunk by 0.04 leaves a printed border
    // 0.015 wide, set in from the edge.
    c.fill(C::cut(C::grow(moved, -0.04f), C::grow(moved, -0.055f)), vec4(1, 1, 1, 0.5f));
  }
  c.fill(C::circle({0.5f, 0.5f}, 0.1f), dark);
  c.fill(C::ring({0.5f, 0.5f}, 0.13f, 0.02f), vec4(1, 1, 1, 0.6f));
  return c.finish("cash");
}

Picture IconPainter::arrow(const char* name, float degrees) {
  C c(kSize, kSize);
  // The outline points right before it is turned about the canvas centre, so 90 degrees points it
  // up and 180 left.
  symbol(c, C::polygon(turned({{0.15f, 0.4f},
                               {0.52f, 0.4f},
                               {0.52f, 0.22f},
                               {0.88f, 0.5f},
                               {0.52f, 0.78f},
                               {0.52f, 0.6f},
                               {0.15f, 0.6f}},
                              degrees)));
  return c.finish(name);
}

Picture IconPainter::chevron(const char* name, float degrees) {
  C c(kSize, kSize);
  // The three corners turn together about the canvas centre, and both strokes end on b, so the tip
  // stays joined at any angle.
  vec2 a = turn({0.36f, 0.2f}, {0.5f, 0.5f}, degrees),
       b = turn({0.66f, 0.5f}, {0.5f, 0.5f}, degrees),
       e = turn({0.36f, 0.8f}, {0.5f, 0.5f}, degrees);
  symbol(c, C::join(C::segment(a, b, 0.075f), C::segment(b, e, 0.075f)));
  return c.finish(name);
}

Picture IconPainter::play() {
  C c(kSize, kSize);
  D tri = C::polygon({{0.3f, 0.2f}, {0.82f, 0.5f}, {0.3f, 0.8f}});
  symbol(c, C::grow(C::grow(tri, -0.04f), 0.04f));
  return c.finish("play");
}

Picture IconPainter::pause() {
  C c(kSize, kSize);
  symbol(c, C::join(C::box({0.35f, 0.5f}, {0.09f, 0.3f}, 0.04f),
                    C::box({0.65f, 0.5f}, {0.09f, 0.3f}, 0.04f)));
  return c.finish("pause");
}

Picture IconPainter::restart() {
  C c(kSize, kSize);
  // Angles run counter-clockwise from the right, and an end past 360 carries the arc through zero.
  // From 120 to 400 is a sweep of 280 degrees, leaving a gap from 40 to 120 at the top; the arrow
  // head sits on the 120 end.
  D band = C::arc({0.5f, 0.48f}, 0.28f, 0.1f, 120, 400);
  D head = C::polygon({{0.2f, 0.86f}, {0.46f, 0.74f}, {0.24f, 0.56f}});
  symbol(c, C::join(band, head));
  return c.finish("restart");
}

Picture IconPainter::home() {
  C c(kSize, kSize);
  D roof = C::polygon(
      {{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.77f}, {0.2f, 0.5f}});
  // The doorway reaches down to 0.25 - 0.13 = 0.12, just past the house's base at 0.35 - 0.22 =
  // 0.13, so no sill is left across its foot.
  D house = C::cut(C::box({0.5f, 0.35f}, {0.25f, 0.22f}, 0.02f),
                   C::box({0.5f, 0.25f}, {0.07f, 0.13f}, 0.02f));
  symbol(c, C::join(C::grow(roof, 0.015f), house));
  return c.finish("home");
}

Picture IconPainter::settings() {
  C c(kSize, kSize);
  D gear = C::circle({0.5f, 0.5f}, 0.28f);
  // Each tooth starts 0.2 above the centre, well inside the disc's 0.28, and reaches out to 0.38.
  // The overlap keeps the teeth attached as they are turned in steps of 45 degrees.
  for (int i = 0; i < 8; ++i)
    gear = C::join(
        gear, C::polygon(turned({{0.44f, 0.7f}, {0.56f, 0.7f}, {0.545f, 0.88f}, {0.455f, 0.88f}},
                                45.0f * static_cast<float>(i))));
  symbol(c, C::cut(gear, C::circle({0.5f, 0.5f}, 0.12f)));
  return c.finish("settings");
}

Picture IconPainter::sound(bool on) {
  C c(kSize, kSize);
  D speaker = C::polygon(
      {{0.12f, 0.38f}, {0.28f, 0.38f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.28f, 0.62f}, {0.12f, 0.62f}});
  speaker = C::grow(C::grow(speaker, -0.02f), 0.02f);
  if (on) {
    // Starting at -45 rather than 315 lets the arc cross zero, so the waves are centred on the
    // direction the speaker faces.
    speaker = C::join(speaker, C::arc({0.5f, 0.5f}, 0.16f, 0.06f, -45, 45));
    speaker = C::join(speaker, C::arc({0.5f, 0.5f}, 0.3f, 0.06f, -45, 45));
  } else {
    speaker = C::join(speaker, C::join(C::segment({0.62f, 0.36f}, {0.88f, 0.64f}, 0.04f),
                                       C::segment({0.62f, 0.64f}, {0.88f, 0.36f}, 0.04f)));
  }
  symbol(c, speaker);
  return c.finish(on ? "sound_on" : "sound_off");
}

Picture IconPainter::music(bool on) {
  C c(kSize, kSize);
  D note = C::join(C::circle({0.3f, 0.28f}, 0.1f), C::circle({0.7f, 0.34f}, 0.1f));
  // Each stem stands 0.09 right of its note head's centre, inside the head's radius of 0.1, so the
  // two merge without a gap.
  note = C::join(note, C::segment({0.39f, 0.3f}, {0.39f, 0.78f}, 0.03f));
  note = C::join(note, C::segment({0.79f, 0.36f}, {0.79f, 0.84f}, 0.03f));
  note = C::join(note, C::polygon({{0.36f, 0.7f}, {0.82f, 0.78f}, {0.82f, 0.88f}, {0.36f, 0.8f}}));
  // The wide band is cut from the note before the thinner slash is added, which leaves clear space
  // on both sides of the slash. Joined first, the slash would be cut away with the band.
  if (!on)
    note = C::join(C::cut(note, C::segment({0.12f, 0.12f}, {0.88f, 0.88f}, 0.08f)),
                   C::segment({0.15f, 0.15f}, {0.85f, 0.85f}, 0.035f));
  symbol(c, note);
  return c.finish(on ? "music" : "music_off");
}

Picture IconPainter::star(bool filled) {
  C c(kSize, kSize);
  D s = C::grow(star_shape({0.5f, 0.47f}, 0.42f, 0.18f), -0.01f);
  if (filled) {
    c.shadow(s, {0, -0.02f}, 0.03f, 0.35f);
    c.fill(s, [](vec2 p) { return glm::mix(kGold, kGoldLight, glm::clamp(p.y, 0.0f, 1.0f)); });
    // The star minus a copy shrunk by 0.03 is a rim along its edge. It is painted after the
    // gradient, which would otherwise cover it. The empty star uses the same trick with 0.06 for
    // its outline.
    c.fill(C::cut(s, C::grow(s, -0.03f)), kGoldDark);
  } else {
    symbol(c, C::cut(s, C::grow(s, -0.06f)), vec4(1, 1, 1, 1));
  }
  return c.finish(filled ? "star" : "star_empty");
}

Picture IconPainter::check() {
  C c(kSize, kSize);
  symbol(c, C::join(C::segment({0.2f, 0.5f}, {0.42f, 0.28f}, 0.075f),
                    C::segment({0.42f, 0.28f}, {0.82f, 0.74f}, 0.075f)));
  return c.finish("check");
}

Picture IconPainter::close() {
  C c(kSize, kSize);
  symbol(c, C::join(C::segment({0.24f, 0.24f}, {0.76f, 0.76f}, 0.075f),
                    C::segment({0.24f, 0.76f}, {0.76f, 0.24f}, 0.075f)));
  return c.finish("close");
}

Picture IconPainter::fuel() {
  C c(kSize, kSize);
  D pump = C::cut(C::box({0.4f, 0.45f}, {0.2f, 0.35f}, 0.05f),
                  C::box({0.4f, 0.6f}, {0.12f, 0.1f}, 0.02f));
  pump = C::join(pump, C::box({0.4f, 0.1f}, {0.25f, 0.04f}, 0.02f));
  D hose = C::join(C::segment({0.6f, 0.62f}, {0.76f, 0.7f}, 0.03f),
                   C::segment({0.76f, 0.7f}, {0.78f, 0.35f}, 0.03f));
  hose = C::join(hose, C::segment({0.78f, 0.35f}, {0.68f, 0.3f}, 0.03f));
  symbol(c, C::join(pump, hose));
  return c.finish("fuel");
}

Picture IconPainter::cart() {
  C c(kSize, kSize);
  D basket = C::polygon({{0.22f, 0.7f}, {0.88f, 0.7f}, {0.8f, 0.38f}, {0.3f, 0.38f}});
  // Handle, post and lower rail are one bent rod: each segment starts where the last ended, and
  // the post slopes along the basket's left edge.
  D handle = C::join(C::segment({0.08f, 0.8f}, {0.2f, 0.8f}, 0.035f),
                     C::segment({0.2f, 0.8f}, {0.3f, 0.3f}, 0.035f));
  handle = C::join(handle, C::segment({0.3f, 0.3f}, {0.82f, 0.3f}, 0.035f));
  D wheels = C::join(C::circle({0.36f, 0.16f}, 0.07f), C::circle({0.76f, 0.16f}, 0.07f));
  symbol(c, C::join(C::join(basket, handle), wheels));
  return c.finish("cart");
}

Picture IconPainter::info() {
  C c(kSize, kSize);
  D ring = C::ring({0.5f, 0.5f}, 0.38f, 0.08f);
  D i = C::join(C::circle({0.5f, 0.7f}, 0.06f), C::box({0.5f, 0.4f}, {0.05f, 0.17f}, 0.03f));
  symbol(c, C::join(ring, i));
  return c.finish("info");
}

Picture IconPainter::privacy() {
  C c(kSize, kSize);
  D shield = C::polygon(
      {{0.5f, 0.9f}, {0.84f, 0.78f}, {0.8f, 0.4f}, {0.5f, 0.1f}, {0.2f, 0.4f}, {0.16f, 0.78f}});
  D tick = C::join(C::segment({0.36f, 0.52f}, {0.47f, 0.4f}, 0.045f),
                   C::segment({0.47f, 0.4f}, {0.66f, 0.64f}, 0.045f));
  // The tick is a hole in the shield, so whatever lies behind the icon shows through it and it
  // needs no second colour.
  symbol(c, C::cut(C::grow(shield, 0.01f), tick));
  return c.finish("privacy");
}

Picture IconPainter::power() {
  C c(kSize, kSize);
  // The arc sweeps 290 degrees from 125 round to 415, which is 55, so its gap is centred on 90
  // degrees, where the upright bar passes through.
  symbol(c, C::join(C::arc({0.5f, 0.45f}, 0.3f, 0.09f, 125, 415),
                    C::segment({0.5f, 0.5f}, {0.5f, 0.86f}, 0.045f)));
  return c.finish("power");
}

Picture IconPainter::profile() {
  C c(kSize, kSize);
  D head = C::circle({0.5f, 0.66f}, 0.17f);
  // The box covers y from -0.5 to 0.1 and trims the circle to a flat base. The shoulders peak at
  // 0.12 + 0.36 = 0.48, just under the head's lowest point at 0.49.
  D body = C::cut(C::circle({0.5f, 0.12f}, 0.36f), C::box({0.5f, -0.2f}, {0.6f, 0.3f}));
  symbol(c, C::join(head, body));
  return c.finish("profile");
}

Picture IconPainter::truck() { return truck_sized(kSize); }

// The size changes the pixel count but not the drawing, and the picture is named "truck" whatever
// the size.
Picture IconPainter::truck_sized(int size) {
  C c(size, size);
  D cab =
      C::polygon({{0.62f, 0.3f}, {0.92f, 0.3f}, {0.92f, 0.52f}, {0.84f, 0.68f}, {0.62f, 0.68f}});
  D box = C::box({0.34f, 0.52f}, {0.26f, 0.2f}, 0.02f);
  D glass = C::polygon({{0.68f, 0.52f}, {0.86f, 0.52f}, {0.8f, 0.63f}, {0.68f, 0.63f}});
  // The low box spans x from 0.08 to 0.92 and ties the load box to the cab, which are 0.02 apart
  // above it. The window is cut out as a hole.
  D body = C::cut(C::join(cab, C::join(box, C::box({0.5f, 0.3f}, {0.42f, 0.04f}))), glass);
  D wheels = C::join(C::join(C::circle({0.22f, 0.24f}, 0.09f), C::circle({0.44f, 0.24f}, 0.09f)),
                     C::circle({0.8f, 0.24f}, 0.09f));
  // Wheels grown by 0.025 are cut from the body before the real wheels are joined on. Without that
  // gap, wheels and body would merge into one blot, as they share a colour.
  body = C::cut(body, C::grow(wheels, 0.025f));
  symbol(c, C::join(body, C::cut(wheels, C::join(C::join(C::circle({0.22f, 0.24f}, 0.035f),
                                                         C::circle({0.44f, 0.24f}, 0.035f)),
                                                 C::circle({0.8f, 0.24f}, 0.035f)))));
  return c.finish("truck");
}

Picture IconPainter::trailer() {
  C c(kSize, kSize);
  D box = C::box({0.46f, 0.54f}, {0.38f, 0.2f}, 0.02f);
  box = C::join(box, C::segment({0.84f, 0.38f}, {0.94f, 0.38f}, 0.02f));
  D wheels = C::join(C::circle({0.2f, 0.26f}, 0.09f), C::circle({0.42f, 0.26f}, 0.09f));
  D leg = C::box({0.72f, 0.26f}, {0.015f, 0.08f});
  // The wheel arches are cut from the box before the wheels and leg are added, so the cut cannot
  // touch either of them.
  symbol(c, C::join(C::join(C::cut(box, C::grow(wheels, 0.025f)), wheels), leg));
  return c.finish("trailer");
}

Picture IconPainter::steering_wheel() {
  C c(kSize, kSize);
  D wheel = C::ring({0.5f, 0.5f}, 0.36f, 0.09f);
  wheel = C::join(wheel, C::circle({0.5f, 0.5f}, 0.1f));
  wheel = C::join(wheel, C::segment({0.16f, 0.52f}, {0.84f, 0.52f}, 0.045f));
  wheel = C::join(wheel, C::segment({0.5f, 0.5f}, {0.5f, 0.16f}, 0.045f));
  symbol(c, wheel);
  return c.finish("steering_wheel");
}

Picture IconPainter::pedal(bool gas) {
  C c(kSize, kSize);
  glm::vec2 half = gas ? vec2(0.2f, 0.4f) : vec2(0.36f, 0.26f);
  D plate = C::box({0.5f, 0.5f}, half, 0.08f);
  int ribs = gas ? 5 : 4;
  for (int i = 0; i < ribs; ++i) {
    // Spreads the ribs evenly between margins of 0.12 at the top and bottom. The gas pedal's five
    // run from 0.22 to 0.78 in steps of 0.14, the brake's four from 0.36 to 0.64. Dividing by ribs
    // - 1 needs at least two ribs.
    float y = 0.5f - half.y + 0.12f +
              (2 * half.y - 0.24f) * static_cast<float>(i) / static_cast<float>(ribs - 1);
    plate = C::cut(plate, C::box({0.5f, y}, {half.x - 0.07f, 0.018f}, 0.015f));
  }
  symbol(c, plate);
  return c.finish(gas ? "pedal_gas" : "pedal_brake");
}

Picture IconPainter::horn() {
  C c(kSize, kSize);
  D bell = C::polygon(
      {{0.14f, 0.42f}, {0.4f, 0.42f}, {0.82f, 0.2f}, {0.82f, 0.8f}, {0.4f, 0.58f}, {0.14f, 0.58f}});
  symbol(c, C::join(C::grow(C::grow(bell, -0.02f), 0.02f),
                    C::box({0.86f, 0.5f}, {0.03f, 0.32f}, 0.02f)));
  return c.finish("horn");
}

Picture IconPainter::camera() {
  C c(kSize, kSize);
  D body = C::join(C::box({0.5f, 0.44f}, {0.38f, 0.25f}, 0.06f),
                   C::box({0.5f, 0.7f}, {0.14f, 0.06f}, 0.03f));
  // The lens is cut out at radius 0.16 and a disc of 0.09 put back in the middle, leaving a clear
  // ring between them.
  symbol(c,
         C::join(C::cut(body, C::circle({0.5f, 0.44f}, 0.16f)), C::circle({0.5f, 0.44f}, 0.09f)));
  return c.finish("camera");
}

Picture IconPainter::headlights() {
  C c(kSize, kSize);
  // The box removes the circle up to x = 0.35, leaving a flat-backed lamp with its curve to the
  // right.
  D lamp = C::cut(C::circle({0.42f, 0.5f}, 0.26f), C::box({0.2f, 0.5f}, {0.15f, 0.4f}));
  lamp = C::join(lamp, C::box({0.27f, 0.5f}, {0.03f, 0.26f}, 0.02f));
  for (int i = 0; i < 3; ++i) {
    float y = 0.3f + 0.2f * static_cast<float>(i);
    lamp = C::join(lamp, C::segment({0.74f, y}, {0.9f, y}, 0.035f));
  }
  symbol(c, lamp);
  return c.finish("headlights");
}

Picture IconPainter::sun() {
  C c(kSize, kSize);
  D shape = C::circle({0.5f, 0.5f}, 0.19f);
  for (int i = 0; i < 8; ++i) {
    float a = glm::radians(45.0f * static_cast<float>(i));
    vec2 d{std::cos(a), std::sin(a)};
    // Rays start 0.28 from the centre, beyond the disc's 0.19, so they stay detached from it.
    shape = C::join(shape, C::segment(vec2(0.5f) + d * 0.28f, vec2(0.5f) + d * 0.4f, 0.04f));
  }
  symbol(c, shape);
  return c.finish("sun");
}

// The view going round the truck: a ring with an arrow head on it.
Picture IconPainter::orbit() {
  C c(kSize, kSize);
  // A piece is cut from the ring's top so that the arrow head stands in a break and does not melt
  // into the line.
  D ring = C::cut(C::ring({0.5f, 0.5f}, 0.3f, 0.055f), C::box({0.62f, 0.8f}, {0.1f, 0.12f}));
  D head = C::polygon({{0.56f, 0.92f}, {0.56f, 0.68f}, {0.72f, 0.8f}});
  D truck = C::box({0.5f, 0.5f}, {0.07f, 0.13f}, 0.03f);
  symbol(c, C::join(C::join(ring, head), truck));
  return c.finish("orbit");
}

// A dashboard turn signal: a fat arrow with a short bar behind it, unlike
// the thin arrows of the browsing buttons.
Picture IconPainter::indicator(bool left) {
  C c(kSize, kSize);
  std::vector<vec2> pts{{0.1f, 0.5f},  {0.48f, 0.84f}, {0.48f, 0.64f}, {0.7f, 0.64f},
                        {0.7f, 0.36f}, {0.48f, 0.36f}, {0.48f, 0.16f}};
  D shape = C::join(C::polygon(pts), C::box({0.82f, 0.5f}, {0.05f, 0.14f}, 0.02f));
  if (!left) {
    std::vector<vec2> mirrored;
    // Flips x about the middle, so the tip at 0.1 moves to 0.9. The bar is symmetrical, so moving
    // its centre from 0.82 to 0.18 is enough.
    for (vec2 p : pts) mirrored.push_back({1.0f - p.x, p.y});
    shape = C::join(C::polygon(mirrored), C::box({0.18f, 0.5f}, {0.05f, 0.14f}, 0.02f));
  }
  symbol(c, shape);
  return c.finish(left ? "indicator_left" : "indicator_right");
}

Picture IconPainter::flag() {
  C c(kSize, kSize);
  c.shadow(C::box({0.55f, 0.64f}, {0.3f, 0.2f}), {0, -0.02f}, 0.03f, 0.35f);
  c.fill(C::segment({0.22f, 0.08f}, {0.22f, 0.9f}, 0.035f), kWhite);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      // (0.3, 0.47) is the flag's lower left corner and 0.05 steps to the middle of a 0.1 cell.
      // Six by four cells reach x = 0.9 and y = 0.87, and meet edge to edge.
      vec2 centre(0.3f + 0.05f + 0.1f * static_cast<float>(x),
                  0.47f + 0.05f + 0.1f * static_cast<float>(y));
      c.fill(C::box(centre, {0.05f, 0.05f}), (x + y) % 2 ? vec4(0.1f, 0.1f, 0.1f, 1) : kWhite);
    }
  return c.finish("flag");
}

Picture IconPainter::marker() {
  C c(kSize, kSize);
  D pin = C::join(C::circle({0.5f, 0.62f}, 0.26f),
                  C::polygon({{0.28f, 0.5f}, {0.72f, 0.5f}, {0.5f, 0.08f}}));
  symbol(c, C::cut(pin, C::circle({0.5f, 0.62f}, 0.1f)));
  return c.finish("marker");
}

Picture IconPainter::grid() {
  C c(kSize, kSize);
  D g = C::box({0.3f, 0.3f}, {0.15f, 0.15f}, 0.04f);
  g = C::join(g, C::box({0.7f, 0.3f}, {0.15f, 0.15f}, 0.04f));
  g = C::join(g, C::box({0.3f, 0.7f}, {0.15f, 0.15f}, 0.04f));
  symbol(c, C::join(g, C::box({0.7f, 0.7f}, {0.15f, 0.15f}, 0.04f)));
  return c.finish("grid");
}

Picture IconPainter::paint() {
  C c(kSize, kSize);
  D roller = C::box({0.46f, 0.74f}, {0.32f, 0.1f}, 0.04f);
  // The arm starts at the roller's right edge (0.46 + 0.32 = 0.78) and bends round in four linked
  // strokes to the top of the grip at y = 0.36.
  D arm = C::join(C::segment({0.78f, 0.74f}, {0.88f, 0.74f}, 0.03f),
                  C::segment({0.88f, 0.74f}, {0.88f, 0.52f}, 0.03f));
  arm = C::join(arm, C::segment({0.88f, 0.52f}, {0.5f, 0.46f}, 0.03f));
  arm = C::join(arm, C::segment({0.5f, 0.46f}, {0.5f, 0.36f}, 0.03f));
  D grip = C::box({0.5f, 0.2f}, {0.06f, 0.16f}, 0.04f);
  symbol(c, C::join(C::join(roller, arm), grip));
  return c.finish("paint");
}

}  // namespace scenes
