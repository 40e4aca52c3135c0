// What a linker would settle: the routines' names, the start-up and exit lists, and the bindings
// between the runtime and the modules.
#pragma once

#include "platform/runtime/runtime.h"

namespace makcen {

extern const platform::runtime::LinkTable link_table;

}  // namespace makcen
