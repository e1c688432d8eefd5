/*
 * Keeps a table of named recipes for the built-in textures and paints them through one shelf
 * shared by the whole run. add_to gives a library one source per name and then starts the
 * background painting. A source, when called, goes through painted, which finds the name in the
 * table and gets the texture from the shelf. The worker asks the shelf with the same names and
 * recipes, so either side may come to a texture first.
 */
#include "engine/render/stock_textures.h"

#include <mutex>

#include "engine/render/texture_library.h"
#include "engine/render/texture_painter.h"
#include "engine/render/texture_shelf.h"

namespace engine {

namespace {
using P = TexturePainter;
using glm::vec4;
const vec4 kWhite(1, 1, 1, 1), kBlack(0.05f, 0.05f, 0.06f, 1), kRed(0.78f, 0.08f, 0.06f, 1),
    kBlue(0.08f, 0.22f, 0.7f, 1), kYellow(0.98f, 0.8f, 0.1f, 1), kOrange(1.0f, 0.45f, 0.05f, 1),
    kSilver(0.75f, 0.76f, 0.78f, 1), kGreen(0.1f, 0.42f, 0.16f, 1);

// One row of the table. The name points at a string literal, so it stays valid for the whole run.
struct Entry {
  const char* name;
  TextureLibrary::Recipe recipe;
};

// Built on first use and constant afterwards, so the worker and other threads can read it without
// a lock. A name stands twice in its row, as the key and in the painter call, and the two must
// match. The order of the rows is also the order of background painting and of names().
const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
      {"white", [] { return P::solid("white", kWhite); }},
      {"checker",
       [] {
         return P::checks("checker", kWhite, {0.6f, 0.6f, 0.6f, 1}, 8);
       }},
      {"livery_stripes", [] { return P::stripes("livery_stripes", kWhite, kRed, 6); }},
      {"livery_racing", [] { return P::racing("livery_racing", kBlue, kWhite, kYellow); }},
      {"livery_flames", [] { return P::flames("livery_flames", kBlack, kYellow, kRed); }},
      {"livery_checks", [] { return P::checks("livery_checks", kBlack, kWhite, 16); }},
      {"livery_chevrons", [] { return P::chevrons("livery_chevrons", kOrange, kSilver, 6); }},
      {"livery_camo",
       [] {
         return P::camouflage("livery_camo", kGreen, {0.35f, 0.3f, 0.18f, 1}, kBlack);
       }},
      {"hazard", [] { return P::hazard("hazard", kYellow, kBlack); }},
      {"road_dashed",
       [] {
         return P::road("road_dashed", true, {0.92f, 0.92f, 0.9f, 1});
       }},
      {"road_double_yellow", [] { return P::road("road_double_yellow", false, kYellow); }},
      {"road_crossing", [] { return P::zebra("road_crossing"); }},
      {"asphalt",
       [] {
         return P::surface("asphalt", {0.14f, 0.14f, 0.15f, 1}, {0.32f, 0.32f, 0.33f, 1}, 16, 1);
       }},
      {"grass",
       [] {
         return P::surface("grass", {0.16f, 0.3f, 0.08f, 1}, {0.38f, 0.58f, 0.2f, 1}, 8, 2);
       }},
      {"concrete",
       [] {
         return P::surface("concrete", {0.55f, 0.55f, 0.53f, 1}, {0.75f, 0.75f, 0.72f, 1}, 8, 3);
       }},
      {"sand",
       [] {
         return P::surface("sand", {0.72f, 0.62f, 0.42f, 1}, {0.88f, 0.8f, 0.6f, 1}, 12, 4);
       }},
      {"bricks",
       [] {
         return P::bricks("bricks", {0.62f, 0.25f, 0.16f, 1}, {0.78f, 0.76f, 0.7f, 1});
       }},
  };
  return list;
}
}  // namespace

namespace {

// The painted stock textures of this run.
TextureShelf& shelf() {
  // Made on first use; the language makes it once even when two threads arrive together.
  static TextureShelf s;
  return s;
}

}  // namespace

TexturePtr StockTextures::painted(const std::string& name) {
  // The names are compared by their text. One that is not in the table does not reach the shelf.
  for (const auto& e : entries())
    if (name == e.name) return shelf().get(name, e.recipe, e.recipe);
  return nullptr;
}

std::vector<TexturePtr> StockTextures::all_made() { return shelf().all(); }

void StockTextures::paint_in_background() {
  static std::once_flag once;  // once per run
  // Each add_to comes through here, but later calls find the flag used and start nothing: three
  // runtimes still cause one background pass.
  std::call_once(once, [] {
    // The work captures nothing and reaches the shelf and the table through their functions, so it
    // does not depend on the library or the call that started it.
    shelf().in_background([] {
      for (const auto& e : entries()) shelf().get(e.name, e.recipe, e.recipe);
    });
  });
}

void StockTextures::add_to(TextureLibrary& library) {
  for (const auto& e : entries()) {
    // A copy for the source to hold, since the source outlives this loop. Adding it paints nothing
    // yet.
    std::string name = e.name;
    library.add_source(name, [name] { return painted(name); });
  }
  paint_in_background();
}

const std::vector<std::string>& StockTextures::livery_names() {
  // Written out by hand: a livery added to the table must be added here too, spelled the same, as
  // painted gives null for a name the table lacks.
  static const std::vector<std::string> names = {"livery_stripes",  "livery_racing",
                                                 "livery_flames",   "livery_checks",
                                                 "livery_chevrons", "livery_camo"};
  return names;
}

const std::vector<std::string>& StockTextures::names() {
  // Copied once from the table, so a new row turns up here by itself.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& e : entries()) out.push_back(e.name);
    return out;
  }();
  return names;
}

}  // namespace engine
