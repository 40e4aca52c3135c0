// The compressed stream: its limits and its three prefix codes. docs/formats.md describes it.
// Existing backups depend on every bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "hostapi/bytes.h"

namespace makcen::platform::compress {

// The header's second byte: how many low bits of a distance are sent as they are.
inline constexpr unsigned least_dictionary_bits = 4;
inline constexpr unsigned most_dictionary_bits = 6;
constexpr std::size_t dictionary_size(unsigned bits) { return std::size_t{64} << bits; }
inline constexpr std::size_t largest_dictionary = dictionary_size(most_dictionary_bits);

// The shortest copy has fewer such bits, whatever the dictionary.
inline constexpr unsigned shortest_copy = 2;
inline constexpr unsigned shortest_copy_bits = 2;
constexpr unsigned low_distance_bits(std::size_t length, unsigned dictionary_bits) {
  return length == shortest_copy ? shortest_copy_bits : dictionary_bits;
}

inline constexpr unsigned longest_copy_written = 516;  // all that older readers have room for
inline constexpr unsigned longest_copy_read = 518;
inline constexpr unsigned end_of_stream = 519;  // in the place of a length

constexpr std::uint32_t low_bits(std::uint64_t value, unsigned count) {
  return static_cast<std::uint32_t>(value & ((std::uint64_t{1} << count) - 1));
}

// Bits in stream order: the first is the lowest.
struct Code {
  constexpr Code then(Code next) const { return {bits | next.bits << size, size + next.size}; }

  std::uint32_t bits = 0;
  unsigned size = 0;
};

inline constexpr Code literal_flag{0, 1};
inline constexpr Code copy_flag{1, 1};

// A canonical prefix code, which the stream holds most significant bit first and inverted.
template <std::size_t symbols>
constexpr std::array<Code, symbols> prefix_code(const Byte (&sizes)[symbols]) {
  std::array<Code, symbols> codes{};
  unsigned value = 0;
  for (unsigned size = 1; size <= 16; ++size, value <<= 1) {
    for (std::size_t symbol = 0; symbol < symbols; ++symbol) {
      if (sizes[symbol] != size) continue;
      for (unsigned bit = size; bit-- > 0;) {
        codes[symbol] = codes[symbol].then({~value >> bit & 1, 1});
      }
      ++value;
    }
  }
  return codes;
}

// clang-format off
inline constexpr auto length_code = prefix_code(
                                       {2, 3, 3, 3, 4, 4, 4, 5,  5,  5,  5,  6,  6,  6,   7,   7});
inline constexpr Word length_base[]  = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
inline constexpr Byte length_extra[] = {0, 0, 0, 0, 0, 0, 0, 0,  1,  2,  3,  4,  5,  6,   7,   8};

inline constexpr auto distance_code = prefix_code({
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,
    6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
});

// For the ASCII mode.
inline constexpr auto literal_code = prefix_code({
    11, 12, 12, 12, 12, 12, 12, 12, 12,  8,  7, 12, 12,  7, 12, 12,  // 00
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,  // 10
     4, 10,  8, 12, 10, 12, 10,  8,  7,  7,  8,  9,  7,  6,  7,  8,  // 20
     7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8, 12, 11,  7,  9, 11,  // 30
    12,  6,  7,  6,  6,  5,  7,  8,  8,  6, 11,  9,  6,  7,  6,  6,  // 40
     7, 11,  6,  6,  6,  7,  9,  8,  9,  9, 11,  8, 11,  9, 12,  8,  // 50
    12,  5,  6,  6,  6,  5,  6,  6,  6,  5, 11,  7,  5,  6,  5,  5,  // 60
     6, 10,  5,  5,  5,  5,  8,  7,  8,  8, 10, 11, 11, 12, 12, 12,  // 70
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 80
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // 90
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // A0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // B0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // C0
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // D0
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,  // E0
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  // F0
});
// clang-format on

}  // namespace makcen::platform::compress
