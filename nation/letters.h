// The 44 national letters, written once, and the tables derived from them. Every table is laid out
// for the Kamenický code page (895), in which the letters fill the codes 0x80 to 0xAB.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "hostapi/ascii.h"

namespace makcen::nation {

// The pattern that the screen font lays over the base letter. The high ones clear an ascender.
enum Accent : Byte {
  no_accent,
  caron_high,
  caron_low,
  acute_high,
  acute_low,
  dieresis_high,
  dieresis_low,
  apostrophe,
  ring_high,
  ring_low,
  circumflex_high,
  circumflex_low,
};

struct Letter {
  char16_t letter;
  char16_t other_case;
  Byte base;
  Byte cp852;
  Byte sort_secondary;  // orders the letters of one base; a and A have 0 and 1
  Accent accent;
};

// clang-format off
inline constexpr Letter letters[] = {
    /* 0x80 */ {u'Č', u'č', 'C', 0xAC, 0x83, caron_high},
    /* 0x81 */ {u'ü', u'Ü', 'u', 0x81, 0x86, dieresis_low},
    /* 0x82 */ {u'é', u'É', 'e', 0x82, 0x84, acute_low},
    /* 0x83 */ {u'ď', u'Ď', 'd', 0xD4, 0x82, caron_high},
    /* 0x84 */ {u'ä', u'Ä', 'a', 0x84, 0x84, dieresis_low},
    /* 0x85 */ {u'Ď', u'ď', 'D', 0xD2, 0x83, caron_high},
    /* 0x86 */ {u'Ť', u'ť', 'T', 0x9B, 0x83, caron_high},
    /* 0x87 */ {u'č', u'Č', 'c', 0x9F, 0x82, caron_low},
    /* 0x88 */ {u'ě', u'Ě', 'e', 0xD8, 0x82, caron_low},
    /* 0x89 */ {u'Ě', u'ě', 'E', 0xB7, 0x83, caron_high},
    /* 0x8A */ {u'Ĺ', u'ĺ', 'L', 0x91, 0x85, acute_high},
    /* 0x8B */ {u'Í', u'í', 'I', 0xD6, 0x83, acute_high},
    /* 0x8C */ {u'ľ', u'Ľ', 'l', 0x96, 0x82, apostrophe},
    /* 0x8D */ {u'ĺ', u'Ĺ', 'l', 0x92, 0x84, acute_high},
    /* 0x8E */ {u'Ä', u'ä', 'A', 0x8E, 0x85, dieresis_high},
    /* 0x8F */ {u'Á', u'á', 'A', 0xB5, 0x83, acute_high},
    /* 0x90 */ {u'É', u'é', 'E', 0x90, 0x85, acute_high},
    /* 0x91 */ {u'ž', u'Ž', 'z', 0xA7, 0x82, caron_low},
    /* 0x92 */ {u'Ž', u'ž', 'Z', 0xA6, 0x83, caron_high},
    /* 0x93 */ {u'ô', u'Ô', 'o', 0x93, 0x84, circumflex_low},
    /* 0x94 */ {u'ö', u'Ö', 'o', 0x94, 0x86, dieresis_low},
    /* 0x95 */ {u'Ó', u'ó', 'O', 0xE0, 0x83, acute_high},
    /* 0x96 */ {u'ů', u'Ů', 'u', 0x85, 0x84, ring_low},
    /* 0x97 */ {u'Ú', u'ú', 'U', 0xE9, 0x83, acute_high},
    /* 0x98 */ {u'ý', u'Ý', 'y', 0xEC, 0x82, acute_low},
    /* 0x99 */ {u'Ö', u'ö', 'O', 0x99, 0x87, dieresis_high},
    /* 0x9A */ {u'Ü', u'ü', 'U', 0x9A, 0x87, dieresis_high},
    /* 0x9B */ {u'Š', u'š', 'S', 0xE6, 0x83, caron_high},
    /* 0x9C */ {u'Ľ', u'ľ', 'L', 0x95, 0x83, caron_high},
    /* 0x9D */ {u'Ý', u'ý', 'Y', 0xED, 0x83, acute_high},
    /* 0x9E */ {u'Ř', u'ř', 'R', 0xFC, 0x83, caron_high},
    /* 0x9F */ {u'ť', u'Ť', 't', 0x9C, 0x82, apostrophe},
    /* 0xA0 */ {u'á', u'Á', 'a', 0xA0, 0x82, acute_low},
    /* 0xA1 */ {u'í', u'Í', 'i', 0xA1, 0x82, acute_low},
    /* 0xA2 */ {u'ó', u'Ó', 'o', 0xA2, 0x82, acute_low},
    /* 0xA3 */ {u'ú', u'Ú', 'u', 0xA3, 0x82, acute_low},
    /* 0xA4 */ {u'ň', u'Ň', 'n', 0xE5, 0x82, caron_low},
    /* 0xA5 */ {u'Ň', u'ň', 'N', 0xD5, 0x83, caron_high},
    /* 0xA6 */ {u'Ů', u'ů', 'U', 0xDE, 0x85, ring_high},
    /* 0xA7 */ {u'Ô', u'ô', 'O', 0xE2, 0x85, circumflex_high},
    /* 0xA8 */ {u'š', u'Š', 's', 0xE7, 0x82, caron_low},
    /* 0xA9 */ {u'ř', u'Ř', 'r', 0xFD, 0x82, caron_low},
    /* 0xAA */ {u'ŕ', u'Ŕ', 'r', 0xEA, 0x84, acute_low},
    /* 0xAB */ {u'Ŕ', u'ŕ', 'R', 0xE8, 0x85, acute_high},
};
// clang-format on

inline constexpr Byte first_letter = ascii::end;
inline constexpr std::size_t letter_count = std::size(letters);

constexpr bool is_kam_letter(Byte code) {
  return code >= first_letter && code < first_letter + letter_count;
}

// The Kamenický code of a character. Meant for compile time, where one without a code is an error.
constexpr Byte kam_code(char16_t character) {
  if (character < ascii::end) return low_byte(character);
  if (character == u'§') return 0xAD;
  for (std::size_t i = 0; i < letter_count; ++i) {
    if (letters[i].letter == character) return low_byte(first_letter + i);
  }
  throw std::invalid_argument("not a character of code page 895");
}

// A table for the codes from 0x80 up, indexed by the code itself.
template <std::size_t size>
struct UpperTable {
  constexpr Byte operator[](Byte code) const { return entries[code - std::size_t{first_letter}]; }

  std::array<Byte, size> entries;
};

using LetterTable = UpperTable<letter_count>;
using HalfPageTable = UpperTable<256 - first_letter>;

constexpr LetterTable tabulate_letters(auto entry_of) {
  LetterTable table{};
  for (std::size_t i = 0; i < letter_count; ++i) table.entries[i] = entry_of(letters[i]);
  return table;
}

inline constexpr LetterTable tab_upper = tabulate_letters(
    [](Letter row) { return kam_code(ascii::is_upper(row.base) ? row.letter : row.other_case); });
inline constexpr LetterTable tab_lower = tabulate_letters(
    [](Letter row) { return kam_code(ascii::is_lower(row.base) ? row.letter : row.other_case); });
inline constexpr LetterTable tab_base_letter =
    tabulate_letters([](Letter row) { return row.base; });
inline constexpr LetterTable tab_sort_secondary =
    tabulate_letters([](Letter row) { return row.sort_secondary; });
inline constexpr LetterTable tab_accent_index =
    tabulate_letters([](Letter row) { return row.accent; });
inline constexpr LetterTable kam_to_cp852 = tabulate_letters([](Letter row) { return row.cp852; });

// An entry below 0x80 marks a code that is no national letter.
inline constexpr HalfPageTable cp852_to_kam = [] {
  HalfPageTable table{};
  for (const Letter& row : letters) {
    table.entries[row.cp852 - std::size_t{first_letter}] = kam_code(row.letter);
  }
  return table;
}();

// A text that is written readably in the source and stored in Kamenický: u"Nedeľa"_kam.
template <std::size_t size>
struct KamText {
  constexpr KamText(const char16_t (&text)[size]) {
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(kam_code(text[i]));
  }

  char bytes[size]{};
};

template <KamText text>
inline constexpr auto stored_text = text;

template <KamText text>
constexpr const char* operator""_kam() {
  return stored_text<text>.bytes;
}

}  // namespace makcen::nation
