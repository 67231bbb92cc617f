#include "platform/register_types.h"

namespace platform {

void RegisterTypes([[maybe_unused]] TypeRegistry& registry) {}

}  // namespace platform
