#include "printdrv/load.h"

#include <algorithm>
#include <limits>

#include "printdrv/glyph_file.h"
#include "printdrv/parser.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

void prn_reset_definition() {
  definition = Definition();  // gives its blocks back and closes its file
  driver.prn_flags = 0;
  driver.prn_current_lf = {};
  ++driver.generation;
}

seq_record record_at(std::size_t place) {
  const Byte* const header = &definition.definition_buffer[place];
  return {header[0], header[1], {header[2], place + seq_record::header_size}};
}

// Walks the records once, so that printing a character need not.
void index_seq_records() {
  std::size_t place = definition.first_seq_record;
  for (int left = definition.seq_record_count; left > 0; --left) {
    const seq_record record = record_at(place);
    place = record.sequence.place + record.sequence.length;

    SeqMatch& match = definition.seq_index[record.pass_index][record.key];
    if (match.found) continue;
    match = {true, record.sequence, definition.first_byte(record.sequence, ' '), ' '};

    // The overprint glyph comes from the same SEQ line only.
    if (left > 1 && record_at(place).pass_index == seq_record::overprint_pass) {
      match.overprint_glyph = definition.first_byte(record_at(place).sequence, ' ');
    }
  }
}

void require_consistent(bool condition) {
  if (!condition) throw LoadFailure{LoadCode::inconsistent_font};
}

// HEIGHT, SIZE and PASS tell what the glyph file is for. Gives the mode's flags.
unsigned settle_font_mode() {
  const bool columns_in_order =
      1 <= definition.first_column() && definition.first_column() <= definition.last_column();
  if (definition.HEIGHT == 0 && definition.SIZE == 0) {
    require_consistent(columns_in_order);
    return flag::watch_power | flag::download | flag::raw_download;
  }

  const int glyph_size = definition.HEIGHT * definition.SIZE * std::max<int>(definition.PASS, 1);
  require_consistent(0 < glyph_size && glyph_size <= std::numeric_limits<Byte>::max());
  definition.glyph_size = low_byte(glyph_size);
  if (definition.PASS == 0) {
    require_consistent(columns_in_order && definition.last_column() <= definition.SIZE);
    return flag::watch_power | flag::download;
  }

  definition.column_sixth = definition.SIZE / 6;
  return flag::bit_image;
}

void prn_finish_definition(std::string_view directory) {
  driver.prn_state = 0;
  if (!definition.FONT.empty()) {
    driver.prn_flags.set(settle_font_mode());
    prn_open_glyph_file(directory);
  }
  if (definition.BUFFER != 0) definition.line_buffer = prn_alloc(line_buffer_size);
  prn_select_lf(select_lf1);
  driver.prn_state = boot_due;
}

void load(std::string_view text, std::string_view directory) {
  const std::size_t size = prn_parse_pass(text, ParsePass::measure, 0);
  // A text without a keyword loads nothing, but has no fault to report either.
  if (!driver.prn_flags.has(flag::loaded)) throw LoadFailure{LoadCode::ok};

  definition.definition_buffer = prn_alloc(size);
  definition.first_seq_record = prn_parse_pass(text, ParsePass::store_sequences, 0);
  prn_parse_pass(text, ParsePass::store_records, definition.first_seq_record);
  index_seq_records();
  prn_finish_definition(directory);
  driver.prn_flags.set(flag::active);
}

}  // namespace

bool prn_load_definition(std::string_view text, std::string_view directory) {
  prn_reset_definition();
  driver.load_code = LoadCode::ok;
  driver.error_line = 0;
  try {
    load(up_to_nul(text), up_to_nul(directory));
    return true;
  } catch (const LoadFailure& failure) {
    prn_reset_definition();
    driver.load_code = failure.code;
    driver.error_line = failure.line;
    return false;
  }
}

}  // namespace makcen::printdrv
