#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A readable class name for the development log ("game::Splash" -> "Splash").
std::string readable_type_name(const std::type_info& info);

template <class T>
std::string type_name() {
  return readable_type_name(typeid(T));
}

}  // namespace engine
