/*
 * Turns material names into shared materials from a fixed table of colours, textures and glosses.
 * A request is answered first from the materials already made, then from the table, and a material
 * is built the first time its name is asked for. Checking a name reads the table alone, so a
 * layout can be checked before anything is created.
 */
#include "scenes/build/palette.h"

#include "engine/render/texture_library.h"
#include "engine/runtime/fault.h"

namespace scenes {

namespace {

// The recipe for one material. The colour also tints the texture where there is one, and serves as
// the emission colour where glows is set.
struct Entry {
  const char* name;
  glm::vec4 colour;
  const char* texture;  // stock texture, or null for a plain colour
  float gloss;
  bool glows;
};

// clang-format off
constexpr Entry kEntries[] = {
    // One grainy surface texture, tinted, serves every kind of ground: making
    // each kind its own texture would double the first opening of the level.
    {"grass",           {0.45f, 0.7f, 0.3f, 1},   "concrete", 0.05f, false},
    {"concrete",        {0.78f, 0.78f, 0.76f, 1}, "concrete", 0.1f,  false},
    {"concrete_raw",    {0.78f, 0.77f, 0.74f, 1}, "concrete", 0.05f, false},
    {"asphalt",         {0.42f, 0.42f, 0.44f, 1}, "concrete", 0.15f, false},
    {"road",            {1.0f, 1.0f, 1.0f, 1},    "road_dashed", 0.2f, false},
    {"sand",            {1.0f, 0.88f, 0.62f, 1},  "concrete", 0.05f, false},
    {"bricks",          {1.0f, 1.0f, 1.0f, 1},    "bricks",   0.1f,  false},
    {"water",           {0.12f, 0.3f, 0.45f, 1},  nullptr,    0.9f,  false},
    {"steel_grey",      {0.55f, 0.58f, 0.62f, 1}, nullptr,    0.5f,  false},
    {"warehouse_blue",  {0.22f, 0.38f, 0.62f, 1}, nullptr,    0.4f,  false},
    {"warehouse_white", {0.88f, 0.88f, 0.85f, 1}, nullptr,    0.3f,  false},
    {"barn_red",        {0.6f, 0.16f, 0.12f, 1},  nullptr,    0.15f, false},
    {"cabin_green",     {0.25f, 0.5f, 0.3f, 1},   nullptr,    0.3f,  false},
    {"roof_dark",       {0.2f, 0.21f, 0.23f, 1},  nullptr,    0.3f,  false},
    {"roof_light",      {0.7f, 0.72f, 0.74f, 1},  nullptr,    0.5f,  false},
    {"roof_red",        {0.55f, 0.2f, 0.15f, 1},  nullptr,    0.2f,  false},
    {"door_dark",       {0.16f, 0.17f, 0.19f, 1}, nullptr,    0.4f,  false},
    {"tank_white",      {0.9f, 0.9f, 0.88f, 1},   nullptr,    0.6f,  false},
    {"tank_red",        {0.75f, 0.15f, 0.12f, 1}, nullptr,    0.5f,  false},
    {"crane_yellow",    {0.95f, 0.72f, 0.1f, 1},  nullptr,    0.4f,  false},
    {"hull_navy",       {0.12f, 0.16f, 0.3f, 1},  nullptr,    0.4f,  false},
    {"wood",            {0.55f, 0.38f, 0.22f, 1}, nullptr,    0.05f, false},
    {"hay",             {0.86f, 0.74f, 0.4f, 1},  nullptr,    0.0f,  false},
    {"glass",           {0.55f, 0.7f, 0.8f, 0.5f}, nullptr,   0.9f,  false},
    {"fence",           {0.6f, 0.62f, 0.6f, 1},   "checker",  0.3f,  false},
    {"post",            {0.35f, 0.37f, 0.4f, 1},  nullptr,    0.5f,  false},
    {"lamp",            {1.0f, 0.92f, 0.7f, 1},   nullptr,    0.8f,  true},
    {"bark",            {0.36f, 0.25f, 0.15f, 1}, nullptr,    0.0f,  false},
    {"leaves",          {0.2f, 0.45f, 0.18f, 1},  nullptr,    0.0f,  false},
    {"cone_orange",     {1.0f, 0.42f, 0.05f, 1},  nullptr,    0.4f,  false},
    {"container_red",   {0.7f, 0.18f, 0.14f, 1},  nullptr,    0.3f,  false},
    {"container_blue",  {0.16f, 0.32f, 0.6f, 1},  nullptr,    0.3f,  false},
    {"container_green", {0.2f, 0.45f, 0.28f, 1},  nullptr,    0.3f,  false},
    {"container_orange",{0.9f, 0.5f, 0.12f, 1},   nullptr,    0.3f,  false},
    {"container_grey",  {0.6f, 0.62f, 0.64f, 1},  nullptr,    0.3f,  false},
    {"paint_white",     {0.95f, 0.95f, 0.92f, 1}, nullptr,    0.2f,  false},
    {"guide",           {1.0f, 0.6f, 0.1f, 1},    nullptr,    0.6f,  true},
    {"guide_delivery",  {0.2f, 0.9f, 0.35f, 1},   nullptr,    0.6f,  true},
    {"marker",          {1.0f, 0.85f, 0.1f, 1},   nullptr,    0.6f,  true},
    {"hazard",          {1.0f, 1.0f, 1.0f, 1},    "hazard",   0.3f,  false},
    {"rubber",          {0.08f, 0.08f, 0.09f, 1}, nullptr,    0.2f,  false},
    {"chrome",          {0.8f, 0.82f, 0.85f, 1},  nullptr,    0.95f, false},
    {"trailer_deck",    {0.3f, 0.3f, 0.32f, 1},   nullptr,    0.3f,  false},
    {"headlight",       {1.0f, 1.0f, 0.92f, 1},   nullptr,    0.9f,  true},
    {"tail_light",      {0.9f, 0.1f, 0.08f, 1},   nullptr,    0.9f,  true},
    {"steel_coil",      {0.62f, 0.64f, 0.68f, 1}, nullptr,    0.8f,  false},
    {"pipe_black",      {0.18f, 0.18f, 0.2f, 1},  nullptr,    0.5f,  false},
    {"boat_white",      {0.95f, 0.96f, 0.97f, 1}, nullptr,    0.7f,  false},
};
// clang-format on

const Entry* find(const std::string& name) {
  // Compares the text of the names, exactly and with case, and stops at the first match, so a
  // second row with the same name would have no effect.
  for (const Entry& e : kEntries)
    if (name == e.name) return &e;
  // Null marks an unknown name: knows reports it as false, while get turns it into a fault.
  return nullptr;
}

}  // namespace

// Looks in the table and not in made_, so a name counts as known before its material has been
// made.
bool Palette::knows(const std::string& name) const { return find(name) != nullptr; }

engine::MaterialPtr Palette::get(const std::string& name) {
  // A repeated name returns the same object, so a change made through one renderer's pointer shows
  // on every other user of that material. A caller that needs its own colour needs its own
  // material.
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  const Entry* e = find(name);
  // Thrown before anything is stored, so an unknown name leaves made_ as it was and faults again
  // if asked for again.
  if (!e) throw engine::Fault("no material named '" + name + "' in the district palette");
  auto m = std::make_shared<engine::Material>(name, e->colour);
  // Rows may name the same texture: "grass" and "asphalt" both ask for "concrete" and differ by
  // tint and gloss. A null leaves the material in its plain colour.
  if (e->texture) m->set_texture(textures_.get(e->texture));
  m->set_gloss(e->gloss);
  // Glowing rows give off their own colour, so "lamp" emits the same warm white it is painted
  // with.
  if (e->glows) {
    m->set_emission(true);
    m->set_emission_colour(e->colour);
  }
  // Stored only once fully set up, so if fetching the texture throws, no half-made material is
  // left for the next request to find.
  made_[name] = m;
  return m;
}

}  // namespace scenes
