#include "app/save_command.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/number_text.h"
#include "engine/store/save_inspect.h"
#include "engine/store/store.h"

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: fifthwheel [--save PATH] save list | get KEY | set KEY int|float|string VALUE";

std::string format_float(float f) {
  char buf[32];
#ifdef __EMSCRIPTEN__
  // The page's standard library has no to_chars for floats: the shortest
  // text that reads back as the same float, as to_chars writes.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, f);
    if (std::strtof(buf, nullptr) == f) break;
  }
  return buf;
#else
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, end);
#endif
}

// The bare text of a value. get prints it as it is; list sends it through escaped first.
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

// One entry per line, fields split by tabs: those characters inside are
// escaped, and so is every other control byte, so that a saved key or value
// never reaches the terminal raw (an escape sequence in a crafted save).
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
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
        out += escaped_controls(std::string(1, c));
    }
  }
  return out;
}

// The match is exact and minds case: "Int" gives nullopt.
std::optional<engine::StoreKind> parse_kind(const std::string& word) {
  if (word == "int") return engine::StoreKind::Int;
  if (word == "float") return engine::StoreKind::Float;
  if (word == "string") return engine::StoreKind::String;
  return std::nullopt;
}

// By the one rule for numbers; *why says what is wrong with the word.
std::optional<engine::StoreValue> parse_value(engine::StoreKind kind, const std::string& word,
                                              std::string* why) {
  engine::StoreValue v;
  v.kind = kind;
  if (kind == engine::StoreKind::Int) {
    int n = 0;
    NumberRead read = read_whole(word, INT_MIN, INT_MAX, n);
    if (read == NumberRead::NotANumber) *why = shown(word) + " is not a whole number";
    if (read == NumberRead::OutOfRange)
      *why = shown(word) + " is out of range for an int (-2147483648 to 2147483647)";
    if (read != NumberRead::Ok) return std::nullopt;
    v.i = n;
  } else if (kind == engine::StoreKind::Float) {
    double d = 0;
    NumberRead read = read_real(word, -FLT_MAX, FLT_MAX, d);
    // A float holds sizes down to about 1.4e-45; anything smaller would be saved as 0.
    if ((read == NumberRead::Ok && d != 0 && static_cast<float>(d) == 0.0f) ||
        read == NumberRead::TooSmall)
      read = NumberRead::OutOfRange;
    if (read == NumberRead::NotANumber) *why = shown(word) + " is not a number";
    if (read == NumberRead::OutOfRange)
      *why = shown(word) + " is out of range for a float (0, or a size from 1.4e-45 to 3.4e38)";
    if (read != NumberRead::Ok) return std::nullopt;
    v.f = static_cast<float>(d);
  } else {
    v.s = word;
  }
  return v;
}

// Returns the status for bad arguments, so a caller can report and leave in one statement.
int usage(std::ostream& err, const std::string& problem = "") {
  if (!problem.empty()) err << "save: " << problem << "\n";
  err << kUsage << "\n";
  return 2;
}

// The message for a save that could not be read, and the exit status that goes with it.
int cannot_read(const std::string& path, const engine::SaveContents& read, std::ostream& err) {
  using S = engine::SaveContents::Status;
  // A path that is not a save file counts as a bad argument, hence 2; the other cases are failures
  // to read, hence 1. Callers deal with Ok and Missing themselves, so neither should arrive here.
  switch (read.status) {
    case S::NotAFile:
      err << "save: " << path << " is " << read.why << ", not a save file\n";
      return 2;
    case S::Busy:
      err << "save: another game is running on " << path << "; close it first\n";
      return 1;
    case S::Unreadable:
      err << "save: " << path << " is not a readable save (" << read.why << ")\n";
      return 1;
    default:
      err << "save: cannot read " << path << ": " << read.why << "\n";
      return 1;
  }
}

// Looking changes nothing: no save, journal or lock is made, moved or written.
int list(const std::string& path, std::ostream& out, std::ostream& err) {
  engine::SaveContents read = engine::read_save(path);
  if (read.status == engine::SaveContents::Status::Missing) return 0;
  if (read.status != engine::SaveContents::Status::Ok) return cannot_read(path, read, err);
  if (!read.note.empty()) err << "save: " << path << ": " << read.note << "\n";
  for (const auto& [key, value] : read.entries) {
    out << escaped(key) << '\t' << engine::kind_name(value.kind) << '\t' << escaped(format(value))
        << '\n';
  }
  return 0;
}

int get(const std::string& path, const std::string& key, std::ostream& out, std::ostream& err) {
  engine::SaveContents read = engine::read_save(path);
  using S = engine::SaveContents::Status;
  if (read.status != S::Ok && read.status != S::Missing) return cannot_read(path, read, err);
  if (!read.note.empty()) err << "save: " << path << ": " << read.note << "\n";
  for (const auto& [name, value] : read.entries) {
    if (name != key) continue;
    out << escaped(format(value)) << '\n';
    return 0;
  }
  err << "(missing)\n";
  return 1;
}

int set(const std::string& path, const std::string& key, const engine::StoreValue& value,
        std::ostream& err) {
  std::string message;
  engine::Store::Refused refused;
  // A file that is not a save may be another program's: it is left alone, not replaced.
  auto store = engine::Store::open(path, &message, &refused, false);
  if (!store) {
    err << message << "\n";
    return refused == engine::Store::Refused::NotAFile ? 2 : 1;
  }
  // A command is done or not: nothing is retried once it has ended, so it says only which.
  auto not_written = [&]() {
    if (store->failure() == engine::SaveFile::Failure::Busy) {
      err << "save: " << path << " is in use by another program (" << store->last_error()
          << "); nothing was changed\n";
    } else {
      err << "save: cannot write " << path << " (" << store->last_error()
          << "); nothing was changed\n";
    }
    return 1;
  };
  if (store->save_failed()) return not_written();
  store->set_problem_handler([](const std::string&) {});
  // The game reads a key only as the kind it saved, so a kind change would read as 0.
  if (const engine::StoreValue* old = store->find(key); old && old->kind != value.kind) {
    return usage(err, shown(key) + " holds " + engine::kind_name(old->kind) + ", not " +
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
  return store->flush() ? 0 : not_written();
}

}  // namespace

int run_save_command(const std::vector<std::string>& args, const std::string& save_path) {
  return run_save_command(args, save_path, std::cout, std::cerr);
}

int run_save_command(const std::vector<std::string>& args, const std::string& save_path,
                     std::ostream& out, std::ostream& err) {
  // Well-formed list and get calls are served first, so one that gets past these two lines has the
  // wrong number of words and falls to the message below.
  if (args.size() == 1 && args[0] == "list") return list(save_path, out, err);
  if (args.size() == 2 && args[0] == "get") return get(save_path, args[1], out, err);
  if (args.empty()) return usage(err, "needs a command: list, get or set");
  if (args[0] != "list" && args[0] != "get" && args[0] != "set")
    return usage(err, "unknown command " + shown(args[0]));
  // Past this point the command is set with exactly four words, which makes args[1] to args[3]
  // valid.
  if (args[0] != "set" || args.size() != 4)
    return usage(err, shown(args[0]) + " takes " +
                          (args[0] == "list"  ? "nothing"
                           : args[0] == "get" ? "a key"
                                              : "a key, a kind and a value"));
  const std::string& key = args[1];
  if (key.empty()) return usage(err, "the key is empty");
  auto kind = parse_kind(args[2]);
  if (!kind) return usage(err, "unknown kind " + shown(args[2]));
  std::string why;
  // Done before set opens the store, so a bad value never touches the file.
  auto value = parse_value(*kind, args[3], &why);
  if (!value) return usage(err, why);
  return set(save_path, key, *value, err);
}

}  // namespace app
