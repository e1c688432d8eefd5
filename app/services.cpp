#include "app/services.h"

#include "app/options.h"
#include "engine/runtime/runtime.h"

namespace app {

bool install_services(engine::Runtime& rt, const Options& options, std::string* error) {
  (void)rt;
  (void)options;
  (void)error;
  return true;
}

}  // namespace app
