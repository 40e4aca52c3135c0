// Loading a printer definition.
#pragma once

#include <string_view>

namespace makcen::printdrv {

// Drops the present definition and loads the text, with its glyph file from the directory; both end
// at a NUL. Sets the error line and the load code. After a failure nothing is loaded, which makes a
// text without keywords the way to unload.
bool prn_load_definition(std::string_view text, std::string_view directory);

}  // namespace makcen::printdrv
