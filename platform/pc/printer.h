// Printers on the parallel and serial ports, their BIOS status calls and their DOS devices.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "hostapi/bios.h"
#include "platform/pc/open_file.h"

namespace makcen::platform::pc {

// Keeps the bytes that it gets.
class Printer {
 public:
  static constexpr Byte ready = bios::status::ready;
  static constexpr Byte off_line = bios::status::not_busy | bios::status::io_error;
  static constexpr Byte switched_off = bios::status::not_busy;

  // Takes a byte, unless the status or fail_byte forbids it.
  bool accept(Byte byte);

  // Refuses, once, the n-th byte offered from now on, counted from 1.
  void fail_byte(std::size_t n) { bytes_to_failure_ = n; }

  // What has been printed since the last call.
  std::string take() { return std::exchange(received, {}); }

  Byte status = ready;  // in the bits of a parallel port, also for a serial printer
  std::string received;
  std::function<void()> after_byte;  // a place for what happens in the middle of a write

 private:
  std::size_t bytes_to_failure_ = 0;
};

struct Printers {
  void parallel_bios(Registers& call) const;
  void serial_bios(Registers& call) const;

  // The DOS device PRN, LPT1 to LPT3 or COM1 to COM4, in cooked mode; null for any other name.
  std::unique_ptr<OpenFile> open_device(std::string_view name);

  std::array<Printer, 3> lpt;
  std::array<Printer, 4> com;
};

}  // namespace makcen::platform::pc
