// A printer definition in its parsed form. Fields that bear a keyword's name hold its values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "hostapi/dos.h"
#include "hostapi/memory.h"

namespace makcen::printdrv {

// A byte sequence in the definition buffer. It is empty when its keyword was not given.
struct Slot {
  bool empty() const { return length == 0; }

  Byte length = 0;
  std::size_t place = 0;
};

// An attribute's two sequences.
using SlotPair = std::array<Slot, 2>;
inline constexpr std::size_t on = 0;
inline constexpr std::size_t off = 1;

// One value of a SEQ line. In the definition buffer: key, pass index, length, bytes.
struct seq_record {
  static constexpr std::size_t header_size = 3;
  static constexpr Byte base_pass = 0;
  static constexpr Byte overprint_pass = 1;

  Byte key;
  Byte pass_index;
  Slot sequence;
};

// What the SEQ records say about one character in one pass.
struct SeqMatch {
  bool found = false;
  Slot sequence;
  Byte glyph = 0;
  Byte overprint_glyph = 0;
};

// Outcomes of a load. Every value above 0 is a DOS error code.
enum class LoadCode : std::int16_t {
  ok = 0,
  unknown_keyword = -1,
  bad_character_literal = -2,
  number_expected = -3,
  excess_text = -4,  // behind the values, or beyond the limits of a sequence or of the records
  unclosed_string = -5,
  inconsistent_font = -6,
  no_memory = -7,  // for a glyph file too large to preload
};

// Ends a load. It does not leave prn_load_definition.
struct LoadFailure {
  LoadCode code;
  Word line = 0;  // of a syntax error
};

// The host stops the program rather than refuse memory, so prn_alloc cannot fail.
using prn_free = FreeFixedBlock;
using Block = std::unique_ptr<Byte[], prn_free>;
inline Block prn_alloc(std::size_t size) { return grab_block(size); }

inline constexpr std::size_t line_buffer_size = 384;

struct Definition {
  Bytes bytes(Slot slot) const { return {definition_buffer.get() + slot.place, slot.length}; }
  Byte first_byte(Slot slot, Byte if_empty) const {
    return slot.empty() ? if_empty : definition_buffer[slot.place];
  }
  Byte first_column() const { return COLS[0]; }
  Byte last_column() const { return COLS[1]; }

  Slot TITL, BOOT, INIT, EXIT;
  Byte BUFFER = 0;
  Slot LF1, LF2, LF3, LF_DUP, LF_DDN, LF_LINE;
  SlotPair PICA, ELITE, BOLD, CONDENS, ITALIC, ULINE, WIDE, HIGH;

  Byte HEIGHT = 0;  // bytes in a column
  Byte SIZE = 0;    // columns in a band
  Byte PASS = 0;    // bands in a glyph, and passes over a line
  Byte glyph_size = 0;
  Byte column_sixth = 0;
  Byte PRELOAD = 0;
  Slot FONT;
  std::array<Slot, 3> CHDEF;
  std::array<Slot, 2> CHSET;
  std::array<Byte, 2> COLS{};
  Slot BYTE;

  Byte seq_record_count = 0;
  std::size_t first_seq_record = 0;
  std::array<std::array<SeqMatch, 256>, 2> seq_index{};  // by pass index and character

  Block definition_buffer;
  dos::Handle glyph_file;  // without PRELOAD
  Block glyph_buffer;      // with PRELOAD: the whole file
  Word glyph_buffer_size = 0;
  Block line_buffer;  // with BUFFER
  Word line_buffer_fill = 0;
  Bytes line_in_print;  // has left the buffer, but is the error block's to take until it prints
};

}  // namespace makcen::printdrv
