// The back door through which the functions of hostapi/ reach the running Runtime.
#pragma once

#include "platform/runtime/runtime.h"

namespace makcen::platform::runtime {

struct Services {
  static auto& frame() { return *runtime().frame_; }
  static Symbols& symbols() { return runtime().symbols_; }
  static std::size_t& blocks_out() { return runtime().blocks_out_; }
  static std::shared_ptr<ErrorBlock> error_block() { return runtime().error_block_; }
  static const char* error_text(Word code) { return runtime().link_table_.error_text(code); }
  static void run(Entry entry) { runtime().call(entry, {}); }

 private:
  static Runtime& runtime() { return Current<Runtime>::get(); }
};

}  // namespace makcen::platform::runtime
