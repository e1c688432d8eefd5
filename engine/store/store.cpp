#include "engine/store/store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/store/file_lock.h"
#include "engine/store/save_file.h"
#include "engine/store/save_folder.h"
#include "engine/store/save_header.h"
#include "engine/store/save_journal.h"
#include "engine/store/store_writer.h"

namespace engine {

namespace {

// The file a path names, links followed, so that moving a damaged save aside
// moves the save and not a link to it.
std::string real_file(const std::string& path) {
  // The error code form does not throw; a path that cannot be resolved is used as given.
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(path, ec);
  return ec ? path : real.string();
}

std::string home_folder() {
  const char* home = std::getenv("HOME");
  // A relative HOME is passed over for the user database's folder, and the current folder is the
  // last resort.
  if (home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

Store::Store() = default;

// Quitting waits for the writer, and a last failure is still told.
Store::~Store() { flush(); }

// With no writer and failed_ still false, flush() answers true here, unlike in a store made by
// unsaved().
std::unique_ptr<Store> Store::in_memory() { return std::unique_ptr<Store>(new Store()); }

std::string Store::default_path() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the convention asks.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : home_folder() + "/.local/share";
  return base + "/fifthwheel/save.db";
}

std::unique_ptr<Store> Store::open(const std::string& path, std::string* message) {
  // The reason is dropped: this caller has only the null result and the message to go by.
  Refused refused;
  return open(path, message, &refused);
}

std::unique_ptr<Store> Store::open(const std::string& path, std::string* message, Refused* refused,
                                   bool replace_unreadable) {
  std::string ignored;
  if (!message) message = &ignored;
  message->clear();
  *refused = Refused::No;
  std::string error;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!make_folders(folder, &error)) {
    return unsaved(path, error, message);
  }
  const std::string busy = "save: another game is running on " + path + "; close it first";
  // The lock is on the save itself (made here, private, when missing).
  FileLock::Result locked;
  std::unique_ptr<FileLock> lock = FileLock::acquire(path, &locked, &error);
  if (locked == FileLock::Result::Busy) {
    *refused = Refused::Busy;
    *message = busy;
    return nullptr;
  }
  if (locked == FileLock::Result::NotAFile) {
    *refused = Refused::NotAFile;
    *message = "save: " + path + " is " + error + ", not a save file";
    return nullptr;
  }
  if (!lock) return unsaved(path, "cannot open it: " + error, message);

  const std::string file = real_file(path);
  // A game still running on a file this one replaced writes the journal by
  // this name: it is not shared. A save kept with a journal has it claimed
  // before SQLite opens it.
  if (lock->lock_journal(read_save_header(file).journaled) == FileLock::Result::Busy) {
    *refused = Refused::Busy;
    *message = busy;
    return nullptr;
  }
  std::string notes;
  std::string misfit;
  if (check_journal(file, &misfit) == JournalFit::NotItsOwn) {
    lock->drop_journal();
    std::string aside = set_journal_aside(file, &error);
    if (aside.empty()) return unsaved(path, "its journal does not fit it; " + error, message);
    notes = "save: the journal beside " + path + " did not fit it (" + misfit + "); kept it as " +
            aside + " and loaded the save without it";
    if (lock->lock_journal(read_save_header(file).journaled) == FileLock::Result::Busy) {
      *refused = Refused::Busy;
      *message = notes + "; " + busy.substr(6);
      return nullptr;
    }
  }
  SaveFile::Opened opened = SaveFile::open(file, lock.get(), path);
  std::string moved;
  if (opened.status == SaveFile::Status::Unreadable && !replace_unreadable) {
    lock->drop_journal();
    *refused = Refused::NotASave;
    *message = "save: " + path + " is not a readable save (" + opened.why + "); left it as it is";
    return nullptr;
  }
  if (opened.status == SaveFile::Status::Unreadable) {
    opened.file.reset();
    lock->drop_journal();
    std::string aside = move_aside(file, &error);
    if (aside.empty()) return unsaved(path, opened.why + "; " + error, message);
    moved = "save: " + path + " was not a readable save (" + opened.why + "); kept it as " + aside +
            " and started a fresh one";
    // The old lock is kept until the fresh file's is taken, so no other game slips in between.
    std::unique_ptr<FileLock> fresh = FileLock::acquire(path, &locked, &error);
    if (locked == FileLock::Result::Busy) {
      *refused = Refused::Busy;
      *message = moved + "; another game is running on " + path + "; close it first";
      return nullptr;
    }
    if (!fresh) return unsaved(path, "cannot open it: " + error, message);
    lock = std::move(fresh);
    opened = SaveFile::open(real_file(path), lock.get(), path);
  }
  if (!notes.empty()) moved = moved.empty() ? notes : notes + "; " + moved;
  if (opened.status != SaveFile::Status::Ok) {
    lock->drop_journal();
    std::string why = opened.why;
    // SQLite says it cannot open the file when it cannot make its journal beside it.
    if (opened.status == SaveFile::Status::Failed &&
        ::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS)) {
      why = "its folder " + (folder.empty() ? std::string(".") : folder) + " is read-only";
    }
    lock.reset();
    auto store = unsaved(path, why, message);
    store->failure_ =
        opened.status == SaveFile::Status::Busy ? SaveFile::Failure::Busy : SaveFile::Failure::Io;
    if (!moved.empty()) *message = moved + "; " + *message;
    return store;
  }
  *message = moved;

  std::unique_ptr<Store> store(new Store());
  store->path_ = path;
  store->lock_ = std::move(lock);
  opened.file->load([&](std::string key, StoreValue value) {
    store->values_.emplace(std::move(key), std::move(value));
  });
  store->writer_ = std::make_unique<StoreWriter>(std::move(opened.file));
  return store;
}

std::unique_ptr<Store> Store::unsaved(const std::string& path, const std::string& why,
                                      std::string* message) {
  std::unique_ptr<Store> store(new Store());
  store->path_ = path;
  store->failed_ = true;
  store->unsaved_reason_ = why;
  store->last_error_ = why;
  store->failure_ = SaveFile::Failure::Io;
  // Show the player's progress even when it cannot be written back.
  SaveFile::Opened opened = SaveFile::open_read_only(path);
  if (opened.file) {
    opened.file->load([&](std::string key, StoreValue value) {
      store->values_.emplace(std::move(key), std::move(value));
    });
  }
  *message = "save: cannot write " + path + " (" + why + "); playing on without saving";
  return store;
}

int Store::get_int(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->second.kind != StoreKind::Int) return 0;
  // A stored 3000000000 reads as 2147483647 instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<std::int64_t>(it->second.i, INT_MIN, INT_MAX));
}

float Store::get_float(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() || it->second.kind != StoreKind::Float ? 0.0f : it->second.f;
}

std::string Store::get_string(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() || it->second.kind != StoreKind::String ? std::string() : it->second.s;
}

// The pointer survives the adding of other keys, since the map does not move its elements when it
// grows. A later write to the same key changes the value it points to.
const StoreValue* Store::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, StoreValue>> Store::entries() const {
  std::vector<std::pair<std::string, StoreValue>> all(values_.begin(), values_.end());
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

void Store::set_int(std::string_view key, int value) {
  auto it = values_.find(key);
  // Compared with the full 64-bit value: when 3000000000 is stored, writing back the clamped
  // 2147483647 counts as a change. So does the same number under another kind.
  if (it != values_.end() && it->second.kind == StoreKind::Int && it->second.i == value) return;
  put(key, it, StoreValue{StoreKind::Int, value, 0.0f, {}});
}

void Store::set_float(std::string_view key, float value) {
  auto it = values_.find(key);
  // Bitwise, so a NaN written again counts as unchanged while -0 differs from 0.
  if (it != values_.end() && it->second.kind == StoreKind::Float &&
      std::bit_cast<std::uint32_t>(it->second.f) == std::bit_cast<std::uint32_t>(value)) {
    return;
  }
  put(key, it, StoreValue{StoreKind::Float, 0, value, {}});
}

void Store::set_string(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second.kind == StoreKind::String && it->second.s == value) return;
  put(key, it, StoreValue{StoreKind::String, 0, 0.0f, std::string(value)});
}

void Store::put(std::string_view key, Values::iterator it, StoreValue value) {
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), value).first;
  } else {
    it->second = value;
  }
  if (!writer_) {
    unsaved_changes_ = true;
    return;
  }
  pending_.insert_or_assign(it->first, std::move(value));
  if (!in_frame_) flush();
}

void Store::end_frame() {
  in_frame_ = false;
  if (!writer_) return;
  // A frame that changed nothing, with the writer quiet, costs two flag checks.
  if (!pending_.empty() || failed_) hand_over();
  // The news may be about an earlier frame's batch, as the one just handed over is probably still
  // being written.
  if (writer_->has_news()) take_news();
}

// The order matters: hand over, wait for the attempt, then read its result. Reading the news
// sooner could return the outcome of an older batch.
bool Store::flush() {
  if (!writer_) return !failed_;
  hand_over();
  writer_->wait();
  take_news();
  return !failed_;
}

// Does not hand over pending_, so writes of a frame still open are not covered by the answer.
bool Store::save_failed() {
  if (writer_) {
    writer_->wait();
    take_news();
  }
  return failed_;
}

std::uint64_t Store::commits() {
  if (writer_) {
    writer_->wait();
    take_news();
  }
  return commits_;
}

// An empty hand-over still matters: it retries a batch that failed.
void Store::hand_over() {
  writer_->hand_over(pending_);
  pending_.clear();
}

void Store::take_news() {
  StoreWriter::News news = writer_->news();
  failed_ = news.failed;
  commits_ = news.commits;
  if (news.failed) {
    failure_ = news.failure;
    last_error_ = news.failure_error;
  }
  // Once, and even after another failure was told: nothing of this run reaches the file now.
  if (news.failed && news.failure == SaveFile::Failure::Replaced) {
    if (!told_replaced_) {
      report("save: " + path_ +
             " was moved or replaced by another file while the game ran; the file now there is "
             "left as it is, and progress is kept in memory only");
    }
    told_replaced_ = true;
    return;
  }
  if (news.newly_failed) {
    report("save: cannot write " + path_ + " (" + news.error +
           "); progress is kept in memory and saving is retried");
  }
}

bool Store::unsaved_progress() {
  if (!writer_) return unsaved_changes_;
  flush();
  return failed_;
}

void Store::report(const std::string& line) {
  if (on_problem_) {
    on_problem_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace engine
