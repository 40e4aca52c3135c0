// A hash-chain matcher that weighs copies by the bits they save and looks one byte ahead for a
// better one. Its output depends on the data alone, not on the pieces in which the data arrives.
#include <array>
#include <cstring>
#include <utility>

#include "hostapi/compression.h"
#include "platform/compress/format.h"
#include "platform/compress/streaming.h"

namespace makcen::platform::compress {
namespace {

// By mode and byte.
constexpr auto literal_tokens = [] {
  std::array<std::array<Code, 256>, 2> tokens{};
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    tokens[binary_mode][byte] = literal_flag.then({byte, 8});
    tokens[ascii_mode][byte] = literal_flag.then(literal_code[byte]);
  }
  return tokens;
}();

// By length: a copy as far as its distance.
constexpr auto length_tokens = [] {
  std::array<Code, end_of_stream + 1> tokens{};
  for (std::size_t symbol = 0; symbol < length_code.size(); ++symbol) {
    for (std::uint32_t extra = 0; extra < 1U << length_extra[symbol]; ++extra) {
      tokens[length_base[symbol] + extra] =
          copy_flag.then(length_code[symbol]).then({extra, length_extra[symbol]});
    }
  }
  return tokens;
}();

class BitWriter {
 public:
  void put(Code code, const Callbacks& callbacks) {
    bits_ |= std::uint64_t{code.bits} << count_;
    count_ += code.size;
    if (count_ < 32) return;
    store32(&output_[filled_], static_cast<std::uint32_t>(bits_));
    bits_ >>= 32;
    count_ -= 32;
    filled_ += 4;
    if (filled_ == output_.size()) callbacks.write({output_.data(), std::exchange(filled_, 0)});
  }

  void finish(const Callbacks& callbacks) {
    store32(&output_[filled_], static_cast<std::uint32_t>(bits_));
    callbacks.write({output_.data(), filled_ + (count_ + 7) / 8});
  }

 private:
  std::uint64_t bits_ = 0;
  unsigned count_ = 0;  // below 32 between calls, and no token is longer than that
  std::size_t filled_ = 0;
  std::array<Byte, 2048> output_;
};

class Compressor {
 public:
  Compressor(Callbacks callbacks, Word mode, unsigned dictionary_bits)
      : callbacks_(callbacks),
        mode_(mode),
        dictionary_bits_(dictionary_bits),
        literal_cost_(mode == binary_mode ? 9 : 7) {}

  void run() {
    put(Code{mode_, 8}.then({dictionary_bits_, 8}));
    for (fill(); !callbacks_.input_ended(); fill()) {
      compress_to(window_size - longest_copy_written);
      slide();
    }
    compress_to(filled_);
    put(length_tokens[end_of_stream]);
    writer_.finish(callbacks_);
  }

 private:
  static constexpr std::size_t window_size = 3 * largest_dictionary;
  static constexpr unsigned triple_hash_bits = 12;
  static constexpr unsigned pair_hash_bits = 11;

  // The effort, which trades speed for size.
  static constexpr int longest_search = 32;
  static constexpr std::size_t long_enough_not_to_wait = 64;

  struct Copy {
    std::size_t length = 0;
    std::size_t distance = 0;
    int saving = 0;  // in bits, against literals
  };

  void fill() {
    while (filled_ < window_size && !callbacks_.input_ended()) {
      filled_ += callbacks_.read({&window_[filled_], window_size - filled_});
    }
  }

  void slide() {
    const std::size_t shift = at_ - largest_dictionary;
    std::memmove(window_.data(), &window_[shift], filled_ - shift);
    origin_ = low_word(origin_ + shift);
    at_ -= shift;
    filled_ -= shift;
    indexed_ -= shift;
  }

  void compress_to(std::size_t end) {
    while (at_ < end) {
      Copy copy = best_copy(at_, shortest_copy);
      while (copy.length != 0 && copy.length < long_enough_not_to_wait) {
        const Copy later = best_copy(at_ + 1, copy.length);
        if (later.saving <= copy.saving) break;
        put_literal();
        copy = later;
      }
      if (copy.length == 0) {
        put_literal();
      } else {
        put(copy_token(copy.length, copy.distance));
        at_ += copy.length;
      }
    }
  }

  // Looks only for copies of at least that length.
  Copy best_copy(std::size_t place, std::size_t at_least) {
    while (indexed_ < place) index_next();
    Copy best = search_chains(place, std::max<std::size_t>(at_least - 1, shortest_copy));
    if (at_least == shortest_copy && best.length <= shortest_copy + 1) try_pair(best, place);
    return best;
  }

  // A copy that beats the longest so far must hold the triple in which that one ends and fails. The
  // search moves to that triple's chain, which in padded records is far shorter than a blank's.
  Copy search_chains(std::size_t place, std::size_t longest) const {
    const Byte* const here = &window_[place];
    const std::size_t limit = std::min<std::size_t>(filled_ - place, longest_copy_written);
    const std::size_t reach = std::min(place, dictionary_size(dictionary_bits_));

    Copy best;
    std::size_t anchor = 0;  // where, from here, the triple stands whose chain is followed
    std::size_t nearer = 0;
    Word candidate = last_triple_[triple_hash(here)];
    for (int tries = longest_search; tries > 0 && longest < limit; --tries) {
      const std::size_t distance = low_word(stamp_of(place + anchor) - candidate);
      if (distance <= nearer || distance > reach) break;
      const Byte* const there = here - distance;
      if (load16(there + longest - 1) == load16(here + longest - 1)) {
        const std::size_t length = first_difference({here, limit}, {there, limit});
        if (length > longest) {
          longest = length;
          keep_better(best, length, distance);
        }
      }
      if (anchor == longest - 2) {
        candidate = earlier_[candidate % earlier_.size()];
        nearer = distance;
      } else {
        anchor = longest - 2;
        candidate = last_triple_[triple_hash(here + anchor)];
        nearer = 0;
      }
    }
    return best;
  }

  void try_pair(Copy& best, std::size_t place) const {
    const Byte* const here = &window_[place];
    const std::size_t distance = low_word(stamp_of(place) - last_pair_[pair_hash(here)]);
    const std::size_t reach = std::min(place, dictionary_size(shortest_copy_bits));
    if (distance == 0 || distance > reach || filled_ - place < shortest_copy) return;
    if (load16(here - distance) == load16(here)) keep_better(best, shortest_copy, distance);
  }

  void keep_better(Copy& best, std::size_t length, std::size_t distance) const {
    const int saving = static_cast<int>(length) * literal_cost_ -
                       static_cast<int>(copy_token(length, distance).size);
    if (saving > best.saving) best = {length, distance, saving};
  }

  void index_next() {
    const Byte* const here = &window_[indexed_];
    const Word stamp = stamp_of(indexed_++);
    earlier_[stamp % earlier_.size()] = std::exchange(last_triple_[triple_hash(here)], stamp);
    last_pair_[pair_hash(here)] = stamp;
  }

  static std::size_t hash(std::uint32_t bytes, unsigned bits) {
    constexpr std::uint32_t golden_ratio = 0x9E3779B1;
    return bytes * golden_ratio >> (32 - bits);
  }
  static std::size_t triple_hash(const Byte* at) { return hash(load32(at) << 8, triple_hash_bits); }
  static std::size_t pair_hash(const Byte* at) { return hash(load16(at), pair_hash_bits); }

  Word stamp_of(std::size_t place) const { return low_word(origin_ + place); }

  Code copy_token(std::size_t length, std::size_t distance) const {
    const unsigned low = low_distance_bits(length, dictionary_bits_);
    return length_tokens[length]
        .then(distance_code[(distance - 1) >> low])
        .then({low_bits(distance - 1, low), low});
  }

  void put_literal() { put(literal_tokens[mode_][window_[at_++]]); }
  void put(Code code) { writer_.put(code, callbacks_); }

  Callbacks callbacks_;
  Word mode_;
  unsigned dictionary_bits_;
  int literal_cost_;  // in bits; an average in ASCII mode
  BitWriter writer_;

  std::size_t indexed_ = 0;  // places in the window
  std::size_t at_ = 0;
  std::size_t filled_ = 0;
  std::array<Byte, window_size + sizeof(std::uint32_t)>
      window_{};  // a hash may read beyond the data

  // The index holds stamps: places in the whole input, modulo 65,536. It needs no care when the
  // window slides, because a stale stamp is only a bad guess, and every guess is compared.
  Word origin_ = 0;  // the stamp of the window's first byte
  std::array<Word, 1 << triple_hash_bits> last_triple_{};
  std::array<Word, largest_dictionary> earlier_{};  // by stamp: the one before it with its hash
  std::array<Word, 1 << pair_hash_bits> last_pair_{};
};

}  // namespace
}  // namespace makcen::platform::compress

namespace makcen::inline hostapi {

CodecResult implode(ReadCallback read, WriteCallback write, void* work_area, const Word* mode,
                    const Word* dictionary_size) {
  namespace codec = platform::compress;
  if (*mode != binary_mode && *mode != ascii_mode) return CodecResult::bad_mode;
  for (unsigned bits = codec::least_dictionary_bits; bits <= codec::most_dictionary_bits; ++bits) {
    if (codec::dictionary_size(bits) != *dictionary_size) continue;
    const codec::Callbacks callbacks(read, write);
    codec::construct_in<codec::Compressor, implode_work_size>(work_area, callbacks, *mode, bits)
        .run();
    return CodecResult::ok;
  }
  return CodecResult::bad_dictionary_size;
}

}  // namespace makcen::inline hostapi
