// The parser of the printer-definition language.
#pragma once

#include <cstddef>
#include <string_view>

namespace makcen::printdrv {

// Only the first pass can meet an error. Numbers are stored in every pass.
enum class ParsePass {
  measure,          // stores no sequence, so there need be no definition buffer yet
  store_sequences,  // of every keyword but SEQ
  store_records,    // of the SEQ lines, which thus lie together at the buffer's end
};

// Reads the text, which holds no NUL, into prn_definition. Gives the cursor, which moves over the
// definition buffer, as the pass leaves it. Throws LoadFailure.
std::size_t prn_parse_pass(std::string_view text, ParsePass pass, std::size_t cursor);

}  // namespace makcen::printdrv
