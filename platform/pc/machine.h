// A PC without a processor: the vector table, the BIOS data area, DOS and the devices. It has one
// thread; a key or a timer tick is delivered by a call.
#pragma once

#include <array>

#include "hostapi/machine.h"
#include "platform/current.h"
#include "platform/pc/adapter.h"
#include "platform/pc/dos.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"

namespace makcen::platform::pc {

class Machine {
  // Comes first: the devices reach the data area through it while they are built.
  Current<Machine> current_{*this};

 public:
  explicit Machine(AdapterSetup adapter_setup = {});

  static Machine& current() { return Current<Machine>::get(); }

  Handler& vector(Interrupt number) { return vectors[static_cast<Byte>(number)]; }

  // One of the timer's 18.2 interrupts a second.
  void tick();

  std::array<Handler, 256> vectors{};
  std::array<Byte, 256> data_area{};
  Printers printers;
  Adapter adapter;
  Keyboard keyboard;
  Dos dos{vectors, printers};
};

}  // namespace makcen::platform::pc
