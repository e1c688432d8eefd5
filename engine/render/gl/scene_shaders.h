/*
 * Holds the GLSL sources for the scene painter's three passes: lit meshes, shadow depth and sky.
 * The lit and sky fragments call sky_colour or share its uniforms, so kSkyFunction is put in front
 * of them at build time. Mesh data reaches the vertex shaders by fixed locations, 0 to 2 for the
 * vertex and 3 to 12 for the copy, which must agree with the order in which the painter packs its
 * instance buffer. Uniform names are the other tie: the painter sets them by string, so a rename
 * has to be made on both sides.
 */
#pragma once

// The 3D shaders, in the language GL 3.3 and GL ES 3.0 share (the version
// line is put on when they are built).
namespace engine::scene_shaders {

// The sky's colour in a direction; the sky pass and the far fog both use it,
// so distant things melt into the sky behind them.
inline constexpr const char* kSkyFunction = R"(
uniform vec3 u_sky_zenith;
uniform vec3 u_sky_horizon;
uniform vec3 u_sky_ground;
uniform float u_sky_exposure;
uniform float u_sky_atmosphere;
vec3 sky_colour(vec3 d) {
  vec3 c;
  if (d.y >= 0.0) {
    float t = pow(d.y, 0.5 / max(u_sky_atmosphere, 0.05));
    c = mix(u_sky_horizon, u_sky_zenith, t);
  } else {
    c = mix(u_sky_horizon, u_sky_ground, min(1.0, -d.y * 4.0));
  }
  return c * u_sky_exposure;
}
)";

// The model matrix arrives as four columns and the normal matrix as three, since an attribute
// holds at most four floats. The normal is left unnormalized for the fragment stage, but the
// shadow lookup normalizes it first, so that u_normal_bias is a true distance in the world
// whatever the model's scale.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_colour;
layout(location = 8) in vec4 i_glow_gloss;
layout(location = 9) in float i_receives;
layout(location = 10) in vec3 i_normal0;
layout(location = 11) in vec3 i_normal1;
layout(location = 12) in vec3 i_normal2;
uniform mat4 u_view_proj;
uniform mat4 u_light_view_proj;
uniform float u_normal_bias;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_light;
out vec4 v_colour;
out vec4 v_glow_gloss;
out float v_receives;
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 w = model * vec4(a_position, 1.0);
  v_world = w.xyz;
  v_normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
  v_uv = a_uv;
  v_colour = i_colour;
  v_glow_gloss = i_glow_gloss;
  v_receives = i_receives;
  // Pushed out along the normal, so a surface never shadows itself.
  v_light = u_light_view_proj * vec4(w.xyz + normalize(v_normal) * u_normal_bias, 1.0);
  gl_Position = u_view_proj * w;
}
)";

// Adds ambient, sun and, with LAMPS defined, up to four lamps, then glow, shoulder, fog and haze
// in that order, so distance fades the glow too. Points outside the shadow map count as lit, and
// shadows fade from 0.8 of their reach. A lamp falls off with the square of what is left of its
// range: halfway out gives 0.5 * 0.5 = 0.25. The shoulder leaves values up to 0.8 alone and bends
// the rest toward 1: an input of 1.0 becomes 0.8 + 0.2 * (1 - exp(-1)), about 0.93.
inline constexpr const char* kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_light;
in vec4 v_colour;
in vec4 v_glow_gloss;
in float v_receives;
uniform sampler2D u_main;
uniform sampler2D u_glow_map;
uniform int u_textured;
uniform int u_glowing;
uniform vec3 u_eye;
uniform vec3 u_sun_dir;
uniform vec3 u_sun_colour;
uniform int u_shadows;
uniform highp sampler2DShadow u_shadow_map;
uniform float u_shadow_texel;
uniform vec3 u_shadow_centre;
uniform float u_shadow_reach;
uniform vec3 u_ambient;
uniform int u_lamp_count;
uniform vec4 u_lamp_pos[4];
uniform vec4 u_lamp_colour[4];
uniform vec3 u_lamp_dir[4];
uniform float u_fog_density;
uniform vec3 u_fog_colour;
uniform float u_far;
uniform vec3 u_haze;
layout(location = 0) out vec4 o_colour;

float sun_visibility() {
  if (u_shadows == 0 || v_receives < 0.5) return 1.0;
  vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float lit;
  if (u_shadows == 1) {
    lit = texture(u_shadow_map, p);
  } else {
    // Four filtered taps around the point: a soft edge a few texels wide.
    vec2 o = vec2(u_shadow_texel);
    lit = (texture(u_shadow_map, p + vec3(-o.x, -o.y * 0.5, 0.0)) +
           texture(u_shadow_map, p + vec3(o.x, o.y * 0.5, 0.0)) +
           texture(u_shadow_map, p + vec3(-o.x * 0.5, o.y, 0.0)) +
           texture(u_shadow_map, p + vec3(o.x * 0.5, -o.y, 0.0))) * 0.25;
  }
  // Shadows fade out toward the edge of the area the map covers.
  float edge = length(v_world.xz - u_shadow_centre.xz) / u_shadow_reach;
  return mix(lit, 1.0, smoothstep(0.8, 1.0, edge));
}

void main() {
  // Batches without a texture or a glow skip the lookups.
  vec4 base = u_textured == 1 ? v_colour * texture(u_main, v_uv) : v_colour;
  float gloss = v_glow_gloss.a;
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 to_eye = u_eye - v_world;
  float distance = length(to_eye);
  vec3 view = to_eye / max(distance, 1e-4);
  vec3 l = -u_sun_dir;
  float shininess = mix(8.0, 96.0, gloss);
  // Light from above and a little bounced from below keeps shaded sides readable.
  float up = n.y * 0.5 + 0.5;
  vec3 light = u_ambient * mix(0.55, 1.0, up);
  vec3 shine = vec3(0.0);
  float sun = max(dot(n, l), 0.0);
  if (sun > 0.0) {
    float vis = sun_visibility();
    light += u_sun_colour * sun * vis;
    vec3 h = normalize(l + view);
    shine += u_sun_colour * pow(max(dot(n, h), 0.0), shininess) * gloss * vis;
  }
#ifdef LAMPS
  for (int i = 0; i < 4; ++i) {
    if (i >= u_lamp_count) break;
    vec3 d = u_lamp_pos[i].xyz - v_world;
    float r = length(d);
    vec3 dl = d / max(r, 1e-4);
    float fall = clamp(1.0 - r / u_lamp_pos[i].w, 0.0, 1.0);
    fall *= fall;
    float cone = u_lamp_colour[i].w;
    if (cone > -1.0) fall *= smoothstep(cone, mix(cone, 1.0, 0.25), dot(-dl, u_lamp_dir[i]));
    light += u_lamp_colour[i].rgb * max(dot(n, dl), 0.0) * fall;
    shine += u_lamp_colour[i].rgb * pow(max(dot(n, normalize(dl + view)), 0.0), shininess) *
             gloss * fall;
  }
#endif
  vec3 c = base.rgb * light + shine * 0.5;
  if (u_glowing == 1) c += v_glow_gloss.rgb * texture(u_glow_map, v_uv).rgb;
  // A soft shoulder instead of a hard clip: sunlit pale surfaces keep their
  // shading rather than washing out to flat white.
  vec3 over = max(c - 0.8, 0.0);
  c = min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
  if (u_fog_density > 0.0) {
    float f = u_fog_density * distance;
    c = mix(c, u_fog_colour, 1.0 - exp(-f * f));
  }
  // Toward the far clipping distance everything fades into the sky behind it,
  // so the view distance shows as haze and nothing pops at the edge.
  // (0.45: the painter's kHazeFrom.)
  if (distance > u_far * 0.45) c = mix(c, u_haze, smoothstep(u_far * 0.45, u_far * 0.95, distance));
  o_colour = vec4(c, base.a);
}
)";

// Uses the same locations as the lit shader, so meshes and the instance buffer serve both passes
// unchanged. It must place vertices just as the shadow lookup does, apart from the normal bias.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
uniform mat4 u_light_view_proj;
void main() {
  gl_Position = u_light_view_proj * mat4(i_model0, i_model1, i_model2, i_model3) * vec4(a_position, 1.0);
}
)";

// The shadow test reads depth alone; the colour written here carries nothing.
inline constexpr const char* kDepthFragment = R"(
layout(location = 0) out vec4 o_colour;
void main() { o_colour = vec4(1.0); }
)";

// Makes its corners from the vertex number, so no buffer is needed: 0, 1 and 2 give (-1, -1), (3,
// -1) and (-1, 3), and the part inside the screen is the whole of it. With z equal to w the depth
// is 1.0, which passes the painter's less-or-equal test against the cleared depth.
inline constexpr const char* kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Carries the pixel back to the far plane to find its view direction. u_sun_size is a share of a
// right angle: 0.04 gives a disc of 3.6 degrees radius, with a thin smoothed rim and a wide glow
// around it. For stars the direction is cut into cells and hashed; cells from 0.985 up light, as
// bright as (h - 0.985) * 60, so at most 0.9, fading out toward the horizon. The hash depends on
// direction alone, so stars stay put as the camera turns.
inline constexpr const char* kSkyFragment = R"(
in vec2 v_ndc;
uniform mat4 u_inverse_view_proj;
uniform vec3 u_eye;
uniform vec3 u_sun_dir;
uniform float u_sun_strength;
uniform float u_sun_size;
uniform int u_stars;
layout(location = 0) out vec4 o_colour;

float hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
  vec4 far = u_inverse_view_proj * vec4(v_ndc, 1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - u_eye);
  vec3 c = sky_colour(d);
  vec3 to_sun = -u_sun_dir;
  float a = dot(d, to_sun);
  float disc = cos(u_sun_size * 1.5708);
  float glow = pow(max(a, 0.0), 64.0) * 0.35 + pow(max(a, 0.0), 8.0) * 0.12;
  c += vec3(1.0, 0.95, 0.8) * (smoothstep(disc - 0.0004, disc + 0.0004, a) + glow) * u_sun_strength;
  if (u_stars == 1 && d.y > 0.0) {
    vec3 cell = floor(d * 180.0);
    float h = hash(cell);
    float twinkle = step(0.985, h) * smoothstep(0.0, 0.25, d.y);
    c += vec3(twinkle * (h - 0.985) * 60.0);
  }
  o_colour = vec4(c, 1.0);
}
)";

}  // namespace engine::scene_shaders
