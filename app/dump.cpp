/*
 * Writes a scene out as indented text, walking depth first from the roots; each call appends its
 * entity's line to one shared string before going down to the children.
 */
#include "app/dump.h"

#include "engine/runtime/scene.h"
#include "engine/runtime/type_name.h"

namespace app {

namespace {

void dump_entity(const engine::Entity& e, int depth, std::string& out) {
  // Roots come in at depth 1, so they stand two spaces in under the header line and their children
  // four.
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += e.name();
  out += e.shown() ? " [shown]" : (e.shown_self() ? " [hidden by parent]" : " [hidden]");
  if (e.tag() != "Untagged") out += " tag=" + e.tag();
  for (auto& c : e.components()) {
    const engine::Component& component = *c;
    out += " " + engine::readable_type_name(typeid(component));
    std::string d = c->describe();
    if (d.empty()) continue;
    // One entity a line: a text's line breaks are shown as \n.
    std::string flat;
    for (char ch : d) flat += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    out += "(" + flat + ")";
  }
  out += "\n";
  for (auto* c : e.children()) dump_entity(*c, depth + 1, out);
}

}  // namespace

std::string dump_scene(const engine::Scene& scene) {
  std::string out = "entities of " + scene.name() + ":\n";
  for (auto* r : scene.roots()) dump_entity(*r, 1, out);
  return out;
}

}  // namespace app
