// The bare PC: interrupts, I/O ports and the BIOS data area. A handler is a function on a register
// set, a vector is a handler, and chaining is a call.
#pragma once

#include <span>

#include "hostapi/bytes.h"

namespace makcen::inline hostapi {

struct Registers;
using Handler = void (*)(Registers&);

struct Registers {
  Byte ah() const { return high_byte(ax); }
  Byte al() const { return low_byte(ax); }

  Word ax = 0;
  Word bx = 0;
  Word cx = 0;
  Word dx = 0;
  Word si = 0;
  Word di = 0;
  Word cs = 0;  // the caller's code segment, from the return frame
  bool carry = false;

  // What a segment and an offset would point at.
  Bytes source = {};         // memory to be read: data, a path, glyphs
  MutableBytes target = {};  // memory to be filled
  Handler handler = nullptr;
};

enum class Interrupt : Byte {
  keyboard = 0x09,
  video = 0x10,
  equipment = 0x11,
  serial = 0x14,
  printer = 0x17,
  timer_tick = 0x1C,
  dos = 0x21,
};

// Calls whatever the vector points at.
void interrupt(Interrupt number, Registers& registers);

enum class Port : Word { interrupt_controller = 0x20, keyboard_data = 0x60, system_control = 0x61 };

Byte read_port(Port port);
void write_port(Port port, Byte value);

inline constexpr Byte end_of_interrupt = 0x20;  // a command to the interrupt controller

namespace system_control {
inline constexpr Byte timer_gate = 0x01;
inline constexpr Byte speaker = 0x02;
inline constexpr Byte keyboard_acknowledge = 0x80;
}  // namespace system_control

// The start of segment 0040h.
std::span<Byte, 256> bios_data_area();

}  // namespace makcen::inline hostapi
