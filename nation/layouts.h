// The keyboard layouts and the dead keys. All characters are Kamenický codes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "nation/letters.h"

namespace makcen::nation {

enum class KeyboardMode : Byte {
  unhooked,
  us,
  qwertz,
  qwerty,
  digit_row,  // Slovak on the digit row only
};

// The driver's keys have the make codes below that of the right Shift.
inline constexpr Byte scan_code_end = 0x36;
inline constexpr Byte scan_equals = 0x0D;  // the last key of the digit row
inline constexpr Byte scan_grave = 0x29;

struct SymbolLayout {
  std::string_view unshifted;
  std::string_view shifted;
};

// One column a symbol key: the digit row, then [ ] ; ' ` \ , . and /. Dead keys stand as blanks.
// clang-format off
inline constexpr SymbolLayout kbd_symbols_us = {
     "1234567890-="   "[];'`\\,./",
     "!@#$%^&*()_+"   "{}:\"~|<>?"};
inline constexpr SymbolLayout kbd_symbols_sk = {
    u"+ľščťžýáíé= "   "úäô§ ň,.-"_kam,
     "1234567890% "   "/(\"! )?:_"};
// clang-format on

// A symbol key's index is its column plus this, which on the digit row is its make code.
inline constexpr Byte first_symbol_index = 2;

// By make code: 0 for a key left to the BIOS, else a small letter or the index of a symbol key.
inline constexpr auto kbd_scan_table = [] {
  constexpr std::string_view legends =
      "  1234567890-=  "
      "qwertyuiop[]  "
      "asdfghjkl;'` \\"
      "zxcvbnm,./";
  static_assert(legends.size() == scan_code_end);

  std::array<Byte, scan_code_end> table{};
  for (std::size_t scan = 0; scan < table.size(); ++scan) {
    const std::size_t column = kbd_symbols_us.unshifted.find(legends[scan]);
    if (column != std::string_view::npos) table[scan] = low_byte(first_symbol_index + column);
    if (ascii::is_lower(low_byte(legends[scan]))) table[scan] = low_byte(legends[scan]);
  }
  return table;
}();

enum class DeadKey : Byte { acute, caron, dieresis, circumflex, none };

struct Compositions {
  std::string_view letters;
  std::string_view results;
};

// By DeadKey.
// clang-format off
inline constexpr Compositions dead_key_table[] = {
    {"AaEeIiLlOoRrUuYy",   u"ÁáÉéÍíĹĺÓóŔŕÚúÝý"_kam},
    {"CcDdEeLlNnRrSsTtZz", u"ČčĎďĚěĽľŇňŘřŠšŤťŽž"_kam},
    {"AaOoUu",             u"ÄäÖöÜü"_kam},
    {"OoUu",               u"ÔôŮů"_kam},
};
// clang-format on

}  // namespace makcen::nation
