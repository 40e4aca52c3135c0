// What implode and explode share: the callbacks, and life in a work area.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "hostapi/compression.h"

namespace makcen::platform::compress {

class Callbacks {
 public:
  Callbacks(ReadCallback source, WriteCallback sink) : read_(source), write_(sink) {}

  // The number of bytes supplied. The end of the input is final: nothing is asked for after it.
  std::size_t read(MutableBytes room) {
    const Word wanted = low_word(room.size());
    const Word supplied = ended_ ? 0 : std::min(read_(room.data(), &wanted), wanted);
    ended_ = supplied == 0;
    return supplied;
  }

  void write(MutableBytes piece) const {
    const Word size = low_word(piece.size());
    if (size != 0) write_(piece.data(), &size);
  }

  bool input_ended() const { return ended_; }

 private:
  ReadCallback read_;
  WriteCallback write_;
  bool ended_ = false;
};

// The work area needs no alignment and no clearing, and may be abandoned at any time.
template <class State, std::size_t work_size>
State& construct_in(void* work_area, auto... arguments) {
  static_assert(sizeof(State) + alignof(State) <= work_size);
  static_assert(std::is_trivially_destructible_v<State>);
  std::size_t space = work_size;
  return *new (std::align(alignof(State), sizeof(State), work_area, space)) State(arguments...);
}

}  // namespace makcen::platform::compress
