// Which port the printer is on, whether it is ready, and the watch that notices a loss of power.
#pragma once

#include "hostapi/bytes.h"

namespace makcen::printdrv {

int prn_init_timer_hook(int);

// Makes the printer handle raw and records its port. Another printer than before needs BOOT.
int prn_init_detect_port(int);

// The standard printer's handle, or the open channel's.
bool is_printer_handle(Word handle);

bool printer_is_ready();

}  // namespace makcen::printdrv
