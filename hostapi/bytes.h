// Bytes and little-endian words, the vocabulary of every other header.
//
// hostapi is an inline namespace: it is the world that all modules live in, so they use its names
// without a prefix.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace makcen::inline hostapi {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Bytes = std::span<const Byte>;
using MutableBytes = std::span<Byte>;

constexpr Byte low_byte(std::integral auto value) { return static_cast<Byte>(value); }
constexpr Byte high_byte(Word value) { return low_byte(value >> 8); }
constexpr Word low_word(std::integral auto value) { return static_cast<Word>(value); }
constexpr Word high_word(std::uint32_t value) { return low_word(value >> 16); }
constexpr Word make_word(Byte high, Byte low) { return low_word(high << 8 | low); }
constexpr std::uint32_t make_long(Word high, Word low) { return std::uint32_t{high} << 16 | low; }

// The low 16 bits of a value, read as a signed number.
constexpr std::int16_t signed_word(std::integral auto value) {
  return static_cast<std::int16_t>(value);
}

constexpr Word load16(const Byte* at) { return make_word(at[1], at[0]); }
constexpr std::uint32_t load32(const Byte* at) { return make_long(load16(at + 2), load16(at)); }
constexpr std::uint64_t load64(const Byte* at) {
  return std::uint64_t{load32(at + 4)} << 32 | load32(at);
}

constexpr void store16(Byte* at, Word value) {
  at[0] = low_byte(value);
  at[1] = high_byte(value);
}

constexpr void store32(Byte* at, std::uint32_t value) {
  store16(at, low_word(value));
  store16(at + 2, high_word(value));
}

// The first position at which two runs of one length differ, or that length.
inline std::size_t first_difference(Bytes a, Bytes b) {
  constexpr std::size_t stride = sizeof(std::uint64_t);
  std::size_t at = 0;
  for (; at + stride <= a.size(); at += stride) {
    const std::uint64_t difference = load64(&a[at]) ^ load64(&b[at]);
    if (difference != 0) return at + static_cast<std::size_t>(std::countr_zero(difference)) / 8;
  }
  while (at < a.size() && a[at] == b[at]) ++at;
  return at;
}

inline Bytes bytes_of(std::string_view text) {
  return {reinterpret_cast<const Byte*>(text.data()), text.size()};
}

inline std::string_view text_of(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

constexpr std::string_view up_to_nul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace makcen::inline hostapi
