#pragma once
#include <initializer_list>
#include <vector>

#include "engine/runtime/fault.h"

namespace engine {

// A scene-filled list: indexing past either end is a fault, never undefined
// behaviour, so a short list in a scene ends the handler at that step.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  explicit List(std::vector<T> items) : items_(std::move(items)) {}

  T& operator[](long long i) {
    check(i);
    return items_[static_cast<size_t>(i)];
  }
  const T& operator[](long long i) const {
    check(i);
    return items_[static_cast<size_t>(i)];
  }
  size_t size() const { return items_.size(); }
  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }
  void push_back(T v) { items_.push_back(std::move(v)); }
  void clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<T>& items() { return items_; }

 private:
  void check(long long i) const {
    if (i < 0 || static_cast<size_t>(i) >= items_.size()) throw IndexFault(i, items_.size());
  }
  std::vector<T> items_;
};

}  // namespace engine
