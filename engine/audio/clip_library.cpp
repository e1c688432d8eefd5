#include "engine/audio/clip_library.h"

#include <algorithm>

#include "engine/runtime/fault.h"

namespace engine {

ClipLibrary::~ClipLibrary() {
  if (worker_.joinable()) {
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

ClipPtr ClipLibrary::get(const std::string& name) {
  if (auto clip = find(name)) return clip;
  throw MissingReference("sound clip '" + name + "'");
}

void ClipLibrary::make_all() {
  for (const auto& name : names()) find(name);
}

void ClipLibrary::make_in_background(std::vector<std::string> names) {
#ifdef __EMSCRIPTEN__
  // A page has no threads: each clip is made when it is first played.
  (void)names;
  return;
#endif
  wait_for_background();
  worker_ = std::jthread([this, names = std::move(names)](std::stop_token stop) {
    for (const auto& name : names) {
      if (stop.stop_requested()) return;
      try {
        find(name);
      } catch (...) {
        // Left as a recipe: the game thread will meet the same failure and report it.
      }
    }
  });
}

void ClipLibrary::wait_for_background() {
  if (worker_.joinable()) worker_.join();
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
