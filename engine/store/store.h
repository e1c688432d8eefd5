#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/system.h"
#include "engine/store/save_file.h"
#include "engine/store/store_value.h"

namespace engine {

class FileLock;
class StoreWriter;

// The saved-data store: integers, fractional numbers and strings by key.
//
// Reads always come from memory; a missing key (or one saved as another kind)
// reads 0, 0.0 or "". Writes take effect in memory at once. The writes of one
// frame are handed, when the frame ends, to a writer thread that commits them
// in one transaction, so the writes of one action (coins down, item owned)
// land together or not at all, and the frame never waits for the disk.
// Batches commit in order. A write made outside a frame commits at once, and
// a scene change, flush() and closing the store wait for the writer. A
// committed write survives the process being killed and a power loss. A write
// that does not change the value touches nothing.
//
// When the file cannot be written, the game plays on: values stay in memory,
// the problem is reported once (on the game's thread, at the end of a frame
// or in flush()), the file keeps its last committed state, and every later
// frame tries again.
//
// Used from the game's main thread only.
class Store : public System {
 public:
  using ProblemHandler = std::function<void(const std::string& line)>;

  // Opens or creates the save at path (and its folder). A file that is not a
  // readable save is kept beside it under a new name and a fresh one is started;
  // a save that cannot be written gives a store that plays on without saving.
  // Either way *message gets one line for stderr. Links are followed: the lock
  // is on the save file itself, so every path to one file meets it. Returns
  // nullptr when another running game holds this save or the path is not a
  // regular file (a folder, FIFO, device), which is refused without waiting on it.
  static std::unique_ptr<Store> open(const std::string& path, std::string* message);
  // Why open() gave no store.
  enum class Refused {
    No,
    Busy,      // another running game holds this save
    NotAFile,  // the path is a folder, FIFO, device...: nothing was opened or made
    NotASave,  // a file that is not a readable save, left alone (replace_unreadable off)
  };
  // The same, saying why no store was given. With replace_unreadable off, a file
  // that is not a readable save is left as it is and refused.
  static std::unique_ptr<Store> open(const std::string& path, std::string* message,
                                     Refused* refused, bool replace_unreadable = true);
  // A store that never touches the disk (tests).
  static std::unique_ptr<Store> in_memory();
  // $XDG_DATA_HOME/fifthwheel/save.db, by default ~/.local/share/fifthwheel/save.db.
  static std::string default_path();

  ~Store() override;  // commits whatever is pending
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int get_int(std::string_view key) const;
  float get_float(std::string_view key) const;
  std::string get_string(std::string_view key) const;
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // The saved value with its kind, or nullptr when the key was never written.
  const StoreValue* find(std::string_view key) const;
  // Every key with its value, sorted by key.
  std::vector<std::pair<std::string, StoreValue>> entries() const;

  void frame_begin(Runtime&) override { begin_frame(); }
  void frame_end(Runtime&) override { end_frame(); }
  // What the leaving scene saved is on the disk before the next one is built.
  void scene_unloading(Runtime&) override { flush(); }
  // The same, for callers that run no runtime.
  void begin_frame() { in_frame_ = true; }
  void end_frame();
  // Commits what is pending now and waits for the writer; false when it could not be saved.
  bool flush();

  // True while the latest attempt to save failed (or the save cannot be written at all).
  // Waits for the writer to finish what it was handed.
  bool save_failed();
  // Where a failure to save is reported, once per run of failures; stderr by default.
  void set_problem_handler(ProblemHandler handler) { on_problem_ = std::move(handler); }
  // Transactions committed to the file so far (waits for the writer).
  std::uint64_t commits();
  const std::string& path() const { return path_; }
  // Why the save cannot be written at all, when open() gave a store that does not save.
  const std::string& unsaved_reason() const { return unsaved_reason_; }
  // Progress that is not on the disk and will not be: a failed save not yet
  // made good, or any change to a store that cannot save. Waits for the writer.
  bool unsaved_progress();
  // Why the latest save failed (Busy: another program holds the file locked).
  SaveFile::Failure failure() const { return failure_; }
  const std::string& last_error() const { return last_error_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>>;

  Store();
  static std::unique_ptr<Store> unsaved(const std::string& path, const std::string& why,
                                        std::string* message);
  void put(std::string_view key, Values::iterator it, StoreValue value);
  void hand_over();
  void take_news();
  void report(const std::string& line);

  std::string path_;
  std::string unsaved_reason_;
  std::unique_ptr<FileLock> lock_;
  std::unique_ptr<StoreWriter> writer_;  // null: nothing is saved
  Values values_;
  // Changed values not yet committed; one entry per key, the latest value.
  std::unordered_map<std::string, StoreValue> pending_;
  bool in_frame_ = false;
  bool failed_ = false;
  bool unsaved_changes_ = false;
  bool told_replaced_ = false;
  SaveFile::Failure failure_ = SaveFile::Failure::None;
  std::string last_error_;
  std::uint64_t commits_ = 0;
  ProblemHandler on_problem_;
};

}  // namespace engine
