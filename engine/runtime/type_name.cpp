/*
 * Demangles a type's name through the C++ ABI and cuts its namespaces.
 */
#include "engine/runtime/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string readable_type_name(const std::type_info& info) {
  int status = 0;
  char* d = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && d) ? d : info.name();
  std::free(d);
  auto colon = name.rfind("::");
  // Templates stay whole: cutting a::Box<b::Item> at its last "::" would leave "Item>".
  if (colon != std::string::npos && name.find('<') == std::string::npos)
    name = name.substr(colon + 2);
  return name;
}

}  // namespace engine
