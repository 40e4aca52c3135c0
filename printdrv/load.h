// Loading a printer definition.
#pragma once

#include <string_view>

#include "printdrv/state.h"

namespace makcen::printdrv {

// Drops the present definition and loads the text, with its glyph file from the directory; both end
// at a NUL. Sets the error line and the load code. After a failure nothing is loaded, which makes a
// text without keywords the way to unload.
bool prn_load_definition(std::string_view text, std::string_view directory);

// The first record for that character and pass. Without one the glyphs are the character and blank.
inline SeqMatch prn_find_seq(Byte character, Byte pass_index) {
  const SeqMatch& match = definition.seq_index[pass_index][character];
  return match.found ? match : SeqMatch{false, {}, character, ' '};
}

}  // namespace makcen::printdrv
