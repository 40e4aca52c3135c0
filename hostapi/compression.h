// The compression library's two entries. Each streams from one callback to the other, keeps its
// state in the caller's work area and allocates nothing.
#pragma once

#include <cstddef>

#include "hostapi/bytes.h"

namespace makcen::inline hostapi {

inline constexpr std::size_t implode_work_size = 35'256;
inline constexpr std::size_t explode_work_size = 12'574;

inline constexpr Word binary_mode = 0;
inline constexpr Word ascii_mode = 1;

// Supplies up to *wanted bytes and gives their number; 0 ends the input. No piece that is asked for
// or handed out is empty or longer than 32,767 bytes.
using ReadCallback = Word (*)(Byte* buffer, const Word* wanted);
using WriteCallback = void (*)(Byte* buffer, const Word* size);

enum class CodecResult { ok, bad_mode, bad_dictionary_size, damaged_input };

// The dictionary has 1024, 2048 or 4096 bytes. With a bad size or mode no callback is called.
CodecResult implode(ReadCallback read, WriteCallback write, void* work_area, const Word* mode,
                    const Word* dictionary_size);

// Of a damaged or truncated stream, hands out what lies before the damage.
CodecResult explode(ReadCallback read, WriteCallback write, void* work_area);

}  // namespace makcen::inline hostapi
