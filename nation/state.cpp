/*
 * Keeps the shared state, ready before dynamic initialisation, and restores its defaults.
 */
#include "nation/state.h"

namespace makcen::nation {

constinit State state;

void reset_module() { state = {}; }

}  // namespace makcen::nation
