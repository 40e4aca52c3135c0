// Runs implode and explode from one string to another.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/compression.h"

namespace makcen::test {

class Codec {
 public:
  // The input is supplied in pieces of at most this size.
  explicit Codec(std::size_t piece_size = 32'767) : piece_size_(piece_size) {}

  const std::string& pack(std::string_view data, Word mode, Word dictionary_size) {
    result = implode(read, write, begin(data, implode_work_size), &mode, &dictionary_size);
    return output_;
  }

  const std::string& unpack(std::string_view stream) {
    result = explode(read, write, begin(stream, explode_work_size));
    return output_;
  }

  CodecResult result{};

 private:
  // The work area is dirty and misaligned, and ends where its allocation does.
  Byte* begin(std::string_view input, std::size_t work_size) {
    running_ = this;
    input_ = input;
    output_.clear();
    work_area_ = std::vector<Byte>(work_size + 1, 0xA5);
    return &work_area_[1];
  }

  static Word checked(Word size) {
    if (size == 0 || size > 32'767) throw std::length_error("a piece of a forbidden size");
    return size;
  }

  static Word read(Byte* buffer, const Word* wanted) {
    const Bytes piece = bytes_of(
        running_->input_.substr(0, std::min<std::size_t>(checked(*wanted), running_->piece_size_)));
    std::ranges::copy(piece, buffer);
    running_->input_.remove_prefix(piece.size());
    return low_word(piece.size());
  }

  static void write(Byte* buffer, const Word* size) {
    running_->output_ += text_of({buffer, checked(*size)});
  }

  static inline Codec* running_ = nullptr;

  std::size_t piece_size_;
  std::string_view input_;
  std::string output_;
  std::vector<Byte> work_area_;
};

}  // namespace makcen::test
