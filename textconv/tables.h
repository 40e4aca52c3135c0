// The four conversion tables, derived from one list of the national letters.
#pragma once

#include <array>

#include "hostapi/ascii.h"

namespace makcen::textconv {

struct Letter {
  Byte kamenicky;
  Byte latin2;
  Byte base;
};

inline constexpr Letter letters[] = {
    {0x80, 0xAC, 'C'},  // Č
    {0x81, 0x81, 'u'},  // ü
    {0x82, 0x82, 'e'},  // é
    {0x83, 0xD4, 'd'},  // ď
    {0x84, 0x84, 'a'},  // ä
    {0x85, 0xD2, 'D'},  // Ď
    {0x86, 0x9B, 'T'},  // Ť
    {0x87, 0x9F, 'c'},  // č
    {0x88, 0xD8, 'e'},  // ě
    {0x89, 0xB7, 'E'},  // Ě
    {0x8A, 0x91, 'L'},  // Ĺ
    {0x8B, 0xD6, 'I'},  // Í
    {0x8C, 0x96, 'l'},  // ľ
    {0x8D, 0x92, 'l'},  // ĺ
    {0x8E, 0x8E, 'A'},  // Ä
    {0x8F, 0xB5, 'A'},  // Á
    {0x90, 0x90, 'E'},  // É
    {0x91, 0xA7, 'z'},  // ž
    {0x92, 0xA6, 'Z'},  // Ž
    {0x93, 0x93, 'o'},  // ô
    {0x94, 0x94, 'o'},  // ö
    {0x95, 0xE0, 'O'},  // Ó
    {0x96, 0x85, 'u'},  // ů
    {0x97, 0xE9, 'U'},  // Ú
    {0x98, 0xEC, 'y'},  // ý
    {0x99, 0x99, 'O'},  // Ö
    {0x9A, 0x9A, 'U'},  // Ü
    {0x9B, 0xE6, 'S'},  // Š
    {0x9C, 0x95, 'L'},  // Ľ
    {0x9D, 0xED, 'Y'},  // Ý
    {0x9E, 0xFC, 'R'},  // Ř
    {0x9F, 0x9C, 't'},  // ť
    {0xA0, 0xA0, 'a'},  // á
    {0xA1, 0xA1, 'i'},  // í
    {0xA2, 0xA2, 'o'},  // ó
    {0xA3, 0xA3, 'u'},  // ú
    {0xA4, 0xE5, 'n'},  // ň
    {0xA5, 0xD5, 'N'},  // Ň
    {0xA6, 0xDE, 'U'},  // Ů
    {0xA7, 0xE2, 'O'},  // Ô
    {0xA8, 0xE7, 's'},  // š
    {0xA9, 0xFD, 'r'},  // ř
    {0xAA, 0xEA, 'r'},  // ŕ
    {0xAB, 0xE8, 'R'},  // Ŕ
};

// Has an entry for every byte, so that converting one takes no decision.
struct ConversionTable {
  std::array<Byte, 256> replacement;

  // The byte is a letter in the target code page and none in the source page.
  std::array<bool, 256> marker;
};

constexpr ConversionTable make_table(Byte Letter::* from, Byte Letter::* to) {
  ConversionTable table{};
  for (std::size_t byte = 0; byte < 256; ++byte) table.replacement[byte] = low_byte(byte);
  for (const Letter& letter : letters) table.marker[letter.*to] = letter.*to >= ascii::end;
  for (const Letter& letter : letters) {
    table.replacement[letter.*from] = letter.*to;
    table.marker[letter.*from] = false;
  }
  return table;
}

inline constexpr ConversionTable tab_kam_ascii = make_table(&Letter::kamenicky, &Letter::base);
inline constexpr ConversionTable tab_l2_ascii = make_table(&Letter::latin2, &Letter::base);
inline constexpr ConversionTable tab_kam_l2 = make_table(&Letter::kamenicky, &Letter::latin2);
inline constexpr ConversionTable tab_l2_kam = make_table(&Letter::latin2, &Letter::kamenicky);

// Null for a number that is no conversion.
constexpr const ConversionTable* prevod_tab(int number) {
  switch (number) {
    case 1: return &tab_kam_ascii;
    case 2: return &tab_l2_ascii;
    case 3: return &tab_kam_l2;
    case 4: return &tab_l2_kam;
    default: return nullptr;
  }
}

}  // namespace makcen::textconv
