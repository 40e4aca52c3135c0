// Turns written bytes into printer output, line by line.
#pragma once

#include "hostapi/bytes.h"

namespace makcen::printdrv {

// Starts a job first if one is due. False when a print error gave the rest of the bytes up.
bool prn_process_lines(Bytes bytes);

}  // namespace makcen::printdrv
