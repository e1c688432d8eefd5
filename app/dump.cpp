#include "app/dump.h"

#include "engine/runtime/scene.h"
#include "engine/runtime/type_name.h"

namespace app {

namespace {

void dump_entity(const engine::Entity& e, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += e.name();
  out += e.shown() ? " [shown]" : (e.shown_self() ? " [hidden by parent]" : " [hidden]");
  if (e.tag() != "Untagged") out += " tag=" + e.tag();
  for (auto& c : e.components()) {
    out += " " + engine::readable_type_name(typeid(*c));
    std::string d = c->describe();
    if (!d.empty()) out += "(\"" + d + "\")";
  }
  out += "\n";
  for (auto* c : e.children()) dump_entity(*c, depth + 1, out);
}

}  // namespace

std::string dump_scene(const engine::Scene& scene) {
  std::string out = "scene " + scene.name() + "\n";
  for (auto* r : scene.roots()) dump_entity(*r, 1, out);
  return out;
}

}  // namespace app
