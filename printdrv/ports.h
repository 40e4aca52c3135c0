// Which port the printer is on, whether it is ready, and the watch that notices a loss of power.
#pragma once

namespace makcen::printdrv {

int prn_init_timer_hook(int);

// Makes the printer handle raw and records its port. Another printer than before needs BOOT.
int prn_init_detect_port(int);

bool printer_is_ready();

}  // namespace makcen::printdrv
