#include <array>
#include <cstring>

#include "hostapi/compression.h"
#include "platform/compress/format.h"
#include "platform/compress/streaming.h"

namespace makcen::platform::compress {
namespace {

// Finds the code at the start of some bits in one step: every way that they can go on has an entry.
template <const auto& codes>
class Decoder {
 public:
  struct Entry {
    Byte symbol;
    Byte size;
  };

  static Entry decode(std::uint64_t bits) { return table[low_bits(bits, width)]; }

 private:
  static constexpr unsigned width = std::ranges::max(codes, {}, &Code::size).size;
  static constexpr auto table = [] {
    std::array<Entry, std::size_t{1} << width> entries{};
    for (std::size_t symbol = 0; symbol < codes.size(); ++symbol) {
      const Code code = codes[symbol];
      for (std::size_t i = code.bits; i < entries.size(); i += std::size_t{1} << code.size) {
        entries[i] = {low_byte(symbol), low_byte(code.size)};
      }
    }
    return entries;
  }();
};

struct Token {
  unsigned size;       // in bits
  std::size_t length;  // 1 for a literal
  std::size_t value;   // the literal, or the distance
};

// No code is the start of another, so a token is right whenever its own bits are, whatever follows.
inline Token decode_token(std::uint64_t bits, Word mode, unsigned dictionary_bits) {
  unsigned size = 1;
  if (low_bits(bits, 1) == literal_flag.bits) {
    if (mode == binary_mode) return {size + 8, 1, low_byte(bits >> size)};
    const auto literal = Decoder<literal_code>::decode(bits >> size);
    return {size + literal.size, 1, literal.symbol};
  }

  const auto range = Decoder<length_code>::decode(bits >> size);
  size += range.size;
  const unsigned extra = length_extra[range.symbol];
  const std::size_t length = length_base[range.symbol] + low_bits(bits >> size, extra);
  size += extra;
  if (length == end_of_stream) return {size, length, 0};

  const auto high = Decoder<distance_code>::decode(bits >> size);
  size += high.size;
  const unsigned low = low_distance_bits(length, dictionary_bits);
  return {size + low, length, (std::size_t{high.symbol} << low) + low_bits(bits >> size, low) + 1};
}

struct BitReader {
  static constexpr unsigned capacity = 56;

  // Takes what it can from the piece. Bits beyond the count are 0 or already the right ones.
  void top_up() {
    if (end - next >= 8) {
      bits |= load64(next) << count;
      next += (63 - count) / 8;
      count |= capacity;
      return;
    }
    for (; next != end && count < capacity; count += 8) bits |= std::uint64_t{*next++} << count;
  }

  void drop(unsigned size) {
    bits >>= size;
    count -= size;
  }

  std::uint64_t bits = 0;
  unsigned count = 0;
  const Byte* next = nullptr;
  const Byte* end = nullptr;
};

constexpr std::size_t copy_stride = 16;

// May write up to copy_stride bytes too many.
inline void repeat(Byte* to, std::size_t distance, std::size_t length) {
  const Byte* const from = to - distance;
  if (distance >= copy_stride) {
    for (std::size_t i = 0; i < length; i += copy_stride)
      std::memcpy(to + i, from + i, copy_stride);
  } else if (distance == 1) {
    for (std::size_t i = 0; i < length; i += copy_stride) std::memset(to + i, *from, copy_stride);
  } else {
    for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
  }
}

class Expander {
 public:
  explicit Expander(Callbacks callbacks) : callbacks_(callbacks) {}

  CodecResult run() {
    constexpr unsigned header_bits = 16;
    for (reader_.top_up(); reader_.count < header_bits; reader_.top_up()) {
      if (!read_piece()) return CodecResult::damaged_input;
    }
    mode_ = low_byte(reader_.bits);
    dictionary_bits_ = low_byte(reader_.bits >> 8);
    reader_.drop(header_bits);
    if (mode_ != binary_mode && mode_ != ascii_mode) return CodecResult::bad_mode;
    if (dictionary_bits_ < least_dictionary_bits || dictionary_bits_ > most_dictionary_bits) {
      return CodecResult::bad_dictionary_size;
    }

    for (;;) {
      const Stop stop = expand();
      if (stop == Stop::needs_input && read_piece()) continue;
      hand_out();
      if (stop == Stop::stream_ended) return CodecResult::ok;
      if (stop != Stop::window_full) return CodecResult::damaged_input;
      slide();
    }
  }

 private:
  enum class Stop { needs_input, window_full, stream_ended, bad_distance };

  // The dictionary, and as much new output as the work area has room for.
  static constexpr std::size_t window_limit = largest_dictionary + 5632;

  // Works on copies, which unlike members the compiler can keep in registers across byte stores.
  Stop expand() {
    BitReader reader = reader_;
    std::size_t filled = filled_;
    const Word mode = mode_;
    const unsigned dictionary_bits = dictionary_bits_;
    const auto stop = [&](Stop reason) {
      reader_ = reader;
      filled_ = filled;
      return reason;
    };

    while (filled < window_limit) {
      reader.top_up();
      const Token token = decode_token(reader.bits, mode, dictionary_bits);
      if (token.size > reader.count) return stop(Stop::needs_input);
      reader.drop(token.size);
      if (token.length == 1) {
        window_[filled] = low_byte(token.value);
      } else {
        if (token.length == end_of_stream) return stop(Stop::stream_ended);
        if (token.value > filled) return stop(Stop::bad_distance);
        repeat(&window_[filled], token.value, token.length);
      }
      filled += token.length;
    }
    return stop(Stop::window_full);
  }

  // The piece before must be used up.
  bool read_piece() {
    reader_.next = input_.data();
    reader_.end = input_.data() + callbacks_.read(input_);
    return !callbacks_.input_ended();
  }

  void hand_out() { callbacks_.write({&window_[handed_out_], filled_ - handed_out_}); }

  void slide() {
    std::memcpy(window_.data(), &window_[filled_ - largest_dictionary], largest_dictionary);
    filled_ = handed_out_ = largest_dictionary;
  }

  Callbacks callbacks_;
  BitReader reader_;
  Word mode_ = binary_mode;
  unsigned dictionary_bits_ = 0;
  std::size_t handed_out_ = 0;
  std::size_t filled_ = 0;
  std::array<Byte, 2048> input_;
  std::array<Byte, window_limit + longest_copy_read + copy_stride> window_;
};

}  // namespace
}  // namespace makcen::platform::compress

namespace makcen::inline hostapi {

CodecResult explode(ReadCallback read, WriteCallback write, void* work_area) {
  using namespace platform::compress;
  return construct_in<Expander, explode_work_size>(work_area, Callbacks(read, write)).run();
}

}  // namespace makcen::inline hostapi
