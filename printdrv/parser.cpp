/*
 * Turns the text of a printer definition into field values and a run of bytes in the definition
 * buffer. Each pass builds a new Parser that walks the whole text line by line: the keyword is
 * looked up in keyword_table, and its row says how the values are read and where they go. Sequence
 * bytes are laid down at a cursor, which the measuring pass moves without writing, so that its
 * result is the space the other two passes will fill. An error leaves from any depth as a
 * LoadFailure with the line number.
 */
#include "printdrv/parser.h"

#include <limits>
#include <span>

#include "hostapi/ascii.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

// Caps a sequence, whose length is kept in a Byte, and also the number of SEQ records.
constexpr std::size_t byte_limit = std::numeric_limits<Byte>::max();

struct Keyword {
  enum Kind { numbers, sequences, nul_terminated, records };

  std::string_view name;
  Kind kind;
  // The most values a line may give. Fewer are accepted, more are excess text.
  std::size_t value_count = 1;
  Slot* slots = nullptr;  // the first value's destination; the others' follow it
  Byte* bytes = nullptr;
};

constexpr Keyword numbers(std::string_view name, std::span<Byte> fields) {
  return {name, Keyword::numbers, fields.size(), nullptr, fields.data()};
}
constexpr Keyword sequences(std::string_view name, std::span<Slot> slots) {
  return {name, Keyword::sequences, slots.size(), slots.data()};
}
constexpr Keyword number(std::string_view name, Byte& field) { return numbers(name, {&field, 1}); }
constexpr Keyword sequence(std::string_view name, Slot& slot) {
  return sequences(name, {&slot, 1});
}

// The rows hold addresses of fields in the static definition, so they stay good when a new
// definition is assigned over the old one.
constexpr Keyword keyword_table[] = {
    {"TITL", Keyword::nul_terminated, 1, &definition.TITL},
    sequence("BOOT", definition.BOOT),
    sequence("INIT", definition.INIT),
    sequence("EXIT", definition.EXIT),
    number("BUFFER", definition.BUFFER),
    sequence("LF1", definition.LF1),
    sequence("LF2", definition.LF2),
    sequence("LF3", definition.LF3),
    sequence("LF_DUP", definition.LF_DUP),
    sequence("LF_DDN", definition.LF_DDN),
    sequence("LF_LINE", definition.LF_LINE),
    number("HEIGHT", definition.HEIGHT),
    number("SIZE", definition.SIZE),
    number("PASS", definition.PASS),
    {"FONT", Keyword::nul_terminated, 1, &definition.FONT},
    number("PRELOAD", definition.PRELOAD),
    numbers("COLS", definition.COLS),
    sequences("CHDEF", definition.CHDEF),
    sequences("CHSET", definition.CHSET),
    sequence("BYTE", definition.BYTE),
    sequences("PICA", definition.PICA),
    sequences("ELITE", definition.ELITE),
    sequences("BOLD", definition.BOLD),
    sequences("CONDENS", definition.CONDENS),
    sequences("ITALIC", definition.ITALIC),
    sequences("ULINE", definition.ULINE),
    sequences("WIDE", definition.WIDE),
    sequences("HIGH", definition.HIGH),
    {"SEQ", Keyword::records, 2},
};

constexpr bool prn_is_keyword_char(Byte byte) { return ascii::is_name_char(byte); }

class Parser {
 public:
  Parser(std::string_view text, ParsePass pass, std::size_t cursor)
      : text_(text), pass_(pass), cursor_(cursor) {}

  std::size_t parse_lines() {
    while (!at_end()) {
      // The test also skips leading blanks, which parse_keyword relies on to find the name at the
      // current position.
      if (!prn_end_of_values()) parse_statement();
      skip_line();
    }
    return cursor_;
  }

 private:
  // A value is collected here before it is stored, because its length goes into the slot or record
  // header ahead of its bytes.
  struct Sequence {
    std::array<Byte, byte_limit> bytes;
    Byte length = 0;
  };

  void parse_statement() {
    const Keyword& keyword = parse_keyword();
    // One known keyword is enough to count as loaded; a text of blank and comment lines leaves the
    // flag alone.
    driver.prn_flags.set(flag::loaded);
    prn_parse_values(keyword);
    if (!prn_end_of_values()) fail(LoadCode::excess_text);
  }

  const Keyword& parse_keyword() {
    const std::size_t start = at_;
    while (prn_is_keyword_char(peek())) ++at_;
    // The whole name must match. A line that starts with some other character gives an empty name,
    // which matches no row and fails as unknown.
    for (const Keyword& keyword : keyword_table) {
      if (ascii::equal_ignoring_case(keyword.name, text_.substr(start, at_ - start)))
        return keyword;
    }
    fail(LoadCode::unknown_keyword);
  }

  // Values that the line does not give keep what an earlier line gave.
  void prn_parse_values(const Keyword& keyword) {
    prn_skip_blanks_lines();
    Byte key = 0;
    // SEQ 65 = 27 33, 27 34 has the key 65 and two records, stored as 65 0 2 27 33 and 65 1 2 27
    // 34. The equals sign is optional for every keyword.
    if (keyword.kind == Keyword::records) {
      key = prn_parse_byte();
      prn_skip_blanks_lines();
    }
    if (accept('=')) prn_skip_blanks_lines();

    for (std::size_t i = 0;;) {
      switch (keyword.kind) {
        case Keyword::numbers: keyword.bytes[i] = prn_parse_byte(); break;
        case Keyword::records: parse_record(key, low_byte(i)); break;
        default: parse_slot(keyword.slots[i], keyword.kind == Keyword::nul_terminated);
      }
      prn_skip_blanks();
      // A value beyond the last is left unread, and parse_statement then rejects it: BUFFER 1,2
      // fails at the comma.
      if (++i == keyword.value_count || !accept(',')) return;
      prn_skip_blanks_lines();
    }
  }

  void parse_slot(Slot& slot, bool nul_terminated) {
    const Sequence value = prn_parse_sequence();
    // The value had to be read to get past it, but the slot must keep the position that the second
    // pass gave it.
    if (pass_ == ParsePass::store_records) return;
    // The cursor is taken before the bytes are emitted, so the slot points at the first one. A
    // closing NUL takes up buffer space but is not part of the slot's length.
    slot = {value.length, cursor_};
    emit(value);
    if (nul_terminated) prn_emit_byte(0);
  }

  void parse_record(Byte key, Byte pass_index) {
    // A backslash inside the value moves line_ on, and the error is to name the line where the
    // record began.
    const Word first_line = line_;
    const Sequence value = prn_parse_sequence();
    if (pass_ == ParsePass::store_sequences) return;
    if (definition.seq_record_count == byte_limit) {
      throw LoadFailure{LoadCode::excess_text, first_line};
    }
    ++definition.seq_record_count;
    for (const Byte header : {key, pass_index, value.length}) prn_emit_byte(header);
    emit(value);
  }

  // Joins neighbouring pieces without commas: 27 "[0" 'm' gives 27, 91, 48, 109. At least one
  // piece is required, though it may be an empty string.
  Sequence prn_parse_sequence() {
    Sequence value;
    do {
      if (accept('"')) {
        for (const Byte byte : parse_rest_of_string()) append(value, byte);
      } else {
        append(value, prn_parse_byte());
      }
      prn_skip_blanks_lines();
    } while (peek() == '"' || peek() == '\'' || ascii::is_digit(peek()));
    return value;
  }

  void append(Sequence& value, Byte byte) const {
    if (value.length == byte_limit) fail(LoadCode::excess_text);
    value.bytes[value.length++] = byte;
  }

  // A string has no escapes, so a backslash in it is an ordinary byte, and it must close on its
  // own line.
  Bytes parse_rest_of_string() {
    const std::size_t start = at_;
    while (!at_end() && peek() != '"' && peek() != '\r' && peek() != '\n') ++at_;
    const Bytes content = bytes_of(text_.substr(start, at_ - start));
    if (!accept('"')) fail(LoadCode::unclosed_string);
    return content;
  }

  // Stored definitions rely on numbers being taken modulo 256.
  Byte prn_parse_byte() {
    if (accept('\'')) {
      if (at_end()) fail(LoadCode::bad_character_literal);
      // Any byte may stand between the quotes, even a quote: three in a row give the quote itself.
      const Byte literal = take();
      if (!accept('\'')) fail(LoadCode::bad_character_literal);
      return literal;
    }
    if (!ascii::is_digit(peek())) fail(LoadCode::number_expected);
    // The reduction is made at each digit: 300 goes through 3 and 30 to 44.
    Byte value = 0;
    while (ascii::is_digit(peek())) value = low_byte(value * 10 + take() - '0');
    return value;
  }

  // Whether the line has nothing more to say. A line ends in CR LF: a bare LF does not count.
  bool prn_end_of_values() {
    prn_skip_blanks();
    return at_end() || peek() == '\r' || peek() == ';';
  }

  void prn_skip_blanks() {
    while (ascii::is_blank(peek())) ++at_;
  }

  // A backslash continues on the next line, whatever stands behind it.
  void prn_skip_blanks_lines() {
    for (prn_skip_blanks(); peek() == '\\'; prn_skip_blanks()) skip_line();
  }

  void skip_line() {
    while (!at_end() && peek() != '\n') ++at_;
    // Lines are counted by their LF, continued ones included, so line_ stays the physical line.
    if (accept('\n')) ++line_;
  }

  void emit(const Sequence& value) {
    for (const Byte byte : Bytes(value.bytes).first(value.length)) prn_emit_byte(byte);
  }

  void prn_emit_byte(Byte byte) {
    // Every pass moves the cursor the same way for what it emits, which is why the measured size
    // holds for the storing passes.
    if (pass_ != ParsePass::measure) definition.definition_buffer[cursor_] = byte;
    ++cursor_;
  }

  bool at_end() const { return at_ == text_.size(); }
  // The text holds no NUL, so 0 can only mean the end, and loops that look for certain characters
  // stop there by themselves.
  Byte peek() const { return at_end() ? 0 : low_byte(text_[at_]); }
  // Does not check for the end; the caller must have done so.
  Byte take() { return low_byte(text_[at_++]); }

  bool accept(Byte wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }

  [[noreturn]] void fail(LoadCode code) const { throw LoadFailure{code, line_}; }

  std::string_view text_;
  ParsePass pass_;
  std::size_t cursor_;
  std::size_t at_ = 0;
  Word line_ = 1;
};

}  // namespace

std::size_t prn_parse_pass(std::string_view text, ParsePass pass, std::size_t cursor) {
  // The first and the third pass both count the records, so without this the third would start
  // from the first one's total.
  definition.seq_record_count = 0;
  return Parser(text, pass, cursor).parse_lines();
}

}  // namespace makcen::printdrv
