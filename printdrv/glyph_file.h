// The glyph file that FONT names: kept open, or with PRELOAD read whole at the load.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "hostapi/bytes.h"

namespace makcen::printdrv {

// Throws LoadFailure.
void prn_open_glyph_file(std::string_view directory);

// A copy, so that a write made by the error block cannot change it under the write it interrupts.
using GlyphBytes = std::array<Byte, 256>;

// Bytes that the file does not deliver are zero.
GlyphBytes prn_read_glyph_bytes(std::size_t offset, std::size_t count);

}  // namespace makcen::printdrv
