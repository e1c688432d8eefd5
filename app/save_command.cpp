#include "app/save_command.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/store/store.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: fifthwheel [--save PATH] save list | get KEY | set KEY int|float|string VALUE";

std::string format_float(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, end);
}

std::string format(const engine::StoreValue& v) {
  switch (v.kind) {
    case engine::StoreKind::Int:
      return std::to_string(v.i);
    case engine::StoreKind::Float:
      return format_float(v.f);
    case engine::StoreKind::String:
      return v.s;
  }
  return "";
}

// One entry per line, fields split by tabs: those characters inside are escaped.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<engine::StoreKind> parse_kind(const std::string& word) {
  if (word == "int") return engine::StoreKind::Int;
  if (word == "float") return engine::StoreKind::Float;
  if (word == "string") return engine::StoreKind::String;
  return std::nullopt;
}

// The whole word must be the number; "12abc", " 1" and "" are refused.
std::optional<engine::StoreValue> parse_value(engine::StoreKind kind, const std::string& word) {
  engine::StoreValue v;
  v.kind = kind;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  if (kind == engine::StoreKind::Int) {
    int n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last) return std::nullopt;
    v.i = n;
  } else if (kind == engine::StoreKind::Float) {
    float f = 0;
    auto [end, ec] = std::from_chars(first, last, f);
    if (ec != std::errc() || end != last || !std::isfinite(f)) return std::nullopt;
    v.f = f;
  } else {
    v.s = word;
  }
  return v;
}

bool file_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::unique_ptr<engine::Store> open_store(const std::string& path, std::ostream& err) {
  std::string message;
  auto store = engine::Store::open(path, &message);
  if (!message.empty()) err << message << "\n";
  if (store) store->set_problem_handler([&err](const std::string& line) { err << line << "\n"; });
  return store;
}

int usage(std::ostream& err, const std::string& problem = "") {
  if (!problem.empty()) err << "save: " << problem << "\n";
  err << kUsage << "\n";
  return 2;
}

int list(const std::string& path, std::ostream& out, std::ostream& err) {
  // Looking must not create a save where there is none.
  if (!file_exists(path)) return 0;
  auto store = open_store(path, err);
  if (!store) return 1;
  for (const auto& [key, value] : store->entries()) {
    out << escaped(key) << '\t' << engine::kind_name(value.kind) << '\t' << escaped(format(value))
        << '\n';
  }
  return 0;
}

int get(const std::string& path, const std::string& key, std::ostream& out, std::ostream& err) {
  std::unique_ptr<engine::Store> store;
  if (file_exists(path)) {
    store = open_store(path, err);
    if (!store) return 1;
  }
  const engine::StoreValue* value = store ? store->find(key) : nullptr;
  if (!value) {
    err << "(missing)\n";
    return 1;
  }
  out << format(*value) << '\n';
  return 0;
}

int set(const std::string& path, const std::string& key, const engine::StoreValue& value,
        std::ostream& err) {
  auto store = open_store(path, err);
  if (!store) return 1;
  // The game reads a key only as the kind it saved, so a kind change would read as 0.
  if (const engine::StoreValue* old = store->find(key); old && old->kind != value.kind) {
    return usage(err, key + " holds " + engine::kind_name(old->kind) + ", not " +
                          engine::kind_name(value.kind));
  }
  switch (value.kind) {
    case engine::StoreKind::Int:
      store->set_int(key, static_cast<int>(value.i));
      break;
    case engine::StoreKind::Float:
      store->set_float(key, value.f);
      break;
    case engine::StoreKind::String:
      store->set_string(key, value.s);
      break;
  }
  return store->flush() ? 0 : 1;
}

}  // namespace

int run_save_command(const std::vector<std::string>& args, const std::string& save_path) {
  return run_save_command(args, save_path, std::cout, std::cerr);
}

int run_save_command(const std::vector<std::string>& args, const std::string& save_path,
                     std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "list") return list(save_path, out, err);
  if (args.size() == 2 && args[0] == "get") return get(save_path, args[1], out, err);
  if (args.empty()) return usage(err, "needs a command: list, get or set");
  if (args[0] != "list" && args[0] != "get" && args[0] != "set")
    return usage(err, "unknown command \"" + args[0] + "\"");
  if (args[0] != "set" || args.size() != 4)
    return usage(err, "\"" + args[0] + "\" takes " +
                          (args[0] == "list"  ? "nothing"
                           : args[0] == "get" ? "a key"
                                              : "a key, a kind and a value"));
  const std::string& key = args[1];
  if (key.empty()) return usage(err, "the key is empty");
  auto kind = parse_kind(args[2]);
  if (!kind) return usage(err, "unknown kind \"" + args[2] + "\"");
  auto value = parse_value(*kind, args[3]);
  if (!value)
    return usage(err, "\"" + args[3] + "\" is not " +
                          (*kind == engine::StoreKind::Int ? "an int" : "a finite float"));
  return set(save_path, key, *value, err);
}

}  // namespace app
