#include "printdrv/intercept.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hostapi/runtime.h"
#include "printdrv/control_codes.h"
#include "printdrv/lines.h"
#include "printdrv/ports.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

// Marks a line from the buffer as being printed, until the printing ends in whatever way.
class Flushing {
 public:
  explicit Flushing(Bytes line) {
    driver.prn_flags.set(flag::flushing);
    definition.line_in_print = line;
  }
  Flushing(const Flushing&) = delete;
  Flushing& operator=(const Flushing&) = delete;
  ~Flushing() {
    driver.prn_flags.clear(flag::flushing);
    definition.line_in_print = {};
  }
};

// Takes the bytes from start on out first: the error block may write into the buffer, or free it.
bool flush_line_buffer(Word start) {
  std::array<Byte, line_buffer_size> copy;
  const std::size_t length = std::exchange(definition.line_buffer_fill, start) - std::size_t{start};
  std::copy_n(&definition.line_buffer[start], length, copy.begin());
  const Bytes line(copy.data(), length);
  const Flushing flushing(line);
  return prn_process_lines(line);
}

// What an error block leaves in the buffer waits there for the next write, or until it is full.
void gather_lines(Bytes bytes) {
  definition.line_in_print = {};
  Word& fill = definition.line_buffer_fill;
  Word waiting = 0;
  for (const Byte byte : bytes) {
    definition.line_buffer[fill++] = byte;
    const bool ended = prn_is_line_end(byte);
    if (!ended && fill < line_buffer_size) continue;
    if (!flush_line_buffer(ended ? waiting : 0)) return;
    waiting = fill;
  }
}

// Reports every byte as written: failures reach the application through the print error.
Word prn_write(Bytes bytes) {
  if (bytes.empty()) return 0;
  if (definition.BUFFER != 0) {
    gather_lines(bytes);
  } else {
    prn_process_lines(bytes);
  }
  return low_word(bytes.size());
}

bool is_printer_write(const Registers& call) {
  return dos::function_of(call) == dos::Function::write && is_printer_handle(call.bx);
}

void prn_int21_handler(Registers& call) {
  if (is_printer_write(call)) {
    driver.prn_out_handle = call.bx;
    if (driver.prn_flags.has(flag::active)) {
      call.ax = prn_write(dos::data_of(call));
      return;
    }
  } else if (is_program_end(call)) {
    prn_restore_dos_vector();
    prn_restore_timer_vector();
  }
  prn_chain_int21(call);
}

}  // namespace

int prn_init_dos_hook(int /*unused*/) {
  driver.prn_saved_int21 = dos::hook_vector(Interrupt::dos, prn_int21_handler);
  return 0;
}

}  // namespace makcen::printdrv
