// The bytes of a printed text that are not printed: line ends, and the codes that switch
// attributes.
#pragma once

#include <optional>

#include "hostapi/ascii.h"
#include "printdrv/output.h"
#include "printdrv/state.h"

namespace makcen::printdrv {

inline constexpr Byte uline_code = 0x13;

constexpr bool prn_is_line_end(Byte byte) {
  return byte == '\r' || byte == '\n' || byte == '\f' || byte == ascii::ctrl_z;
}

struct Control {
  StateWord state;  // after the code
  Slot sequence;    // what tells the printer, if anything does
};

// Nothing for a printable byte. A code that selects a line feed takes effect at once.
std::optional<Control> prn_control_code(Byte byte, StateWord state);

// Sends what takes a printer in text mode from one set of attributes to another.
void prn_restore_attributes(OutputBuffer& out, StateWord current, StateWord target);

}  // namespace makcen::printdrv
