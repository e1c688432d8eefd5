/*
 * Keeps each name as a finished clip, a recipe or a name being made, and moves it between these
 * under one mutex. find() does the making for callers and worker alike, and releases the mutex
 * while the recipe runs so that other lookups are not held up. make_in_background() queues names,
 * work() drains them through find(), and made_cv_ wakes whoever waits for a clip or for the worker
 * to finish.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>

#include "engine/runtime/fault.h"

namespace engine {

ClipLibrary::~ClipLibrary() {
  if (worker_.joinable()) {
    // The worker looks at the stop request between clips, so the join waits for a recipe that is
    // already running.
    worker_.request_stop();
    worker_.join();
  }
}

void ClipLibrary::add(ClipPtr clip) {
  if (!clip) return;
  std::lock_guard lock(mutex_);
  recipes_.erase(clip->name());
  clips_[clip->name()] = std::move(clip);
}

void ClipLibrary::add_recipe(const std::string& name, Recipe recipe) {
  std::lock_guard lock(mutex_);
  clips_.erase(name);
  recipes_[name] = std::move(recipe);
}

namespace {
std::mutex stock_mutex;
// Built on the first call, so a sound registered during static initialization finds a live map.
std::map<std::string, ClipLibrary::Recipe>& stock() {
  static std::map<std::string, ClipLibrary::Recipe> all;
  return all;
}
}  // namespace

void ClipLibrary::add_stock(const std::string& name, Recipe recipe) {
  std::lock_guard lock(stock_mutex);
  stock()[name] = std::move(recipe);
}

void ClipLibrary::add_stock_recipes() {
  std::lock_guard lock(stock_mutex);
  for (const auto& [name, recipe] : stock()) add_recipe(name, recipe);
}

bool ClipLibrary::has(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return clips_.count(name) || recipes_.count(name) || making_.count(name);
}

bool ClipLibrary::made(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return clips_.count(name) != 0;
}

ClipPtr ClipLibrary::find(const std::string& name) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (making_.count(name)) {
      // Look again after waking instead of returning: the maker may have failed and put the recipe
      // back, and then this caller tries it.
      made_cv_.wait(lock);
      continue;
    }
    auto r = recipes_.find(name);
    if (r == recipes_.end()) return nullptr;
    Recipe recipe = std::move(r->second);
    recipes_.erase(r);
    making_.insert(name);
    lock.unlock();
    ClipPtr clip;
    try {
      clip = std::make_shared<const Clip>(recipe());
    } catch (...) {
      lock.lock();
      making_.erase(name);
      // Back to a recipe before the waiters wake, so the name stays known and can be tried again.
      recipes_[name] = std::move(recipe);
      made_cv_.notify_all();
      throw;
    }
    lock.lock();
    making_.erase(name);
    clips_[name] = clip;
    made_cv_.notify_all();
    return clip;
  }
}

ClipPtr ClipLibrary::find_or_later(const std::string& name, bool* later) {
  *later = false;
  {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (making_.count(name) || std::find(queue_.begin(), queue_.end(), name) != queue_.end()) {
      *later = true;
      return nullptr;
    }
  }
  return find(name);
}

ClipPtr ClipLibrary::get(const std::string& name) {
  if (auto clip = find(name)) return clip;
  throw MissingReference("sound clip '" + name + "'");
}

void ClipLibrary::make_all() {
  // names() returns a copy, so find() can change the maps while this loop runs.
  for (const auto& name : names()) find(name);
}

void ClipLibrary::make_in_background(std::vector<std::string> names) {
#ifdef __EMSCRIPTEN__
  // A page has no threads: each clip is made when it is first played.
  (void)names;
  return;
#endif
  std::lock_guard lock(mutex_);
  // Pushing to the front from last to first keeps the given order: {a, b} onto a queue of [c, b]
  // gives [a, b, c].
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (clips_.count(*it) || (!recipes_.count(*it) && !making_.count(*it))) continue;
    std::erase(queue_, *it);
    queue_.push_front(*it);
  }
  if (working_ || queue_.empty()) return;
  working_ = true;
  // The worker before has left its loop (working_ was false), so this join is at once.
  if (worker_.joinable()) worker_.join();
  worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

void ClipLibrary::work(std::stop_token stop) {
  for (;;) {
    std::string name;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() || stop.stop_requested()) {
        // Cleared under the lock that saw the queue empty, so a name added later finds working_
        // false and starts a new worker.
        working_ = false;
        made_cv_.notify_all();
        return;
      }
      name = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      find(name);
    } catch (...) {
      // Left as a recipe: the game thread will meet the same failure and report it.
    }
  }
}

void ClipLibrary::wait_for_background() {
  std::unique_lock lock(mutex_);
  made_cv_.wait(lock, [this] { return !working_; });
}

size_t ClipLibrary::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + (working_ && !making_.empty() ? 1 : 0);
}

std::vector<std::string> ClipLibrary::names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& [n, c] : clips_) out.push_back(n);
  for (auto& [n, r] : recipes_) out.push_back(n);
  for (auto& n : making_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
