// The lower half of every code page. Unlike <cctype>, nothing here depends on a locale.
#pragma once

#include <algorithm>
#include <string_view>

#include "hostapi/bytes.h"

namespace makcen::inline hostapi {
namespace ascii {

inline constexpr Byte end = 0x80;  // the first byte that belongs to the code page
inline constexpr Byte case_bit = 0x20;
inline constexpr Byte ctrl_z = 0x1A;

constexpr bool is_digit(Byte byte) { return byte >= '0' && byte <= '9'; }
constexpr bool is_upper(Byte byte) { return byte >= 'A' && byte <= 'Z'; }
constexpr bool is_lower(Byte byte) { return byte >= 'a' && byte <= 'z'; }
constexpr bool is_letter(Byte byte) { return is_upper(byte) || is_lower(byte); }
constexpr bool is_blank(Byte byte) { return byte == ' ' || byte == '\t'; }
constexpr bool is_name_char(Byte byte) { return is_letter(byte) || is_digit(byte) || byte == '_'; }

constexpr Byte to_upper(Byte byte) { return is_lower(byte) ? low_byte(byte - case_bit) : byte; }
constexpr Byte to_lower(Byte byte) { return is_upper(byte) ? low_byte(byte + case_bit) : byte; }

// What a letter key gives with Ctrl held.
constexpr Byte to_control(Byte letter) { return letter & 0x1F; }

inline bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(bytes_of(a), bytes_of(b), {}, to_upper, to_upper);
}

}  // namespace ascii
}  // namespace makcen::inline hostapi
