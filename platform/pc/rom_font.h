// The fonts in the adapter's ROM.
#pragma once

#include <map>
#include <vector>

#include "hostapi/bytes.h"

namespace makcen::platform::pc {

// By BIOS font selector: 256 glyphs of one height, one byte a pixel row, bit 7 leftmost.
using RomFonts = std::map<Byte, std::vector<Byte>>;

// Printable ASCII in cells 8, 14 and 16 rows high. Every other code shows a hollow box.
RomFonts default_rom_fonts();

}  // namespace makcen::platform::pc
