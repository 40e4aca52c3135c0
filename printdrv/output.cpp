#include "printdrv/output.h"

#include <utility>

#include "hostapi/bios.h"
#include "hostapi/runtime.h"
#include "printdrv/ports.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

constexpr error_record print_error_descriptor = {
    .severity = 2,
    .generic_code = 25,
    .flags = error_record::can_retry | error_record::can_default,
    .tries = 1,
    .subsystem = "PRINT_CS",
};

// Goes to the handler behind the driver's own hook.
bool write_byte(Byte byte) {
  const auto written = dos::write(driver.prn_out_handle, {&byte, 1}, prn_chain_int21);
  return written && written.value != 0;
}

bool printer_lost_power() {
  return is_parallel(driver.prn_port_seen) &&
         !(bios::printer_status(driver.prn_port_seen) & bios::status::selected) &&
         driver.prn_flags.has(flag::watch_power);
}

// The block's own writes do not move the interrupted one to another handle; a port detection does.
Verdict run_error_block() {
  const Word handle = driver.prn_out_handle;
  const unsigned detections = driver.detections;
  const Verdict verdict = launch_error_record(print_error_descriptor);
  driver.prn_out_handle = driver.detections == detections ? handle : driver.detected_handle;
  return verdict;
}

// Returns only if the byte is to be tried again. Whatever the verdict, there is no going on with a
// printer that lost power, and with it its downloaded characters, or with the handle of a closed
// channel, which may be a data file's by now.
void raise_print_error() {
  const bool power_loss = printer_lost_power();
  if (power_loss) driver.prn_state.set(boot_due);

  const unsigned generation = driver.generation;
  const Verdict verdict = run_error_block();
  if (verdict != Verdict::retry || power_loss || driver.generation != generation ||
      !is_printer_handle(driver.prn_out_handle)) {
    throw WriteGivenUp{};
  }
}

}  // namespace

void prn_send_bytes(Bytes bytes) {
  for (const Byte byte : bytes) {
    while (!write_byte(byte)) raise_print_error();
  }
}

void OutputBuffer::prn_buf_add_byte(Byte byte) {
  if (count_ == bytes_.size()) prn_buf_flush();
  bytes_[count_++] = byte;
}

void OutputBuffer::prn_buf_add_word(Word word) {
  prn_buf_add_byte(low_byte(word));
  prn_buf_add_byte(high_byte(word));
}

void OutputBuffer::prn_buf_add_bytes(Bytes bytes) {
  for (const Byte byte : bytes) prn_buf_add_byte(byte);
}

void OutputBuffer::prn_buf_add_slot(Slot slot) { prn_buf_add_bytes(definition.bytes(slot)); }

void OutputBuffer::prn_buf_set_byte(Byte byte) {
  count_ = 0;
  prn_buf_add_byte(byte);
}

void OutputBuffer::prn_buf_set_slot(Slot slot) {
  count_ = 0;
  prn_buf_add_slot(slot);
}

void OutputBuffer::prn_buf_flush() { prn_send_bytes({bytes_.data(), std::exchange(count_, 0)}); }

void OutputBuffer::prn_send_slot(Slot slot) {
  prn_buf_set_slot(slot);
  prn_buf_flush();
}

void OutputBuffer::send_byte(Byte byte) {
  prn_buf_set_byte(byte);
  prn_buf_flush();
}

}  // namespace makcen::printdrv
