// The host's extension interface. A routine takes no native arguments: it reads its parameters by
// position, counted from 1, and posts one result. A routine that posts nothing gives NIL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "hostapi/bytes.h"

namespace makcen::inline hostapi {

using Routine = void (*)();

// What _parinfo reports. NIL, a missing parameter and every other kind are 0.
namespace kind {
inline constexpr Word character = 1;
inline constexpr Word numeric = 2;
inline constexpr Word logical = 4;
inline constexpr Word date = 8;
inline constexpr Word by_reference = 32;  // added to the kind
inline constexpr Word array = 512;
}  // namespace kind

// The kind of parameter n; for n = 0, the number of parameters.
Word _parinfo(int n);

// The storage of a text parameter, with a NUL behind it; null for another kind. A text passed by
// value may share its storage with other values. One passed by reference is made private first, so
// that a write changes that variable alone.
char* _parc(int n);
std::size_t _parclen(int n);

// A numeric parameter, without its fraction and cut to the result's width; 0 for another kind.
std::int16_t _parni(int n);
std::int32_t _parnl(int n);

// A numeric parameter, in host storage that the next _parnd reuses; 0.0 for another kind.
const double& _parnd(int n);

// The value word of a parameter, whatever its kind: 0 for false, 1 for true.
Word _parl(int n);

void _retc(const char* text);  // up to the NUL; null posts the empty text
void _retclen(const char* text, std::size_t length);
void _retni(std::int16_t number);
void _retnl(std::int32_t number);
void _retl(bool logical);
void _ret();

// Posts a text of the given length, for the routine to fill in place.
char* ret_string_buffer(std::size_t length);

// The bytes of a text parameter; none for another kind.
inline MutableBytes text_parameter(int n) {
  return {reinterpret_cast<Byte*>(_parc(n)), _parclen(n)};
}

inline void post_text(Bytes text) { _retclen(text_of(text).data(), text.size()); }

}  // namespace makcen::inline hostapi
