// Setting the printer up: BOOT and the font downloads.
#pragma once

#include "printdrv/output.h"

namespace makcen::printdrv {

// Opens a job. When it is given up, BOOT stays due and the next write starts it all again.
void prn_boot_downloads(OutputBuffer& out);

}  // namespace makcen::printdrv
