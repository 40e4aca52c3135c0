// The INT 21h hook, which takes over the writes to the printer, and the line buffer behind it.
#pragma once

namespace makcen::printdrv {

int prn_init_dos_hook(int);

}  // namespace makcen::printdrv
