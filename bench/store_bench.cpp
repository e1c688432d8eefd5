#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace {

// A save on the real disk, holding about as many keys as a long-played game.
class BenchSave {
 public:
  BenchSave() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fifthwheel-bench-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    std::string message;
    store_ = engine::Store::open(dir_ + "/save.db", &message);
    store_->begin_frame();
    for (int i = 0; i < 400; ++i) store_->set_int(std::to_string(i) + "_hoodLockTruck_0", 1);
    store_->set_int("coins", 25000);
    store_->set_string("PlayerName", "Ana");
    store_->end_frame();
  }
  ~BenchSave() {
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  engine::Store& store() { return *store_; }

 private:
  std::string dir_;
  std::unique_ptr<engine::Store> store_;
};

void BM_StoreRead(benchmark::State& state) {
  BenchSave save;
  for (auto _ : state) benchmark::DoNotOptimize(save.store().get_int("coins"));
}
BENCHMARK(BM_StoreRead);

void BM_StoreUnchangedWrite(benchmark::State& state) {
  BenchSave save;
  for (auto _ : state) {
    save.store().begin_frame();
    save.store().set_int("coins", 25000);
    save.store().end_frame();
  }
  state.counters["commits"] = static_cast<double>(save.store().commits() - 1);
}
BENCHMARK(BM_StoreUnchangedWrite);

// What the frame pays at its end for one changed key (a coin reward), on a
// save on the real disk: the hand-over of its batch to the writer.
void BM_StoreFrameCommit(benchmark::State& state) {
  BenchSave save;
  std::vector<double> us;
  int coins = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    save.store().begin_frame();
    save.store().set_int("coins", ++coins);
    save.store().end_frame();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    us.push_back(took.count() * 1e6);
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
}
BENCHMARK(BM_StoreFrameCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the writer thread pays for that frame: the frame's hand-over and the
// wait for its transaction to reach the disk (WAL, synchronous FULL). This is
// the cost the frame no longer carries.
void BM_StoreCommitOnDisk(benchmark::State& state) {
  BenchSave save;
  int coins = 0;
  for (auto _ : state) {
    save.store().begin_frame();
    save.store().set_int("coins", ++coins);
    save.store().end_frame();
    save.store().flush();
  }
}
BENCHMARK(BM_StoreCommitOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
