/*
 * Generates the vertices and triangles of the built-in shapes. get() serves shared meshes made by
 * build(), which picks a generator and its level of detail; the cylinder and the wheel share
 * tube(). The generators give vertices their own copies wherever normals or texture coordinates
 * must differ at one position, and pass add_triangle() the direction each triangle should face.
 * Several of them compute indices from the order in which vertices were added, so that order must
 * not change.
 */
#include "engine/render/primitive_meshes.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;
}

// All six are built together on the first call, and C++ makes that initialisation happen once even
// with several threads. The array is indexed by the enum's value, so its order must match the
// enum's, and a new primitive needs an entry here.
const MeshData& PrimitiveMeshes::get(Primitive p) {
  static const std::array<MeshData, 6> all = {build(Primitive::box),      build(Primitive::plane),
                                              build(Primitive::cylinder), build(Primitive::wheel),
                                              build(Primitive::sphere),   build(Primitive::cone)};
  return all[static_cast<size_t>(p)];
}

// Makes a new mesh on every call, unlike get(). A value outside the enum falls through to a box.
MeshData PrimitiveMeshes::build(Primitive p) {
  switch (p) {
    case Primitive::box:
      return box();
    case Primitive::plane:
      return plane();
    case Primitive::cylinder:
      return tube({0, 1, 0}, 0.5f, 1.0f, 24, false);
    case Primitive::wheel:
      return tube({1, 0, 0}, 0.5f, 0.35f, 32, true);
    case Primitive::sphere:
      return sphere(24, 16);
    case Primitive::cone:
      return cone(24);
  }
  return box();
}

// Each face has its own four vertices, 24 in all, because a corner shared by three faces would
// need three normals.
MeshData PrimitiveMeshes::box() {
  MeshData m;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (glm::vec3 n : normals) {
    // Two axes spanning the face.
    glm::vec3 u = std::fabs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // u was chosen not to be parallel to n, so v is a unit vector along the face. For n = (0,1,0)
    // and u = (1,0,0), v is (0,0,−1).
    glm::vec3 v = glm::cross(n, u);
    uint32_t base = 0;
    for (int i = 0; i < 4; ++i) {
      // The corners go round the face: (−,−), (+,−), (+,+), (−,+). That order makes 0-1-2 and
      // 0-2-3 two halves that meet along a diagonal.
      float su = (i == 1 || i == 2) ? 0.5f : -0.5f, sv = (i >= 2) ? 0.5f : -0.5f;
      uint32_t idx = m.add_vertex(n * 0.5f + u * su + v * sv, n, {su + 0.5f, sv + 0.5f});
      if (i == 0) base = idx;
    }
    m.add_triangle(base, base + 1, base + 2, n);
    m.add_triangle(base, base + 2, base + 3, n);
  }
  return m;
}

MeshData PrimitiveMeshes::plane() {
  MeshData m;
  glm::vec3 up(0, 1, 0);
  uint32_t a = m.add_vertex({-0.5f, 0, -0.5f}, up, {0, 0});
  uint32_t b = m.add_vertex({0.5f, 0, -0.5f}, up, {1, 0});
  uint32_t c = m.add_vertex({0.5f, 0, 0.5f}, up, {1, 1});
  uint32_t d = m.add_vertex({-0.5f, 0, 0.5f}, up, {0, 1});
  m.add_triangle(a, b, c, up);
  m.add_triangle(a, c, d, up);
  return m;
}

// `axis` must be a unit vector along X, Y or Z: the perpendicular directions are picked from fixed
// ones, and the axis is scaled directly by the length.
MeshData PrimitiveMeshes::tube(glm::vec3 axis, float radius, float length, int segments,
                               bool wheel) {
  MeshData m;
  // Two directions square to the axis.
  glm::vec3 e1 = std::fabs(axis.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  glm::vec3 e2 = glm::cross(axis, e1);
  auto rim = [&](int i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    return e1 * std::cos(a) + e2 * std::sin(a);
  };
  // Side (the tread of a wheel): u around, v across.
  for (int i = 0; i <= segments; ++i) {
    glm::vec3 r = rim(i);
    // The column at i = segments repeats the first position but carries the final u, so the last
    // facet does not run the texture backwards. A wheel's u goes to 4 instead of 1.
    float u = static_cast<float>(i) / static_cast<float>(segments) * (wheel ? 4.0f : 1.0f);
    m.add_vertex(r * radius - axis * (length / 2), r, {u, 0});
    m.add_vertex(r * radius + axis * (length / 2), r, {u, 1});
  }
  for (int i = 0; i < segments; ++i) {
    // Column i holds vertices 2i (the −axis end) and 2i + 1 (the +axis end). This works because
    // the side is the first thing added to an empty mesh.
    uint32_t a = static_cast<uint32_t>(2 * i);
    glm::vec3 out = rim(i);
    m.add_triangle(a, a + 2, a + 1, out);
    m.add_triangle(a + 1, a + 2, a + 3, out);
  }
  // Caps (a wheel's hubs): planar mapping, centre in the middle of the texture.
  for (float side : {-1.0f, 1.0f}) {
    // The caps repeat the rim positions with a normal along the axis, which keeps the edge between
    // side and cap sharp.
    glm::vec3 n = axis * side;
    uint32_t centre = m.add_vertex(n * (length / 2), n, {0.5f, 0.5f});
    // The rim must follow its centre directly, as the triangles count on from it. With 24 segments
    // the last one uses centre + 24 and centre + 25.
    for (int i = 0; i <= segments; ++i) {
      float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
      m.add_vertex(rim(i) * radius + n * (length / 2), n,
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i)
      m.add_triangle(centre, centre + 1 + static_cast<uint32_t>(i),
                     centre + 2 + static_cast<uint32_t>(i), n);
  }
  return m;
}

// Rows run from the top pole to the bottom one, each with slices + 1 vertices so the texture seam
// has two sets of u. For 24 by 16 that is 25 × 17 = 425 vertices.
MeshData PrimitiveMeshes::sphere(int slices, int stacks) {
  MeshData m;
  for (int s = 0; s <= stacks; ++s) {
    float phi = kTau / 2 * static_cast<float>(s) / static_cast<float>(stacks);
    for (int i = 0; i <= slices; ++i) {
      float theta = kTau * static_cast<float>(i) / static_cast<float>(slices);
      glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m.add_vertex(n * 0.5f, n,
                   {static_cast<float>(i) / static_cast<float>(slices),
                    static_cast<float>(s) / static_cast<float>(stacks)});
    }
  }
  auto at = [&](int s, int i) { return static_cast<uint32_t>(s * (slices + 1) + i); };
  for (int s = 0; s < stacks; ++s)
    for (int i = 0; i < slices; ++i) {
      // Opposite corners of the patch, added as vectors from the sphere's centre, point outwards
      // through it.
      glm::vec3 out = m.positions[at(s, i)] + m.positions[at(s + 1, i + 1)];
      // At a pole a whole row shares one position, so one triangle of each patch would have no
      // area. The top row leaves out the first and the bottom row the second, giving 24 × 30 = 720
      // triangles.
      if (s != 0) m.add_triangle(at(s, i), at(s, i + 1), at(s + 1, i + 1), out);
      if (s != stacks - 1) m.add_triangle(at(s, i), at(s + 1, i + 1), at(s + 1, i), out);
    }
  return m;
}

// Every side facet has its own tip vertex, since a single shared tip could carry only one normal.
// Neighbouring facets work out the same normal at their common base angle, so the side still
// shades smoothly.
MeshData PrimitiveMeshes::cone(int segments) {
  MeshData m;
  // The side runs inwards by 0.5 while rising 1, as (−0.5, 1); the normal (1, 0.5) is square to
  // it, since −0.5 + 0.5 = 0.
  const float slope = 0.5f;  // radius over height: the side normal leans up by this much
  for (int i = 0; i < segments; ++i) {
    float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    float am = (a0 + a1) / 2;
    auto ring = [](float a) { return glm::vec3(std::cos(a), 0, std::sin(a)); };
    auto side_normal = [&](float a) { return glm::normalize(ring(a) + glm::vec3(0, slope, 0)); };
    uint32_t p0 = m.add_vertex(ring(a0) * 0.5f + glm::vec3(0, -0.5f, 0), side_normal(a0),
                               {static_cast<float>(i) / static_cast<float>(segments), 0});
    uint32_t p1 = m.add_vertex(ring(a1) * 0.5f + glm::vec3(0, -0.5f, 0), side_normal(a1),
                               {static_cast<float>(i + 1) / static_cast<float>(segments), 0});
    uint32_t tip = m.add_vertex({0, 0.5f, 0}, side_normal(am),
                                {(static_cast<float>(i) + 0.5f) / static_cast<float>(segments), 1});
    m.add_triangle(p0, p1, tip, side_normal(am));
  }
  glm::vec3 down(0, -1, 0);
  // The base starts after the side's vertices, so its triangles count from the returned index, not
  // from 0.
  uint32_t centre = m.add_vertex({0, -0.5f, 0}, down, {0.5f, 0.5f});
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    m.add_vertex({0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a)}, down,
                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i)
    m.add_triangle(centre, centre + 1 + static_cast<uint32_t>(i),
                   centre + 2 + static_cast<uint32_t>(i), down);
  return m;
}

}  // namespace engine
