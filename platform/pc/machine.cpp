/*
 * Wires the devices to the interrupt table, and serves the host interface's free functions from
 * the current machine.
 */
#include "platform/pc/machine.h"

#include <utility>

namespace makcen::platform::pc {

Machine::Machine(AdapterSetup adapter_setup) : adapter(std::move(adapter_setup)) {
  // Gives every vector a handler that does nothing, so an interrupt nobody serves is harmless to
  // raise. It must come first, or it would wipe out the handlers below.
  vectors.fill([](Registers&) {});
  vector(Interrupt::keyboard) = [](Registers&) { current().keyboard.bios_interrupt(); };
  vector(Interrupt::video) = [](Registers& call) { current().adapter.bios_interrupt(call); };
  vector(Interrupt::equipment) = [](Registers& call) { call.ax = current().adapter.equipment(); };
  vector(Interrupt::serial) = [](Registers& call) { current().printers.serial_bios(call); };
  vector(Interrupt::printer) = [](Registers& call) { current().printers.parallel_bios(call); };
  vector(Interrupt::dos) = [](Registers& call) { current().dos.serve(call); };
}

void Machine::tick() {
  // The handler gets registers of its own, and what it leaves in them is dropped.
  Registers interrupted;
  vector(Interrupt::timer_tick)(interrupted);
}

}  // namespace makcen::platform::pc

namespace makcen::inline hostapi {

using platform::pc::Machine;

void interrupt(Interrupt number, Registers& registers) {
  Machine::current().vector(number)(registers);
}

// All ports go to the keyboard, which reads 0 from those it does not know and ignores writes to
// them.
Byte read_port(Port port) { return Machine::current().keyboard.read(port); }

void write_port(Port port, Byte value) { Machine::current().keyboard.write(port, value); }

std::span<Byte, 256> bios_data_area() { return Machine::current().data_area; }

}  // namespace makcen::inline hostapi
