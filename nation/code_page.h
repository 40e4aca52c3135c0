// The two code pages, each described by a header through which the module reads bytes.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "nation/letters.h"

namespace makcen::nation {

inline constexpr Byte CT_LETTER = 0x01;
inline constexpr Byte CT_DIGIT = 0x02;
inline constexpr Byte CT_BLANK = 0x04;
inline constexpr Byte CT_YES = 0x08;
inline constexpr Byte CT_NO = 0x10;
inline constexpr Byte CT_DOLLAR = 0x40;

using ClassTable = std::array<Byte, 256>;

// By Kamenický code.
inline constexpr ClassTable tab_ctype = [] {
  ClassTable table{};
  for (std::size_t code = 0; code < table.size(); ++code) {
    const Byte byte = low_byte(code);
    if (ascii::is_letter(byte) || is_kam_letter(byte)) table[code] = CT_LETTER;
    if (ascii::is_digit(byte)) table[code] = CT_DIGIT;
    if (ascii::is_blank(byte)) table[code] = CT_BLANK;
  }
  for (const char yes : std::string_view("ATYaty")) table[low_byte(yes)] |= CT_YES;
  for (const char no : std::string_view("FNfn")) table[low_byte(no)] |= CT_NO;
  table['$'] = CT_DOLLAR;
  return table;
}();

// Entry 0 of both lists is the name for an empty date.
// clang-format off
inline constexpr const char* weekday_list[] = {
    "", u"Nedeľa"_kam, "Pondelok", "Utorok", "Streda", u"Štvrtok"_kam, "Piatok", "Sobota"};
inline constexpr const char* month_list[] = {
    "", u"Január"_kam, u"Február"_kam, "Marec", u"Apríl"_kam, u"Máj"_kam, u"Jún"_kam,
    u"Júl"_kam, "August", "September", u"Október"_kam, "November", "December"};
// clang-format on

inline constexpr Word kamenicky = 895;
inline constexpr Word latin2 = 852;

struct CodePageHeader {
  Word code_page;
  Byte national_end;  // no byte from here up is a letter
  std::span<const char* const> weekday_names = weekday_list;
  std::span<const char* const> month_names = month_list;
  const LetterTable* tab_upper = &nation::tab_upper;
  const LetterTable* tab_lower = &nation::tab_lower;
  const LetterTable* tab_sort_secondary = &nation::tab_sort_secondary;
  const LetterTable* tab_base_letter = &nation::tab_base_letter;
  const HalfPageTable* to_kam = nullptr;  // both null under 895
  const LetterTable* from_kam = nullptr;
  const char* yes_no_letters = "A/N";
  const ClassTable* tab_ctype = &nation::tab_ctype;
};

inline constexpr CodePageHeader header_895{.code_page = kamenicky, .national_end = 0xAC};
inline constexpr CodePageHeader header_852{
    .code_page = latin2, .national_end = 0xFE, .to_kam = &cp852_to_kam, .from_kam = &kam_to_cp852};

// The Kamenický code of a byte, if the byte is a national letter in that page.
constexpr std::optional<Byte> nation_to_kam(const CodePageHeader& page, Byte byte) {
  if (byte < first_letter || byte >= page.national_end) return std::nullopt;
  const Byte code = page.code_page == kamenicky ? byte : (*page.to_kam)[byte];
  if (code < first_letter) return std::nullopt;
  return code;
}

// The way back, for any Kamenický byte; only national letters change.
constexpr Byte nation_from_kam(const CodePageHeader& page, Byte code) {
  return page.code_page != kamenicky && is_kam_letter(code) ? (*page.from_kam)[code] : code;
}

}  // namespace makcen::nation
