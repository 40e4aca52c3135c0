/*
 * Starts the runtime with the link table, on its own machine or the caller's.
 */
#include "program/program.h"

#include "program/link_table.h"

namespace makcen {

Program::Program() : Runtime(link_table) {}

Program::Program(Machine& machine) : OnMachine(machine), Runtime(link_table) {}

}  // namespace makcen
