#pragma once
#include <string>

namespace app {

// A whole decimal number or a finite real; false for anything else ("nan" and
// "inf" included: no frame count can hold them).
bool read_real(const std::string& text, double& out);

}  // namespace app
