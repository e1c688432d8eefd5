/*
 * Builds a truck's part variants from primitive shapes and hands them to the scripts that show
 * them. Each Builder serves one truck: a part function makes a hidden group per variant, places
 * shapes in it from TruckDims and appends the group to that kind's list in TruckParts. The fill
 * functions copy those lists into a script in the same order, so a position in a list means the
 * same variant in each script. The lists have to be complete before they are copied.
 */
#include "scenes/build/truck_parts.h"

#include <memory>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "game/customization/customizationscript.h"
#include "game/customization/scrip2.h"
#include "game/customization/script1.h"
#include "game/customization/truck_obj.h"
#include "game/customization/truckcustomization.h"
#include "scenes/build/materials.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::MaterialPtr;
using engine::Primitive;

// The parts' own finishes, made once per truck so a recolour of one truck's
// body never reaches another's parts.
struct Finishes {
  // These initialisers run for each Finishes made, giving it a fresh set of materials. Variants
  // share them, so a new orange changes both the hood vents and the dancer.
  MaterialPtr chrome = paint("PartChrome", {0.86f, 0.88f, 0.92f, 1}, 1.0f);
  MaterialPtr black = paint("PartBlack", {0.06f, 0.06f, 0.07f, 1}, 0.35f);
  MaterialPtr gold = paint("PartGold", {0.95f, 0.72f, 0.2f, 1}, 0.95f);
  MaterialPtr white = paint("PartWhite", {0.95f, 0.95f, 0.95f, 1}, 0.7f);
  MaterialPtr red = paint("PartRed", {0.78f, 0.08f, 0.08f, 1}, 0.7f);
  MaterialPtr graphite = paint("PartGraphite", {0.22f, 0.23f, 0.26f, 1}, 0.5f);
  MaterialPtr orange = paint("PartOrange", {1.0f, 0.45f, 0.05f, 1}, 0.6f);
  MaterialPtr velvet = paint("CurtainVelvet", {0.55f, 0.05f, 0.1f, 1}, 0.1f);
  MaterialPtr denim = paint("CurtainBlue", {0.12f, 0.25f, 0.6f, 1}, 0.1f);
  MaterialPtr fringe = paint("CurtainFringe", {1.0f, 0.8f, 0.15f, 1}, 0.2f);
  MaterialPtr amber = glow("LampAmber", {1.0f, 0.62f, 0.1f, 1});
  MaterialPtr blue = glow("LampBlue", {0.2f, 0.5f, 1.0f, 1});
  MaterialPtr lamp_red = glow("LampRed", {1.0f, 0.12f, 0.1f, 1});
  MaterialPtr lamp_white = glow("LampWhite", {1.0f, 0.97f, 0.9f, 1});
};

// Works for one truck during one call. The scene and dims are held by reference and must outlive
// it. Members are filled by position in add_truck_parts, so keep their order. Worked numbers below
// use the default TruckDims.
struct Builder {
  engine::Scene& scene;
  const TruckDims& d;
  std::string prefix;
  Finishes f;

  // A hidden group for one variant.
  Entity& variant(Entity& root, const std::string& kind, int n) {
    // n counts from 1 and the lists from 0, so Hood1 is hoods[0]; callers append their groups in
    // ascending n to keep that.
    Entity& g = scene.create(prefix + kind + std::to_string(n), &root);
    g.set_shown(false);
    return g;
  }
  Entity& add(Entity& g, const std::string& name, Primitive mesh, const MaterialPtr& m,
              glm::vec3 at, glm::vec3 size, glm::vec3 euler = glm::vec3(0.0f)) {
    // Groups are not moved after creation, so `at` is a point in the truck model's space. `size`
    // runs along the shape's own axes, before `euler` (in degrees) turns it.
    Entity& e = scene.create(name, &g);
    e.set_local_position(at);
    e.set_local_scale(size);
    e.set_local_euler(euler);
    auto& r = e.add<engine::MeshRenderer>(mesh, m);
    r.casts_shadows = false;  // small trim: not worth a shadow
    return e;
  }

  float hood_length() const { return d.nose_z - d.hood_back_z; }
  float hood_mid() const { return (d.nose_z + d.hood_back_z) * 0.5f; }
  float grille_top() const { return d.grille_y + d.grille_size.y * 0.5f; }
  float grille_bottom() const { return d.grille_y - d.grille_size.y * 0.5f; }
  float cab_mid() const { return (d.cab_front_z + d.cab_back_z) * 0.5f; }

  // A cover over the truck's own hood, a little wider so it hides it.
  void cover(Entity& g, const MaterialPtr& m) {
    // The centre at +0.04 and height of 0.1 put the top face 0.09 above the hood. hoods() and
    // ornaments() repeat that 0.09, so change all three together.
    add(g, "Cover", Primitive::box, m, {0, d.hood_top_y + 0.04f, hood_mid()},
        {d.hood_width + 0.08f, 0.1f, hood_length() - 0.02f});
  }

  void hoods(Entity& root, TruckParts& out) {
    float top = d.hood_top_y + 0.09f;
    {  // an air scoop on a matte black hood
      Entity& g = variant(root, "Hood", 1);
      cover(g, f.black);
      add(g, "Scoop", Primitive::box, f.black, {0, top + 0.16f, hood_mid() + 0.15f},
          {0.8f, 0.32f, hood_length() * 0.45f});
      // 0.225 is half the scoop's 0.45 share of the length, which lands the intake on its front
      // face: the scoop ends at 2.55 + 0.495 = 3.045 and the intake spans 3.035 to 3.075.
      add(g, "Intake", Primitive::box, f.chrome,
          {0, top + 0.16f, hood_mid() + 0.16f + hood_length() * 0.225f}, {0.7f, 0.22f, 0.04f});
      out.hoods.push_back(&g);
    }
    {  // racing stripes
      Entity& g = variant(root, "Hood", 2);
      cover(g, f.red);
      for (float x : {-0.3f, 0.3f})
        add(g, x < 0 ? "StripeLeft" : "StripeRight", Primitive::box, f.white,
            {x, top + 0.01f, hood_mid()}, {0.26f, 0.03f, hood_length()});
      out.hoods.push_back(&g);
    }
    {  // a chrome dome
      Entity& g = variant(root, "Hood", 3);
      cover(g, f.chrome);
      // Turned about X, the cylinder lies along the hood: the second size, 2.1, is its length and
      // the third, 0.45, its height. Centred on the cover's top, it shows its upper half, 0.225
      // high.
      add(g, "Dome", Primitive::cylinder, f.chrome, {0, top, hood_mid()},
          {d.hood_width * 0.9f, hood_length() - 0.1f, 0.45f}, {90, 0, 0});
      out.hoods.push_back(&g);
    }
    {  // graphite with orange vents down both sides
      Entity& g = variant(root, "Hood", 4);
      cover(g, f.graphite);
      // Vents sit at z 1.8, 2.15 and 2.5. Their spacing is fixed, so the hood has to be at least
      // 1.26 long to hold them.
      for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
          add(g, "Vent" + std::to_string(i) + (side < 0 ? "L" : "R"), Primitive::box, f.orange,
              {side * d.hood_width * 0.3f, top + 0.02f, d.hood_back_z + 0.5f + 0.35f * float(i)},
              {0.5f, 0.05f, 0.12f});
      out.hoods.push_back(&g);
    }
  }

  void grill_lights(Entity& root, TruckParts& out) {
    float z = d.nose_z + 0.06f;
    float half = d.grille_size.x * 0.5f;
    {  // a row of amber lamps above the grille
      Entity& g = variant(root, "GrillLight", 1);
      // Five lamps leave four gaps, hence the 4: x is -0.65, -0.325, 0, 0.325 and 0.65, from edge
      // to edge of the grille.
      for (int i = 0; i < 5; ++i)
        add(g, "Lamp" + std::to_string(i), Primitive::sphere, f.amber,
            {-half + d.grille_size.x * float(i) / 4.0f, grille_top() + 0.12f, z}, glm::vec3(0.16f));
      out.grill_lights.push_back(&g);
    }
    {  // blue light bars down both sides
      Entity& g = variant(root, "GrillLight", 2);
      for (float side : {-1.0f, 1.0f})
        add(g, side < 0 ? "BarLeft" : "BarRight", Primitive::box, f.blue,
            {side * (half - 0.08f), d.grille_y, z}, {0.08f, d.grille_size.y * 0.9f, 0.06f});
      out.grill_lights.push_back(&g);
    }
    {  // red corner lamps and a white bar across
      Entity& g = variant(root, "GrillLight", 3);
      int n = 0;
      // Numbers 1 to 4 go left bottom, left top, right bottom, right top. Each lamp is pulled
      // inward, to 0.9 of the half width and by 0.08 in height, giving y 1.355 and 2.145.
      for (float x : {-half, half})
        for (float y : {grille_bottom(), grille_top()})
          add(g, "Corner" + std::to_string(++n), Primitive::sphere, f.lamp_red,
              {x * 0.9f, y - (y > d.grille_y ? 0.08f : -0.08f), z}, glm::vec3(0.14f));
      add(g, "Bar", Primitive::box, f.lamp_white, {0, d.grille_y, z},
          {d.grille_size.x * 0.8f, 0.07f, 0.05f});
      out.grill_lights.push_back(&g);
    }
  }

  void steel_frames(Entity& root, TruckParts& out) {
    float z = d.nose_z + 0.04f;
    glm::vec2 s = d.grille_size;
    {  // a chrome surround
      Entity& g = variant(root, "SteelFrame", 1);
      // One pass makes an upright and a crossbar: -1 gives Left and Bottom, 1 gives Right and Top.
      // Centres lie half a bar, 0.05, outside the grille, so the inner edges meet its border, and
      // the extra 0.2 of length closes the corners.
      for (float side : {-1.0f, 1.0f}) {
        add(g, side < 0 ? "Left" : "Right", Primitive::box, f.chrome,
            {side * (s.x * 0.5f + 0.05f), d.grille_y, z}, {0.1f, s.y + 0.2f, 0.08f});
        add(g, side < 0 ? "Bottom" : "Top", Primitive::box, f.chrome,
            {0, d.grille_y + side * (s.y * 0.5f + 0.05f), z}, {s.x + 0.2f, 0.1f, 0.08f});
      }
      out.steel_frames.push_back(&g);
    }
    {  // upright bars over the grille
      Entity& g = variant(root, "SteelFrame", 2);
      for (int i = 0; i < 5; ++i)
        add(g, "Bar" + std::to_string(i), Primitive::box, f.chrome,
            {-s.x * 0.4f + s.x * 0.2f * float(i), d.grille_y, z}, {0.06f, s.y, 0.1f});
      out.steel_frames.push_back(&g);
    }
    {  // a bull bar ahead of the bumper
      Entity& g = variant(root, "SteelFrame", 3);
      float bz = d.nose_z + 0.45f;
      // The foot is fixed while the top follows the grille, so grille_top() must stay above 0.75 +
      // 0.3 = 1.05 or the two tubes below lose their order and distinct names.
      float low = 0.75f, high = grille_top();
      for (float x : {-0.55f, 0.55f})
        add(g, x < 0 ? "PostLeft" : "PostRight", Primitive::cylinder, f.chrome,
            {x, (low + high) * 0.5f, bz}, {0.12f, high - low, 0.12f});
      // The second y is `high` itself, so the test names it TubeHigh. Turned about Z, the tubes
      // lie across the truck and pass the posts by 0.2 each side.
      for (float y : {low + 0.3f, high})
        add(g, y < high ? "TubeLow" : "TubeHigh", Primitive::cylinder, f.chrome, {0, y, bz},
            {0.11f, 1.5f, 0.11f}, {0, 0, 90});
      out.steel_frames.push_back(&g);
    }
  }

  void headlight_frames(Entity& root, TruckParts& out) {
    float z = d.nose_z + 0.05f;
    // Both lamps' frames share one group, so the pair shows and hides together. Any n past 3 falls
    // to the default, so a fifth variant needs its own case and a higher limit here.
    for (int n = 1; n <= 4; ++n) {
      Entity& g = variant(root, "HeadlightFrame", n);
      for (float side : {-1.0f, 1.0f}) {
        std::string s = side < 0 ? "L" : "R";
        glm::vec3 at{side * d.headlamp_x, d.headlamp_y, z};
        switch (n) {
          case 1:  // square chrome bezels
            add(g, "Top" + s, Primitive::box, f.chrome, at + glm::vec3(0, 0.16f, 0),
                {0.44f, 0.06f, 0.06f});
            add(g, "Bottom" + s, Primitive::box, f.chrome, at - glm::vec3(0, 0.16f, 0),
                {0.44f, 0.06f, 0.06f});
            // Multiplying by side sends the offset outward on both lamps: 0.85 goes to 1.05 and
            // -0.85 to -1.05. Inner subtracts it instead.
            add(g, "Outer" + s, Primitive::box, f.chrome, at + glm::vec3(side * 0.2f, 0, 0),
                {0.06f, 0.38f, 0.06f});
            add(g, "Inner" + s, Primitive::box, f.chrome, at - glm::vec3(side * 0.2f, 0, 0),
                {0.06f, 0.38f, 0.06f});
            break;
          case 2:  // round chrome rings
            add(g, "Ring" + s, Primitive::cylinder, f.chrome, at - glm::vec3(0, 0, 0.02f),
                {0.5f, 0.05f, 0.5f}, {90, 0, 0});
            break;
          case 3:  // black brows over the lamps
            add(g, "Brow" + s, Primitive::box, f.black, at + glm::vec3(0, 0.17f, 0.05f),
                {0.46f, 0.07f, 0.2f}, {-20, 0, side * 8.0f});
            break;
          default:  // gold bezels with a spot lamp beside each
            add(g, "Bezel" + s, Primitive::box, f.gold, at - glm::vec3(0, 0.15f, 0),
                {0.46f, 0.08f, 0.08f});
            add(g, "Spot" + s, Primitive::sphere, f.amber,
                at + glm::vec3(-side * 0.3f, -0.18f, 0.02f), glm::vec3(0.15f));
            break;
        }
      }
      out.headlight_frames.push_back(&g);
    }
  }

  void interior_lights(Entity& root, TruckParts& out) {
    // One colour per variant in item order. Raising kInteriorLights alone still compiles, but the
    // added entries would be black.
    static const glm::vec3 kColours[TruckParts::kInteriorLights] = {
        {1.0f, 0.15f, 0.15f}, {1.0f, 0.55f, 0.1f}, {1.0f, 0.9f, 0.2f}, {0.2f, 1.0f, 0.3f},
        {0.1f, 0.95f, 1.0f},  {0.2f, 0.35f, 1.0f}, {0.7f, 0.2f, 1.0f}, {1.0f, 0.35f, 0.75f}};
    float y = d.cab_roof_y - 0.16f;
    for (int n = 1; n <= TruckParts::kInteriorLights; ++n) {
      glm::vec3 c = kColours[n - 1];
      Entity& g = variant(root, "InteriorLight", n);
      auto lit = glow("InteriorGlow" + std::to_string(n), glm::vec4(c, 1));
      // Glowing trim round the windshield, seen from the seats and through the glass.
      float z = d.cab_front_z - 0.12f;
      float x = d.cab_width * 0.5f - 0.16f;
      add(g, "Header", Primitive::box, lit, {0, y, z}, {d.cab_width * 0.8f, 0.05f, 0.05f});
      // The pillars fill the height from dashboard to header: centre (3.29 + 2.45) / 2 = 2.87,
      // length 0.84.
      for (float side : {-1.0f, 1.0f})
        add(g, side < 0 ? "PillarL" : "PillarR", Primitive::box, lit,
            {side * x, (y + d.window_bottom_y) * 0.5f, z}, {0.05f, y - d.window_bottom_y, 0.05f});
      add(g, "DashGlow", Primitive::box, lit, {0, d.window_bottom_y + 0.01f, d.cab_front_z - 0.3f},
          {d.cab_width * 0.75f, 0.03f, 0.05f});
      // Created directly because add() would give it a mesh. It sits in the same group as the trim
      // and takes the same colour, so a variant stays one unit.
      Entity& lamp = scene.create("Lamp", &g);
      lamp.set_local_position({0, y - 0.35f, d.cab_front_z - 0.6f});
      auto& light = lamp.add<engine::Light>();
      light.type = engine::Light::Type::point;
      light.colour = c;
      light.set_intensity(2.5f);
      light.set_range(2.6f);
      out.interior_lights.push_back(&g);
    }
  }

  void curtains(Entity& root, TruckParts& out) {
    float w = d.cab_width * 0.5f - 0.04f;  // just inside the side walls
    float top = d.cab_roof_y - 0.1f;
    float front = d.cab_front_z - 0.1f;
    {  // a red velvet valance over the windshield, with tassels
      Entity& g = variant(root, "Curtain", 1);
      add(g, "Valance", Primitive::box, f.velvet, {0, top - 0.1f, front},
          {d.cab_width - 0.2f, 0.2f, 0.04f});
      // A 0.16 tall cone centred 0.28 below `top` begins where the valance ends, 0.2 below it. The
      // x range, -0.9 to 0.9, does not follow the cab's width.
      for (int i = 0; i < 6; ++i)
        add(g, "Tassel" + std::to_string(i), Primitive::cone, f.fringe,
            {-0.9f + 0.36f * float(i), top - 0.28f, front}, {0.1f, 0.16f, 0.1f}, {180, 0, 0});
      out.curtains.push_back(&g);
    }
    {  // blue drapes gathered at both side windows
      Entity& g = variant(root, "Curtain", 2);
      for (float side : {-1.0f, 1.0f}) {
        std::string s = side < 0 ? "L" : "R";
        add(g, "Drape" + s, Primitive::box, f.denim,
            {side * w, (top + d.window_bottom_y) * 0.5f, d.cab_front_z - 0.3f},
            {0.04f, top - d.window_bottom_y, 0.32f});
        add(g, "Tie" + s, Primitive::box, f.fringe,
            {side * w, d.window_bottom_y + 0.3f, d.cab_front_z - 0.3f}, {0.06f, 0.06f, 0.34f});
      }
      out.curtains.push_back(&g);
    }
    {  // a fringe of yellow pom-poms all round the windows
      Entity& g = variant(root, "Curtain", 3);
      add(g, "FrontRail", Primitive::box, f.fringe, {0, top - 0.05f, front},
          {d.cab_width - 0.2f, 0.08f, 0.04f});
      // Centres run from x -1.0 to 1.0 whatever the cab's size. The rail is cab_width - 0.2 long,
      // so a cab under 2.2 wide would leave the outer pom-poms past its ends.
      for (int i = 0; i < 9; ++i)
        add(g, "PomPom" + std::to_string(i), Primitive::sphere, f.red,
            {-1.0f + 0.25f * float(i), top - 0.17f, front}, glm::vec3(0.11f));
      for (float side : {-1.0f, 1.0f})
        add(g, side < 0 ? "SideRailL" : "SideRailR", Primitive::box, f.fringe,
            {side * w, top - 0.05f, cab_mid()},
            {0.04f, 0.08f, d.cab_front_z - d.cab_back_z - 0.3f});
      out.curtains.push_back(&g);
    }
  }

  void ornaments(Entity& root, TruckParts& out) {
    // The level of a hood cover's top face, 2.39, used by the bulldog and the eagle.
    float hood_top = d.hood_top_y + 0.09f;
    float ornament_z = d.nose_z - 0.35f;
    float dash = d.window_bottom_y;
    float dash_z = d.cab_front_z - 0.25f;
    {  // a chrome bulldog on the nose
      Entity& g = variant(root, "Ornament", 1);
      add(g, "Body", Primitive::box, f.chrome, {0, hood_top + 0.12f, ornament_z},
          {0.16f, 0.16f, 0.3f});
      add(g, "Head", Primitive::sphere, f.chrome, {0, hood_top + 0.26f, ornament_z + 0.14f},
          glm::vec3(0.18f));
      for (float x : {-0.06f, 0.06f})
        add(g, x < 0 ? "LegL" : "LegR", Primitive::box, f.chrome,
            {x, hood_top + 0.03f, ornament_z + 0.1f}, {0.05f, 0.08f, 0.05f});
      out.ornaments.push_back(&g);
    }
    {  // a golden eagle, wings spread
      Entity& g = variant(root, "Ornament", 2);
      add(g, "Body", Primitive::cone, f.gold, {0, hood_top + 0.14f, ornament_z},
          {0.12f, 0.28f, 0.12f});
      for (float side : {-1.0f, 1.0f})
        add(g, side < 0 ? "WingL" : "WingR", Primitive::box, f.gold,
            {side * 0.17f, hood_top + 0.2f, ornament_z}, {0.3f, 0.03f, 0.12f},
            {0, 0, side * 18.0f});
      out.ornaments.push_back(&g);
    }
    {  // a dancer on the dashboard
      Entity& g = variant(root, "Ornament", 3);
      // The dancer is stacked from the dashboard up: skirt 0 to 0.16, body 0.14 to 0.26, head 0.26
      // to 0.34. Resizing one piece means moving those above it.
      add(g, "Skirt", Primitive::cone, f.fringe, {0.55f, dash + 0.08f, dash_z},
          {0.14f, 0.16f, 0.14f});
      add(g, "Body", Primitive::cylinder, f.orange, {0.55f, dash + 0.2f, dash_z},
          {0.06f, 0.12f, 0.06f});
      add(g, "Head", Primitive::sphere, f.orange, {0.55f, dash + 0.3f, dash_z}, glm::vec3(0.08f));
      out.ornaments.push_back(&g);
    }
    {  // a pair of dice on the dashboard
      Entity& g = variant(root, "Ornament", 4);
      add(g, "DieA", Primitive::box, f.white, {-0.45f, dash + 0.07f, dash_z}, glm::vec3(0.13f),
          {0, 20, 0});
      add(g, "DieB", Primitive::box, f.red, {-0.3f, dash + 0.07f, dash_z + 0.02f}, glm::vec3(0.13f),
          {0, -15, 0});
      out.ornaments.push_back(&g);
    }
  }
};

// Appends without clearing, so filling a list twice doubles its items. Order is kept. Each pointer
// is dereferenced, so none may be null.
template <class List>
void fill(List& list, const std::vector<Entity*>& parts) {
  for (Entity* e : parts) list.push_back(*e);
}

}  // namespace

TruckParts add_truck_parts(engine::Scene& scene, Entity& root, const TruckDims& dims,
                           const std::string& prefix) {
  Builder b{scene, dims, prefix, {}};
  TruckParts out;
  // Each call fills a different list, so their order decides just the order in which the groups
  // are created.
  b.hoods(root, out);
  b.grill_lights(root, out);
  b.steel_frames(root, out);
  b.headlight_frames(root, out);
  b.interior_lights(root, out);
  b.curtains(root, out);
  b.ornaments(root, out);
  return out;
}

CustomizableTruck equip_city_truck(engine::Scene& scene, Entity& root, const TruckDims& dims,
                                   const std::string& prefix, engine::MaterialPtr body) {
  CustomizableTruck out;
  out.parts = add_truck_parts(scene, root, dims, prefix);
  out.record = &root.add<game::truckObj>();
  fill_catalogue(*out.record, out.parts, std::move(body));
  out.customization = &root.add<game::truckcustomization>();
  fill_customization(*out.customization, out.parts);
  return out;
}

// Both scripts share one new entity and receive the same trucks in the same order. No record may
// be null; an empty list still creates the entity, with no trucks added to either script.
void add_start_preferences(engine::Scene& scene, const std::vector<game::truckObj*>& records) {
  Entity& e = scene.create("StartPreferences");
  auto& grill = e.add<game::scrip2>();
  auto& steel = e.add<game::Script1>();
  for (game::truckObj* r : records) {
    grill.trucks.push_back(*r);
    steel.trucks.push_back(*r);
  }
}

// Names differ on the way: headlight_frames goes to headLights and ornaments to monuments.
void fill_catalogue(game::truckObj& record, const TruckParts& parts, engine::MaterialPtr body) {
  record.mainBody = std::move(body);
  fill(record.hoods, parts.hoods);
  fill(record.interiorLights, parts.interior_lights);
  fill(record.steelFrames, parts.steel_frames);
  fill(record.headLights, parts.headlight_frames);
  fill(record.curtains, parts.curtains);
  fill(record.grillLights, parts.grill_lights);
  fill(record.monuments, parts.ornaments);
}

// A new kind of part needs a line here and in the two other fill functions, or one script will
// lack it.
void fill_customization(game::truckcustomization& script, const TruckParts& parts) {
  fill(script.hoods, parts.hoods);
  fill(script.grillights, parts.grill_lights);
  fill(script.monuments, parts.ornaments);
  fill(script.steelframes, parts.steel_frames);
  fill(script.headlightframes, parts.headlight_frames);
  fill(script.interior_lights, parts.interior_lights);
  fill(script.curtains, parts.curtains);
}

// Repeats fill_customization for a separate script type; both append from the same lists, so the
// order of items agrees between them.
void fill_old_shop_parts(game::customizationscript& shop, const TruckParts& parts) {
  fill(shop.hoods, parts.hoods);
  fill(shop.grillights, parts.grill_lights);
  fill(shop.monuments, parts.ornaments);
  fill(shop.steelframes, parts.steel_frames);
  fill(shop.headlightframes, parts.headlight_frames);
  fill(shop.interior_lights, parts.interior_lights);
  fill(shop.curtains, parts.curtains);
}

}  // namespace scenes
