// The one way to the printer: a DOS write for each byte, and the print error when one fails.
#pragma once

#include <array>
#include <cstddef>

#include "printdrv/definition.h"

namespace makcen::printdrv {

// Abandons the intercepted write, from any depth. The error block may have replaced the definition,
// so nothing on the way out may touch it. It does not leave prn_process_lines.
struct WriteGivenUp {};

// Returns when every byte has been written, or throws WriteGivenUp.
void prn_send_bytes(Bytes bytes);

// Collects one unit of output. It drops nothing: when full, it is sent and filling goes on.
class OutputBuffer {
 public:
  void prn_buf_add_byte(Byte byte);
  void prn_buf_add_word(Word word);
  void prn_buf_add_bytes(Bytes bytes);
  void prn_buf_add_slot(Slot slot);

  // These start a new unit.
  void prn_buf_set_byte(Byte byte);
  void prn_buf_set_slot(Slot slot);

  void prn_buf_flush();

  // These send a unit of their own.
  void prn_send_slot(Slot slot);
  void send_byte(Byte byte);

 private:
  std::array<Byte, 196> bytes_;
  std::size_t count_ = 0;
};

}  // namespace makcen::printdrv
