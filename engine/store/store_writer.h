#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/store/save_file.h"
#include "engine/store/store_value.h"

namespace engine {

// Commits a store's batches to its file on a thread of its own, so a frame
// never waits for the disk. Batches commit in the order they were handed
// over, each as one transaction. A batch handed over while the one before is
// still being written joins the batch waiting behind it (the later value of a
// key wins): every frame still lands whole, and a game that writes faster than
// the disk syncs holds one batch in memory, not a queue of them.
//
// A failed commit keeps its batch; it is tried again, together with what comes
// next, at the next hand-over. The owner learns of failures by asking (news()),
// on its own thread.
class StoreWriter {
 public:
  using Batch = std::unordered_map<std::string, StoreValue>;

  explicit StoreWriter(std::unique_ptr<SaveFile> file);
  ~StoreWriter();  // tries once more what it holds, then stops
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Takes the batch (may be empty: then it only retries a failed one).
  void hand_over(Batch& batch);
  // Returns once everything handed over has been tried.
  void wait();

  struct News {
    bool failed = false;        // the latest attempt failed
    bool newly_failed = false;  // ... and the one before it did not (report it once)
    std::string error;          // why, when newly failed
    std::uint64_t commits = 0;  // transactions committed so far
    SaveFile::Failure failure = SaveFile::Failure::None;  // why the latest attempt failed
    std::string failure_error;                            // ... in words
  };
  // The state after what has been tried so far; clears newly_failed.
  News news();
  // Something was tried since news() was last asked (a cheap check for every frame).
  bool has_news() const { return fresh_.load(std::memory_order_acquire); }

 private:
  void run();
  // Notes how an attempt went; a failed batch is kept for the next one.
  void record(bool ok, Batch& batch, const std::string& error);

  std::unique_ptr<SaveFile> file_;
  std::mutex mutex_;
  std::condition_variable wake_;  // work came, or stop
  std::condition_variable idle_;  // an attempt finished
  Batch waiting_;                 // handed over, not yet taken
  Batch held_;                    // failed, tried again before waiting_
  bool has_work_ = false;
  bool busy_ = false;
  bool stop_ = false;
  News news_;
  std::atomic<bool> fresh_{false};
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
