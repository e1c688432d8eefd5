/*
 * Times building the engine's ready-made assets: the stock textures, added to a fresh library each
 * pass, and one mesh for each primitive shape listed.
 */
#include <benchmark/benchmark.h>

#include "engine/render/primitive_meshes.h"
#include "engine/render/stock_textures.h"
#include "engine/render/texture_library.h"

namespace {

void BM_MakeEveryStockTexture(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::TextureLibrary lib;
    engine::StockTextures::add_to(lib);
    // Reset on each pass, so the MB counter gives the pixel bytes of one library rather than a sum
    // over the iterations.
    bytes = 0;
    for (const auto& n : engine::StockTextures::names()) bytes += lib.get(n)->pixels().size();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_MakeEveryStockTexture)->Unit(benchmark::kMillisecond);

void BM_BuildPrimitiveMeshes(benchmark::State& state) {
  using engine::Primitive;
  for (auto _ : state)
    for (Primitive p : {Primitive::box, Primitive::plane, Primitive::cylinder, Primitive::wheel,
                        Primitive::sphere, Primitive::cone})
      benchmark::DoNotOptimize(engine::PrimitiveMeshes::build(p).triangle_count());
}
BENCHMARK(BM_BuildPrimitiveMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
