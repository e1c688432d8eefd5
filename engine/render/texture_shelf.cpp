#include "engine/render/texture_shelf.h"

namespace engine {

TextureShelf::~TextureShelf() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

TexturePtr TextureShelf::find(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = made_.find(name);
  return it == made_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureShelf::all() const {
  std::lock_guard lock(mutex_);
  std::vector<TexturePtr> out;
  out.reserve(made_.size());
  for (const auto& [name, t] : made_) out.push_back(t);
  return out;
}

TexturePtr TextureShelf::get(const std::string& name, const Recipe& recipe, Recipe again) {
  if (auto t = find(name)) return t;
  // Painted outside the lock, so neither side ever waits on the other's painting.
  auto painted = Texture::painted(recipe, std::move(again));
  std::lock_guard lock(mutex_);
  return made_.emplace(name, std::move(painted)).first->second;
}

void TextureShelf::in_background(std::function<void()> job) {
#ifdef __EMSCRIPTEN__
  (void)job;
  return;
#endif
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  if (working_) return;
  working_ = true;
  // The worker before has left its loop (working_ was false), so this join is at once.
  if (worker_.joinable()) worker_.join();
  worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

void TextureShelf::work(std::stop_token stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::lock_guard lock(mutex_);
      if (jobs_.empty() || stop.stop_requested()) {
        jobs_.clear();
        working_ = false;
        idle_.notify_all();
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (...) {
      // What failed is painted again when it is asked for, and fails there, where it is reported.
    }
  }
}

size_t TextureShelf::queued() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + (working_ ? 1 : 0);
}

void TextureShelf::wait_for_background() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !working_; });
}

}  // namespace engine
