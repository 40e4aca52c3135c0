/*
 * Changes the case of text in a national code page of one byte per character, classifies its
 * characters and scans it for names, blanks and numbers. Case and class read the code page header
 * in the shared state, whose tables must be set before these calls: a byte becomes a letter index,
 * and the index selects a table entry. The scans use ASCII tests alone and need no state. Lengths
 * and positions count bytes, and a NUL does not end a text.
 */
#include "nation/characters.h"

#include <algorithm>

#include "nation/state.h"

namespace makcen::nation {
namespace {

constexpr Word symbol_name_length = 10;

// The table maps letter index to letter index, so the result is turned back into a byte of the
// same code page. A byte without an index comes back unchanged.
Byte change_national_case(Byte byte, const LetterTable& table) {
  const auto letter = nation_to_kam(state.cp_header, byte);
  return letter ? nation_from_kam(state.cp_header, table[*letter]) : byte;
}

// Runs forward one byte at a time, so destination and source may be the same buffer.
void map_buffer(char* destination, const char* source, Word length, Byte (*rule)(Byte)) {
  for (Word i = 0; i < length; ++i) destination[i] = static_cast<char>(rule(low_byte(source[i])));
}

// The first position, from the given one on, whose byte does not pass the test.
Word skip(const char* text, Word length, Word position, auto passes) {
  while (position < length && passes(low_byte(text[position]))) ++position;
  return position;
}

// Identifiers are ASCII only.
bool ident_next_char(Byte byte) { return ascii::is_name_char(byte); }
bool ident_first_char(Byte byte) { return ident_next_char(byte) && !ascii::is_digit(byte); }

Word identifier_length(const char* text, Word length) {
  if (length == 0 || !ident_first_char(low_byte(text[0]))) return 0;
  return skip(text, length, 1, ident_next_char);
}

}  // namespace

Byte nation_upper_byte(Byte byte) {
  return change_national_case(ascii::to_upper(byte), *state.cp_header.tab_upper);
}

Byte nation_lower_byte(Byte byte) {
  return change_national_case(ascii::to_lower(byte), *state.cp_header.tab_lower);
}

Word nation_upper_char(Word character) { return nation_upper_byte(low_byte(character)); }

Word nation_lower_char(Word character) { return nation_lower_byte(low_byte(character)); }

void nation_upper_buffer(char* destination, const char* source, Word length) {
  map_buffer(destination, source, length, nation_upper_byte);
}

void nation_lower_buffer(char* destination, const char* source, Word length) {
  map_buffer(destination, source, length, nation_lower_byte);
}

Word nation_char_class(Word character) {
  const CodePageHeader& page = state.cp_header;
  const Byte byte = low_byte(character);
  // A byte from 0x80 up that is no national letter takes entry 0, which it shares with NUL.
  return (*page.tab_ctype)[byte < ascii::end ? byte : nation_to_kam(page, byte).value_or(0)];
}

// Destination needs room for 11 bytes and stays untouched when no name is found. The result counts
// the whole name, not the part kept: a name of 12 characters stores 10 and a NUL but gives 12.
Word nation_copy_identifier(const char* source, Word length, char* destination) {
  const Word accepted = identifier_length(source, length);
  if (accepted == 0) return 0;
  const Word kept = std::min(accepted, symbol_name_length);
  map_buffer(destination, source, kept, ascii::to_upper);
  destination[kept] = '\0';
  return accepted;
}

Word nation_is_identifier(const char* text, Word length) {
  const Word name_end = identifier_length(text, length);
  // Blanks may follow the name but not precede it. Without the test for 0, an empty or all-blank
  // text would pass.
  return name_end != 0 && skip(text, length, name_end, ascii::is_blank) == length;
}

Word nation_trimmed_length(const char* text, Word length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

Word nation_leading_blanks(const char* text, Word length) {
  return skip(text, length, 0,
              [](Byte byte) { return ascii::is_blank(byte) || byte == '\r' || byte == '\n'; });
}

Word nation_number_prefix_length(const char* text, Word length) {
  if (length == 0) return 0;
  const bool has_sign = text[0] == '+' || text[0] == '-';
  Word end = skip(text, length, has_sign ? 1 : 0, ascii::is_digit);
  if (end < length && text[end] == '.') {
    end = skip(text, length, low_word(end + 1), ascii::is_digit);
  }
  // Counts the character that stopped the scan as well, if there is one: "-12.5kg" stops at 5 and
  // gives 6, while "-12.5" gives 5.
  return nation_next_pos(text, length, end);
}

Word nation_prev_pos(const char* /*text*/, Word /*length*/, Word position) {
  return position == 0 ? 0 : low_word(position - 1);
}

Word nation_next_pos(const char* /*text*/, Word length, Word position) {
  return position < length ? low_word(position + 1) : length;
}

// Without low_byte, a signed char from 0x80 up would fill the high byte of the word with ones.
Word nation_get_char(const char* text, Word position) { return low_byte(text[position]); }

void nation_put_char(char* text, Word position, Word character) {
  text[position] = static_cast<char>(character);
}

}  // namespace makcen::nation
