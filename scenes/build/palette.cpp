/*
 * Holds a fixed table of material names with their colour, texture, gloss and glow, and makes
 * engine materials from it on request. Constructing a Palette adds the street textures to the
 * library; get then tries the palette's own cache, and on a miss builds the material from its row
 * and keeps it, so that renderers asking for one name share one material. knows consults the table
 * alone. prepare is static and needs no Palette: it starts the painting of the street textures and
 * queues the stock and street sets for upload.
 */
#include "scenes/build/palette.h"

#include <mutex>

#include "engine/render/render.h"
#include "engine/render/stock_textures.h"
#include "engine/render/texture_library.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/runtime.h"
#include "scenes/build/street_textures.h"

namespace scenes {

namespace {

// One row of the table, with all that get needs to build a material. Names have to stay unique,
// since find returns the first match and would never reach a second.
struct Entry {
  // The key callers ask for, also passed to the engine material as its own name.
  const char* name;
  // The tint over the texture, or the whole look where there is none; white, as for bricks, adds
  // no tint. The alpha is 1 except for glass, at 0.5.
  glm::vec4 colour;
  // Rows may share a texture and differ by tint: shop_red and shop_blue both wear shopfront. The
  // name has to be one the library can supply once the street textures are added.
  const char* texture;  // stock texture, or null for a plain colour
  // 0 is matt and 1 a mirror; the rows run from 0 (hay) to 0.95 (chrome).
  float gloss;
  // When set, the row's colour serves as the emission colour too, so a lamp shines in the tone of
  // its surface.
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
    {"skin",            {0.87f, 0.68f, 0.54f, 1}, nullptr,    0.1f,  false},
    {"hair_dark",       {0.12f, 0.09f, 0.07f, 1}, nullptr,    0.1f,  false},
    {"uniform_blue",    {0.13f, 0.2f, 0.36f, 1},  nullptr,    0.15f, false},
    {"uniform_khaki",   {0.52f, 0.48f, 0.33f, 1}, nullptr,    0.1f,  false},
    {"shirt_white",     {0.9f, 0.9f, 0.88f, 1},   nullptr,    0.1f,  false},
    {"trousers_dark",   {0.15f, 0.15f, 0.17f, 1}, nullptr,    0.1f,  false},
    {"luggage_brown",   {0.42f, 0.26f, 0.14f, 1}, nullptr,    0.2f,  false},
    {"barrier_stripes", {1.0f, 1.0f, 1.0f, 1},    "livery_stripes", 0.3f, false},
    // The city's fronts, roofs and stacks, on the street's own textures.
    {"office_blue",     {0.8f, 0.9f, 1.0f, 1},    "facade_office", 0.6f, false},
    {"office_green",    {0.78f, 0.95f, 0.88f, 1}, "facade_office", 0.6f, false},
    {"office_gold",     {1.0f, 0.9f, 0.72f, 1},   "facade_office", 0.6f, false},
    {"flats_cream",     {1.0f, 0.95f, 0.84f, 1},  "facade_flats", 0.1f,  false},
    {"flats_rose",      {1.0f, 0.8f, 0.74f, 1},   "facade_flats", 0.1f,  false},
    {"flats_grey",      {0.84f, 0.86f, 0.9f, 1},  "facade_flats", 0.1f,  false},
    {"house_white",     {1.0f, 1.0f, 1.0f, 1},    "facade_house", 0.1f,  false},
    {"house_yellow",    {1.0f, 0.9f, 0.66f, 1},   "facade_house", 0.1f,  false},
    {"house_pink",      {1.0f, 0.84f, 0.8f, 1},   "facade_house", 0.1f,  false},
    {"house_brick",     {0.86f, 0.56f, 0.44f, 1}, "facade_house", 0.1f,  false},
    {"shop_red",        {0.9f, 0.3f, 0.24f, 1},   "shopfront",  0.4f,  false},
    {"shop_blue",       {0.35f, 0.55f, 0.9f, 1},  "shopfront",  0.4f,  false},
    {"shop_green",      {0.35f, 0.75f, 0.45f, 1}, "shopfront",  0.4f,  false},
    {"shop_yellow",     {0.98f, 0.82f, 0.32f, 1}, "shopfront",  0.4f,  false},
    {"shed_rust",       {0.66f, 0.38f, 0.27f, 1}, "shed_ribs",  0.2f,  false},
    {"shed_grey",       {0.7f, 0.72f, 0.75f, 1},  "shed_ribs",  0.3f,  false},
    {"shed_blue",       {0.36f, 0.52f, 0.78f, 1}, "shed_ribs",  0.3f,  false},
    {"shed_white",      {0.93f, 0.93f, 0.9f, 1},  "shed_ribs",  0.3f,  false},
    {"box_red",         {0.72f, 0.2f, 0.15f, 1},  "container_ribs", 0.3f, false},
    {"box_blue",        {0.18f, 0.34f, 0.62f, 1}, "container_ribs", 0.3f, false},
    {"box_green",       {0.22f, 0.48f, 0.3f, 1},  "container_ribs", 0.3f, false},
    {"box_orange",      {0.92f, 0.52f, 0.14f, 1}, "container_ribs", 0.3f, false},
    {"box_grey",        {0.62f, 0.64f, 0.66f, 1}, "container_ribs", 0.3f, false},
    {"tiles_red",       {0.78f, 0.36f, 0.26f, 1}, "roof_tiles", 0.15f, false},
    {"tiles_grey",      {0.46f, 0.48f, 0.52f, 1}, "roof_tiles", 0.2f,  false},
    {"awning_red",      {0.88f, 0.22f, 0.2f, 1},  "awning",     0.2f,  false},
    {"awning_green",    {0.22f, 0.62f, 0.32f, 1}, "awning",     0.2f,  false},
    {"awning_blue",     {0.26f, 0.42f, 0.82f, 1}, "awning",     0.2f,  false},
    {"hedge",           {0.17f, 0.38f, 0.15f, 1}, "concrete",   0.0f,  false},
    {"garden",          {0.36f, 0.64f, 0.28f, 1}, "concrete",   0.0f,  false},
    {"gravel",          {0.8f, 0.72f, 0.56f, 1},  "concrete",   0.0f,  false},
    {"stripe_red",      {0.82f, 0.16f, 0.1f, 1},  nullptr,      0.3f,  false},
    {"clock_face",      {1.0f, 0.97f, 0.86f, 1},  nullptr,      0.5f,  true},
};
// clang-format on

const Entry* find(const std::string& name) {
  // A plain scan from the top. name is a std::string, so == compares the characters and not the
  // pointers, and case counts: Grass does not find grass.
  for (const Entry& e : kEntries)
    if (name == e.name) return &e;
  // Null leaves the outcome to the caller: knows turns it into false, get into a fault.
  return nullptr;
}

}  // namespace

// Keeps a reference to the library, not a copy, so the library has to outlive the palette.
Palette::Palette(engine::TextureLibrary& textures) : textures_(textures) {
  // Has to come before the first get, because rows such as office_blue ask the library for street
  // textures by name.
  StreetTextures::add_to(textures_);
}

void Palette::prepare(engine::Runtime& rt) {
  static std::once_flag once;
  // The flag is shared by the whole process, so painting is started one time however many scenes
  // call prepare, even from several threads.
  std::call_once(once, [] { StreetTextures::in_background(&StreetTextures::paint_all); });
  auto& render = rt.service<engine::Render>();
  // Outside the once block, so each call queues the uploads again. The functions are passed and
  // not called here, which lets the renderer ask for textures later, while the worker may still be
  // painting.
  render.upload_ahead(&engine::StockTextures::all_made);
  render.upload_ahead(&StreetTextures::all_made);
}

// Lets a caller check a name beforehand, without making a material or meeting the fault that get
// throws.
bool Palette::knows(const std::string& name) const { return find(name) != nullptr; }

// The returned material is shared: changing it changes every renderer that uses the same name from
// this palette. Another Palette has its own cache and makes its own materials.
engine::MaterialPtr Palette::get(const std::string& name) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  const Entry* e = find(name);
  // Thrown before anything is made or stored, so an unknown name leaves the cache as it was.
  if (!e) throw engine::Fault("no material named '" + name + "' in the district palette");
  auto m = std::make_shared<engine::Material>(name, e->colour);
  // Rows without a texture, such as water, skip this and stay a plain colour.
  if (e->texture) m->set_texture(textures_.get(e->texture));
  m->set_gloss(e->gloss);
  if (e->glows) {
    m->set_emission(true);
    m->set_emission_colour(e->colour);
  }
  // Stored only once fully set up, so an exception on the way, from the texture look-up for
  // instance, leaves no half-made material under the name.
  made_[name] = m;
  return m;
}

}  // namespace scenes
