// Glyphs as columns of dots, for bit-image printing and for downloads. In the glyph file a glyph is
// PASS bands, a band SIZE columns, and a column HEIGHT bytes.
#pragma once

#include <cstddef>

#include "printdrv/output.h"
#include "printdrv/state.h"

namespace makcen::printdrv {

// In columns, before WIDE doubles them.
std::size_t prn_glyph_width(StateWord attributes);

// Starts a unit with the bit-image command for a run of these attributes.
void prn_start_run(OutputBuffer& out, StateWord run_attributes);

struct GlyphCut {
  Byte glyph;
  std::size_t band;
  std::size_t first_column;  // counted from 1
  std::size_t last_column;   // beyond SIZE, the band's last two columns repeat in turn
};

// Appends the columns, shaped by the attributes.
void prn_glyph_columns(OutputBuffer& out, const GlyphCut& cut, StateWord attributes);

}  // namespace makcen::printdrv
