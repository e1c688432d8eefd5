#pragma once
#include <string>

namespace engine {

// The folder the running executable sits in, links resolved, without a
// trailing slash; empty when the system cannot say.
std::string program_folder();

}  // namespace engine
