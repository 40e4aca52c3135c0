#include "printdrv/ports.h"

#include <utility>

#include "hostapi/bios.h"
#include "hostapi/runtime.h"
#include "printdrv/state.h"

namespace makcen::printdrv {
namespace {

Word prn_printer_handle() {
  const Word handle = printer_channel.handle;
  const bool open = handle != PrinterChannel::never_used && handle != PrinterChannel::closed;
  return open ? handle : dos::standard_printer;
}

// In cooked mode DOS would take a Ctrl+Z among the glyph bytes for the end of the data.
void prn_set_raw_mode(Word handle) {
  const auto info = dos::get_device_info(handle);
  if (info && (info.value & (dos::info_device | dos::info_raw)) == dos::info_device) {
    dos::set_device_info(handle, low_byte(info.value | dos::info_raw));
  }
}

void prn_capture_int17(Registers& call) { driver.prn_port_seen = call.dx; }

void prn_capture_int14(Registers& call) {
  call.dx |= serial_port;
  prn_capture_int17(call);
}

// DOS does not tell which port a handle drives. But asked for the handle's status, the device
// driver asks the BIOS, and names the port.
void prn_probe_port(Word handle) {
  driver.probing = true;
  const Handler parallel_bios = dos::hook_vector(Interrupt::printer, prn_capture_int17);
  const Handler serial_bios = dos::hook_vector(Interrupt::serial, prn_capture_int14);
  dos::ready_for_output(handle);
  dos::set_vector(Interrupt::serial, serial_bios);
  dos::set_vector(Interrupt::printer, parallel_bios);
  driver.probing = false;
}

// A port with none of the printer's four lines set has nothing to say. One whose printer is off may
// read as selected and out of paper.
bool shows_power_loss(Byte status) {
  using namespace bios::status;
  if (!(status & (not_busy | acknowledge | paper_out | selected))) return false;
  return !(status & selected) || status == (selected | paper_out);
}

void poll(Word port, StateWord& target) {
  if (shows_power_loss(bios::printer_status(port))) target.set(boot_due);
}

void watch_power() {
  if (driver.probing) return;  // the poll would be captured as the device driver's
  if (driver.prn_port_seen == no_port) return poll(driver.prn_last_port, driver.prn_pending_boot);

  constexpr unsigned needed = flag::loaded | flag::watch_power | flag::download;
  const bool watching = (driver.prn_flags.value() & (needed | flag::flushing)) == needed;
  if (watching && is_parallel(driver.prn_port_seen)) poll(driver.prn_port_seen, driver.prn_state);
}

void prn_int1c_handler(Registers& interrupted) {
  if (--driver.prn_tick_countdown == 0) {
    driver.prn_tick_countdown = ticks_between_polls;
    watch_power();
  }
  prn_chain_vector(driver.prn_saved_int1c, interrupted);
}

}  // namespace

int prn_init_timer_hook(int /*unused*/) {
  driver.prn_saved_int1c = dos::hook_vector(Interrupt::timer_tick, prn_int1c_handler);
  return 0;
}

int prn_init_detect_port(int /*unused*/) {
  const Word handle = prn_printer_handle();
  driver.prn_out_handle = driver.detected_handle = handle;
  ++driver.detections;
  prn_set_raw_mode(handle);
  driver.prn_port_seen = no_port;
  prn_probe_port(handle);

  if (const Word port = driver.prn_port_seen; is_parallel(port)) {
    const bool moved = std::exchange(driver.prn_last_port, port) != port;
    const bool lost_power = std::exchange(driver.prn_pending_boot, 0).has(boot_due);
    if (moved || lost_power) driver.prn_state.set(boot_due);
  }
  return 0;
}

bool is_printer_handle(Word handle) {
  return handle == dos::standard_printer ||
         (printer_channel.on && handle == printer_channel.handle);
}

bool printer_is_ready() {
  if (!is_parallel(driver.prn_port_seen)) return dos::ready_for_output(prn_printer_handle());
  return bios::printer_status(driver.prn_port_seen) == bios::status::ready;
}

}  // namespace makcen::printdrv
