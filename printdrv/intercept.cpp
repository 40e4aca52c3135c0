#include "printdrv/intercept.h"

#include <algorithm>
#include <array>

#include "hostapi/runtime.h"
#include "printdrv/control_codes.h"
#include "printdrv/lines.h"
#include "printdrv/ports.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

// Marks the line buffer as being printed, and leaves it empty however the printing ends.
class Flushing {
 public:
  Flushing() { driver.prn_flags.set(flag::flushing); }
  Flushing(const Flushing&) = delete;
  Flushing& operator=(const Flushing&) = delete;
  ~Flushing() {
    if (driver.generation != generation_) return;  // the buffer is another definition's now
    driver.prn_flags.clear(flag::flushing);
    definition.line_buffer_fill = 0;
  }

 private:
  unsigned generation_ = driver.generation;
};

// Prints from a copy: the error block may write into the line buffer, or free it.
bool flush_line_buffer() {
  std::array<Byte, line_buffer_size> line;
  std::copy_n(definition.line_buffer.get(), definition.line_buffer_fill, line.begin());
  const Flushing flushing;
  return prn_process_lines({line.data(), definition.line_buffer_fill});
}

void gather_lines(Bytes bytes) {
  Word& fill = definition.line_buffer_fill;
  if (driver.prn_flags.has(flag::flushing)) fill = 0;
  for (const Byte byte : bytes) {
    definition.line_buffer[fill++] = byte;
    const bool complete = prn_is_line_end(byte) || fill == line_buffer_size;
    if (complete && !flush_line_buffer()) return;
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
