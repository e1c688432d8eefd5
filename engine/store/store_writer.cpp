#include "engine/store/store_writer.h"

#include "engine/store/save_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

// Lays newer over older: the later value of a key wins.
void merge_into(StoreWriter::Batch& older, StoreWriter::Batch& newer) {
  // Swapping spares a copy of each entry in the usual case of nothing waiting.
  if (older.empty()) {
    older.swap(newer);
  } else {
    for (auto& [key, value] : newer) older.insert_or_assign(key, std::move(value));
  }
  newer.clear();
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A page has no threads: each batch commits where it is handed over, to the
// page's in-memory files (so the frame hardly waits), and the page then copies
// the save to the browser's storage in the background, one whole commit at a time.
StoreWriter::StoreWriter(std::unique_ptr<SaveFile> file) : file_(std::move(file)) {}

StoreWriter::~StoreWriter() { hand_over(waiting_); }

void StoreWriter::hand_over(Batch& batch) {
  merge_into(waiting_, batch);
  if (waiting_.empty() && held_.empty()) return;
  Batch next = std::move(held_);
  held_.clear();
  merge_into(next, waiting_);
  std::string error;
  bool ok = file_->commit(next, &error);
  record(ok, next, error);
  if (ok)
    EM_ASM({
      if (Module.fwSaved) Module.fwSaved();
    });
}
#else
StoreWriter::StoreWriter(std::unique_ptr<SaveFile> file)
    : file_(std::move(file)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::hand_over(Batch& batch) {
  {
    std::lock_guard lock(mutex_);
    merge_into(waiting_, batch);
    if (waiting_.empty() && held_.empty()) return;
    has_work_ = true;
  }
  wake_.notify_one();
}
#endif

void StoreWriter::wait() {
  std::unique_lock lock(mutex_);
  // Both flags are needed: has_work_ covers a batch not yet taken, busy_ one being written.
  idle_.wait(lock, [this] { return !has_work_ && !busy_; });
}

StoreWriter::News StoreWriter::news() {
  std::lock_guard lock(mutex_);
  fresh_.store(false, std::memory_order_relaxed);
  News out = news_;
  news_.newly_failed = false;
  news_.error.clear();
  return out;
}

void StoreWriter::record(bool ok, Batch& batch, const std::string& error) {
  news_.failure = file_->failure();
  news_.failure_error = error;
  if (ok) {
    ++news_.commits;
    news_.failed = false;
  } else {
    held_ = std::move(batch);
    if (!news_.failed) {
      news_.failed = true;
      news_.newly_failed = true;
      news_.error = error;
    }
  }
  fresh_.store(true, std::memory_order_release);
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return has_work_ || stop_; });
    if (!has_work_) return;  // stopping with nothing left
    // A failed batch is older than whatever waits behind it.
    Batch batch = std::move(held_);
    held_.clear();
    merge_into(batch, waiting_);
    has_work_ = false;
    busy_ = true;
    lock.unlock();
    std::string error;
    bool ok = file_->commit(batch, &error);
    lock.lock();
    busy_ = false;
    record(ok, batch, error);
    idle_.notify_all();
    if (stop_ && !has_work_) return;  // the last try is made; what still fails is lost
  }
}

}  // namespace engine
