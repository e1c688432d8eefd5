/*
 * Finds includes that break the tree's folder rules, working only on paths and text handed in.
 * includes_of turns the files into a list of edges, each a file, a line and a target path; the
 * three kinds of check then filter those edges by layer, by folder or by scene folder and word
 * each fault. The functions keep no state between calls, and their results follow the order of the
 * files given, which is why read_tree sorts what it loads.
 */
#include "tests/house/include_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// One edge of the include graph; the line counts from 1, as editors do.
struct Include {
  std::string file;
  int line;
  std::string target;  // as a path from the top of the tree
};

// A path without a slash comes back whole, so a bare library header such as stb_truetype.h becomes
// its own top and matches no layer.
std::string top_of(const std::string& path) { return path.substr(0, path.find('/')); }

// The quoted includes of each file. A target that is not written from the top
// is looked up beside its file; one found in neither place is a library's.
std::vector<Include> includes_of(const std::vector<SourceFile>& files) {
  std::set<std::string> known;
  for (const SourceFile& f : files) known.insert(f.path);
  // Anchored to the start of the line, so an include behind // is passed over, as are includes in
  // angle brackets.
  static const std::regex directive(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const SourceFile& f : files) {
    std::istringstream in(f.text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      std::smatch m;
      if (line.find("include") == std::string::npos) continue;  // the regex is slow
      if (!std::regex_search(line, m, directive)) continue;
      std::string target = m[1];
      // Normalising folds the dots: engine/ui/rect.cpp with ../runtime/log.h gives
      // engine/runtime/log.h, the form held in known. A target already known from the top wins
      // over one beside the file.
      std::string beside = (fs::path(f.path).parent_path() / target).lexically_normal().string();
      if (!known.count(target) && known.count(beside)) target = beside;
      out.push_back({f.path, n, target});
    }
  }
  return out;
}

// A higher rank may include a lower or equal one. Tests and bench share a rank, so they may use
// each other; -1 marks a top outside the layers.
int layer_rank(const std::string& top) {
  static const std::map<std::string, int> ranks = {{"engine", 0}, {"game", 1},  {"scenes", 2},
                                                   {"app", 3},    {"tests", 4}, {"bench", 4}};
  auto it = ranks.find(top);
  return it == ranks.end() ? -1 : it->second;
}

std::string where(const Include& i) {
  return i.file + ":" + std::to_string(i.line) + " includes " + i.target;
}

// engine/ui/slider.h -> engine/ui; engine/engine_services.h -> engine; game/x.cpp -> game.
std::string folder_of(const std::string& path) {
  // Without any slash, first + 1 wraps round to 0 and the second search fails as well, so the
  // whole name is returned.
  size_t first = path.find('/');
  size_t second = path.find('/', first + 1);
  return second == std::string::npos ? top_of(path) : path.substr(0, second);
}

}  // namespace

std::vector<std::string> layer_faults(const std::vector<SourceFile>& files) {
  std::vector<std::string> out;
  for (const Include& i : includes_of(files)) {
    int from = layer_rank(top_of(i.file)), to = layer_rank(top_of(i.target));
    if (from < 0 || to < 0 || to <= from) continue;
    out.push_back(where(i) + ": " + top_of(i.file) + " never includes " + top_of(i.target));
  }
  return out;
}

std::vector<std::string> engine_cycles(const std::vector<SourceFile>& files) {
  return folder_cycles(files, "engine");
}

std::vector<std::string> folder_cycles(const std::vector<SourceFile>& files,
                                       const std::string& top) {
  // One include stands for each step from folder to folder.
  std::map<std::string, std::map<std::string, Include>> steps;
  for (const Include& i : includes_of(files)) {
    if (top_of(i.file) != top || top_of(i.target) != top) continue;
    std::string from = folder_of(i.file), to = folder_of(i.target);
    // emplace keeps the first include met for a pair of folders, so a later one never replaces the
    // line quoted in the message.
    if (from != to) steps[from].emplace(to, i);
  }
  // For each step u -> v, the shortest way back from v to u closes a cycle.
  std::set<std::set<std::string>> reported;
  std::vector<std::string> out;
  for (const auto& [u, outs] : steps) {
    for (const auto& [v, first] : outs) {
      // Breadth-first search from v. came_from is both the visited set and the trail back, and the
      // search stops once u is reached.
      std::map<std::string, std::string> came_from{{v, ""}};
      std::vector<std::string> queue{v};
      for (size_t q = 0; q < queue.size() && !came_from.count(u); ++q) {
        auto it = steps.find(queue[q]);
        // A folder that includes no other has no entry in steps and is a dead end.
        if (it == steps.end()) continue;
        for (const auto& [next, inc] : it->second)
          if (came_from.emplace(next, queue[q]).second) queue.push_back(next);
      }
      if (!came_from.count(u)) continue;
      std::vector<std::string> back;  // u, ..., v: the way back, walked from its end
      for (std::string at = u; at != v; at = came_from[at]) back.push_back(at);
      back.push_back(v);
      std::vector<std::string> ring{u};  // u -> v -> ... -> (back to u)
      // For A -> B -> C -> A, back holds A, C, B. Reversed without its last element, since A
      // already opens the ring, it gives A, B, C.
      ring.insert(ring.end(), back.rbegin(), back.rend() - 1);
      std::set<std::string> members(ring.begin(), ring.end());
      // The same ring turns up again from its other steps, so rings are told apart by their set of
      // folders, whatever the starting point.
      if (!reported.insert(members).second) continue;
      std::string text = top + " folders in a cycle:";
      for (const std::string& f : ring) text += " " + f + " ->";
      text += " " + u + " (";
      for (size_t k = 0; k < ring.size(); ++k) {
        const std::string& a = ring[k];
        // The remainder pairs the last folder with the first to close the ring. Each pair came
        // from steps, so at() finds its include.
        const std::string& b = ring[(k + 1) % ring.size()];
        text += (k ? "; " : "") + where(steps[a].at(b));
      }
      out.push_back(text + ")");
    }
  }
  return out;
}

std::vector<std::string> scene_folder_faults(const std::vector<SourceFile>& files) {
  std::vector<std::string> out;
  for (const Include& i : includes_of(files)) {
    if (top_of(i.file) != "scenes" || top_of(i.target) != "scenes") continue;
    std::string from = folder_of(i.file), to = folder_of(i.target);
    // The scene list and the scenes that are one file sit directly in scenes/.
    if (from == "scenes" || to == from || to == "scenes/build") continue;
    out.push_back(where(i) + ": " + from +
                  (from == "scenes/build" ? " includes no scene's folder"
                                          : " includes only itself and scenes/build"));
  }
  return out;
}

std::vector<SourceFile> read_tree(const std::string& root, const std::vector<std::string>& tops) {
  static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  std::vector<SourceFile> out;
  for (const std::string& top : tops) {
    fs::path dir = fs::path(root) / top;
    // A missing folder is skipped without an error, so a wrong root gives an empty list; the
    // caller has to check for that.
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file() || !kinds.count(entry.path().extension().string())) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // Forward slashes on each platform, because top_of and folder_of split on them.
      out.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
    }
  }
  // Directory iteration has no set order; sorting keeps the fault lists, and the include quoted
  // for each step, the same from run to run.
  std::sort(out.begin(), out.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return out;
}

}  // namespace testing_support
